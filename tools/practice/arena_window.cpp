/*
 * The constructor sets up one memory device context holding both the picture and the label font,
 * so pixels written through picture_ and text from Label end up in the same bitmap. Show and the
 * WM_PAINT case copy that bitmap to the window. Proc is static and reaches the object through
 * instance_; it only records a request to finish in finish_, which finishAsked reports.
 */
#include "arena_window.h"

#include <cstdint>

#include "arena_messages.h"

namespace practice {

ArenaWindow::ArenaWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kArenaClass;
  RegisterClassA(&windowClass);
  // Set before CreateWindowExA, which already sends messages to Proc before it returns.
  instance_ = this;
  BITMAPINFO info{};
  // The negative height puts row 0 at the top, as Picture's addressing expects.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  memory_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(memory_, bitmap_);
  picture_.pixels = static_cast<std::uint8_t*>(bits);
  font_ = CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
  SelectObject(memory_, font_);
  SetBkMode(memory_, TRANSPARENT);
  window_ = CreateWindowExA(WS_EX_TOPMOST, kArenaClass, "Skarnel practice arena", WS_POPUP | WS_VISIBLE,
                            kWindowLeft, kWindowTop, kWidth, kHeight, nullptr, nullptr, windowClass.hInstance,
                            nullptr);
}

ArenaWindow::~ArenaWindow() {
  // The context goes before the bitmap and font, since GDI objects should not be deleted while
  // selected into one.
  DestroyWindow(window_);
  DeleteDC(memory_);
  DeleteObject(bitmap_);
  DeleteObject(font_);
}

void ArenaWindow::Label(int x, int y, const std::string& text, COLORREF colour) const {
  SetTextColor(memory_, colour);
  TextOutA(memory_, x, y, text.c_str(), static_cast<int>(text.size()));
}

void ArenaWindow::Show() const {
  GdiFlush();
  HDC dc = GetDC(window_);
  BitBlt(dc, 0, 0, kWidth, kHeight, memory_, 0, 0, SRCCOPY);
  ReleaseDC(window_, dc);
}

void ArenaWindow::Pump() {
  MSG message;
  // Empties the queue and returns without waiting. The null window also lets thread messages such
  // as WM_QUIT through.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) finish_ = true;
    DispatchMessageA(&message);
  }
}

LRESULT CALLBACK ArenaWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ArenaWindow* self = instance_;
  switch (message) {
    case kTakeFocus:
      SetForegroundWindow(window);
      SetFocus(window);
      return 0;
    case kFinish:
    case WM_CLOSE:
      // WM_CLOSE does not go on to DefWindowProcA, which would destroy the window; it lives until
      // the destructor.
      if (self) self->finish_ = true;
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (self) BitBlt(dc, 0, 0, kWidth, kHeight, self->memory_, 0, 0, SRCCOPY);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace practice
