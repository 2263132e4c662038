#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// One key transition as the system's low-level keyboard hook saw it.
struct KeyEvent {
  DWORD vkCode;
  DWORD scanCode;
  bool up;
  bool extended;
  double milliseconds;  // QueryPerformanceCounter time, comparable across processes
};

// Records every key event that reaches the system, from whichever process injects it, through a
// WH_KEYBOARD_LL hook on a thread of its own. The injecting thread waits until the hook has
// returned, so an event is recorded by the time the call that sent it returns.
class KeyRecorder {
 public:
  KeyRecorder();
  ~KeyRecorder();
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  std::vector<KeyEvent> Events() const;
  void Clear();
  // Waits up to timeoutMs for at least count events; returns what was recorded.
  std::vector<KeyEvent> WaitFor(std::size_t count, DWORD timeoutMs) const;

  static double NowMilliseconds();

 private:
  static DWORD WINAPI HookThread(LPVOID self);
  static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

  mutable CRITICAL_SECTION lock_;
  std::vector<KeyEvent> events_;
  HANDLE ready_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
};
