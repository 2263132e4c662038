#pragma once

#include <windows.h>

#include <functional>
#include <utility>

// A thread of its own with a message queue, for a window or a hook that needs one to live on:
// the constructor runs `start` on the thread and returns once it is done; the thread then handles
// its messages until the destructor, which has it run `stop` last.
class MessageThread {
 public:
  MessageThread(std::function<void()> start, std::function<void()> stop)
      : start_(std::move(start)), stop_(std::move(stop)), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = CreateThread(nullptr, 0, Main, this, 0, &threadId_);
    WaitForSingleObject(ready_, 10000);
  }
  ~MessageThread() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(ready_);
  }
  MessageThread(const MessageThread&) = delete;
  MessageThread& operator=(const MessageThread&) = delete;

 private:
  static DWORD WINAPI Main(LPVOID self) {
    auto* thread = static_cast<MessageThread*>(self);
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // creates the thread's message queue
    thread->start_();
    SetEvent(thread->ready_);
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    thread->stop_();
    return 0;
  }

  std::function<void()> start_;
  std::function<void()> stop_;
  HANDLE ready_;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
};
