/*
 * Runs a top-level window on a thread of its own, so that its messages are handled while the test
 * thread does other things. The constructor returns once the window exists or ten seconds have
 * passed. TakeFocus hands its request to that thread through a posted message.
 */
#include "game_window.h"

namespace {

constexpr UINT kTakeFocus = WM_APP + 1;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTakeFocus) {
    // SetFocus only works on a window of the calling thread, hence the message.
    SetForegroundWindow(window);
    SetFocus(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

GameWindow::GameWindow() {
  ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, Thread, this, 0, &threadId_);
  WaitForSingleObject(ready_, 10000);
}

GameWindow::~GameWindow() {
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_, 10000);
  CloseHandle(thread_);
  CloseHandle(ready_);
}

DWORD WINAPI GameWindow::Thread(LPVOID self) {
  auto* game = static_cast<GameWindow*>(self);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SkarnelTestGame";
  RegisterClassA(&windowClass);
  game->window_ = CreateWindowExA(0, "SkarnelTestGame", "Game", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 600, 200, 150,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
  SetEvent(game->ready_);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // A window can only be destroyed by the thread that created it, so this follows the loop that
  // WM_QUIT ends.
  DestroyWindow(game->window_);
  return 0;
}

bool GameWindow::TakeFocus() const {
  PostMessageA(window_, kTakeFocus, 0, 0);
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (GetForegroundWindow() == window_) return true;
    Sleep(5);
  }
  return false;
}
