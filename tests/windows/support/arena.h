#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "message_thread.h"

// The game, as far as Skarnel can tell: a window at a fixed place on the screen that shows
// scripted pictures in exact 24-bit colours and takes the keyboard focus, as the user clicks into
// the game during Skarnel's start-up pause.
class Arena {
 public:
  using Colour = std::array<std::uint8_t, 3>;  // blue, green, red, as pixels lie in memory

  // Where the window stands on the screen: its top-left pixel, width and height.
  struct Place {
    int left = 700, top = 100, width = 300, height = 300;
  };

  Arena();  // at the default place
  explicit Arena(Place place);
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // The picture to show next: every pixel black, then single pixels at screen positions.
  void Clear();
  void Set(int screenX, int screenY, Colour colour);
  // Puts the picture on the screen and returns once it is there for everyone to copy.
  bool Show();
  // Asks for the picture to be put on the screen, without waiting for it.
  void Paint() const;

  // Brings the window to the front and waits until it has the focus.
  bool TakeFocus() const;

 private:
  // On the window's thread.
  void OpenWindow();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Place place_;
  std::vector<std::uint8_t> pixels_;  // top-down rows of the window's pixels, 3 bytes each, no filler
  HWND window_ = nullptr;
  MessageThread thread_;  // last: its thread uses the members above, and goes first
};
