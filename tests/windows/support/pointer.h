#pragma once

#include <windows.h>

// Moves the mouse pointer and waits until the system reports the new position: Wine moves the X
// pointer asynchronously.
inline bool MovePointer(int x, int y) {
  if (!SetCursorPos(x, y)) return false;
  for (int attempt = 0; attempt < 200; ++attempt) {
    POINT now;
    if (GetCursorPos(&now) && now.x == x && now.y == y) return true;
    Sleep(5);
  }
  return false;
}
