#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "message_thread.h"

// One key transition as the system's low-level keyboard hook saw it.
struct KeyEvent {
  DWORD vkCode;
  DWORD scanCode;
  bool up;
  bool extended;
  double milliseconds;  // QueryPerformanceCounter time, comparable across processes
};

// Which key events a recorder keeps, and what becomes of them.
struct KeyFilter {
  std::vector<DWORD> keys;  // virtual-key codes to keep; empty keeps every key
  // Whether the kept events end at the hook, so that no window receives them. Under Wine every key
  // message costs the receiving thread about a millisecond: a window that only watches the keys
  // stays responsive this way.
  bool consume = false;
};

// Records the key events that reach the system, from whichever process injects them, through a
// WH_KEYBOARD_LL hook on a thread of its own. The injecting thread waits until the hook has
// returned, so an event is recorded by the time the call that sent it returns.
class KeyRecorder {
 public:
  explicit KeyRecorder(KeyFilter filter = {});
  ~KeyRecorder();
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  std::vector<KeyEvent> Events() const;
  // Appends to `seen` the events after its first seen.size(), for a caller that reads as it goes.
  void AppendNew(std::vector<KeyEvent>& seen) const;
  void Clear();
  // Waits up to timeoutMs for at least count events; returns what was recorded.
  std::vector<KeyEvent> WaitFor(std::size_t count, DWORD timeoutMs) const;

  static double NowMilliseconds();

 private:
  static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

  bool Keeps(DWORD vkCode) const;

  const KeyFilter filter_;
  mutable std::mutex lock_;
  std::vector<KeyEvent> events_;
  HHOOK hook_ = nullptr;
  MessageThread hookThread_;  // last: its thread uses the members above, and goes first
};
