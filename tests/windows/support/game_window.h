#pragma once

#include <windows.h>

// A plain window standing in for the game: the test gives it the focus during Skarnel's start-up
// pause, as the user clicks into the game, so that the keys Skarnel presses go to it and not into
// the console.
class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Brings the window to the front and waits until it has the focus.
  bool TakeFocus() const;

 private:
  static DWORD WINAPI Thread(LPVOID self);

  HANDLE ready_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
  HWND window_ = nullptr;
};
