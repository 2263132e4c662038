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
  // Ticks become milliseconds: 25,000,000 ticks at 10,000,000 a second give 2500.0.
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

KeyRecorder::KeyRecorder(KeyFilter filter)
    : filter_(std::move(filter)),
      hookThread_(
          [this] {
            g_recorder = this;
            hook_ = SetWindowsHookExA(WH_KEYBOARD_LL, HookProc, GetModuleHandleA(nullptr), 0);
          },
          [this] {
            if (hook_) UnhookWindowsHookEx(hook_);
          }) {}

KeyRecorder::~KeyRecorder() { g_recorder = nullptr; }

bool KeyRecorder::Keeps(DWORD vkCode) const {
  return filter_.keys.empty() || std::find(filter_.keys.begin(), filter_.keys.end(), vkCode) != filter_.keys.end();
}

LRESULT CALLBACK KeyRecorder::HookProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  if (code == HC_ACTION && g_recorder && g_recorder->Keeps(info->vkCode)) {
    const KeyEvent event{info->vkCode, info->scanCode, (info->flags & LLKHF_UP) != 0,
                         (info->flags & LLKHF_EXTENDED) != 0, NowMilliseconds()};
    const std::lock_guard guard(g_recorder->lock_);
    g_recorder->events_.push_back(event);
    if (g_recorder->filter_.consume) return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<KeyEvent> KeyRecorder::Events() const {
  const std::lock_guard guard(lock_);
  std::vector<KeyEvent> copy = events_;
  return copy;
}

void KeyRecorder::AppendNew(std::vector<KeyEvent>& seen) const {
  const std::lock_guard guard(lock_);
  if (seen.size() < events_.size()) {
    seen.insert(seen.end(), events_.begin() + static_cast<std::ptrdiff_t>(seen.size()), events_.end());
  }
}

void KeyRecorder::Clear() {
  const std::lock_guard guard(lock_);
  events_.clear();
}

std::vector<KeyEvent> KeyRecorder::WaitFor(std::size_t count, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  std::vector<KeyEvent> events = Events();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms.
  while (events.size() < count && GetTickCount() - start < timeoutMs) {
    Sleep(5);
    events = Events();
  }
  return events;
}
