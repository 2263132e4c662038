#pragma once

// The arena's window at the scene's fixed place, on top of everything, and its picture: a top-down
// 24-bit DIB section that the scene draws into and GDI writes the labels on. It answers the
// driver's messages (arena_messages.h).

#include <windows.h>

#include <string>

#include "scene.h"

namespace practice {

class ArenaWindow {
 public:
  ArenaWindow();
  ~ArenaWindow();
  ArenaWindow(const ArenaWindow&) = delete;
  ArenaWindow& operator=(const ArenaWindow&) = delete;

  const Picture& picture() const { return picture_; }
  // The driver asked the arena to finish, or the window was closed.
  bool finishAsked() const { return finish_; }
  bool Focused() const { return GetForegroundWindow() == window_; }

  void Label(int x, int y, const std::string& text, COLORREF colour) const;
  // Puts the picture on the screen. The window's surface reaches the X server when the thread
  // next looks at its messages (Pump).
  void Show() const;
  void Pump();

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  static inline ArenaWindow* instance_ = nullptr;  // the window procedure has no context argument
  HWND window_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HFONT font_ = nullptr;
  Picture picture_;
  bool finish_ = false;
};

}  // namespace practice
