#include "key_recorder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {
KeyRecorder* g_recorder = nullptr;  // the hook procedure has no context argument
}

double KeyRecorder::NowMilliseconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

KeyRecorder::KeyRecorder(KeyFilter filter) : filter_(std::move(filter)) {
  InitializeCriticalSection(&lock_);
  g_recorder = this;
  ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, HookThread, this, 0, &threadId_);
  WaitForSingleObject(ready_, 10000);
}

KeyRecorder::~KeyRecorder() {
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_, 10000);
  CloseHandle(thread_);
  CloseHandle(ready_);
  g_recorder = nullptr;
  DeleteCriticalSection(&lock_);
}

DWORD WINAPI KeyRecorder::HookThread(LPVOID self) {
  auto* recorder = static_cast<KeyRecorder*>(self);
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // creates the thread's message queue
  HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, HookProc, GetModuleHandleA(nullptr), 0);
  SetEvent(recorder->ready_);
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    DispatchMessageA(&message);
  }
  if (hook) UnhookWindowsHookEx(hook);
  return 0;
}

bool KeyRecorder::Keeps(DWORD vkCode) const {
  return filter_.keys.empty() || std::find(filter_.keys.begin(), filter_.keys.end(), vkCode) != filter_.keys.end();
}

LRESULT CALLBACK KeyRecorder::HookProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  if (code == HC_ACTION && g_recorder && g_recorder->Keeps(info->vkCode)) {
    const KeyEvent event{info->vkCode, info->scanCode, (info->flags & LLKHF_UP) != 0,
                         (info->flags & LLKHF_EXTENDED) != 0, NowMilliseconds()};
    EnterCriticalSection(&g_recorder->lock_);
    g_recorder->events_.push_back(event);
    LeaveCriticalSection(&g_recorder->lock_);
    if (g_recorder->filter_.consume) return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<KeyEvent> KeyRecorder::Events() const {
  EnterCriticalSection(&lock_);
  std::vector<KeyEvent> copy = events_;
  LeaveCriticalSection(&lock_);
  return copy;
}

void KeyRecorder::AppendNew(std::vector<KeyEvent>& seen) const {
  EnterCriticalSection(&lock_);
  if (seen.size() < events_.size()) {
    seen.insert(seen.end(), events_.begin() + static_cast<std::ptrdiff_t>(seen.size()), events_.end());
  }
  LeaveCriticalSection(&lock_);
}

void KeyRecorder::Clear() {
  EnterCriticalSection(&lock_);
  events_.clear();
  LeaveCriticalSection(&lock_);
}

std::vector<KeyEvent> KeyRecorder::WaitFor(std::size_t count, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  std::vector<KeyEvent> events = Events();
  while (events.size() < count && GetTickCount() - start < timeoutMs) {
    Sleep(5);
    events = Events();
  }
  return events;
}
