#include "arena.h"

namespace {

constexpr UINT kTakeFocus = WM_APP + 1;

Arena* g_arena = nullptr;  // the window procedure has no context argument

}  // namespace

Arena::Arena() : Arena(Place{}) {}

Arena::Arena(Place place)
    : place_(place),
      pixels_(static_cast<std::size_t>(place.width * 3 * place.height), 0),
      thread_(
          [this] {
            g_arena = this;
            OpenWindow();
          },
          [this] { DestroyWindow(window_); }) {}

Arena::~Arena() { g_arena = nullptr; }

void Arena::Clear() { std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0}); }

void Arena::Set(int screenX, int screenY, Colour colour) {
  const int x = screenX - place_.left, y = screenY - place_.top;
  if (x < 0 || y < 0 || x >= place_.width || y >= place_.height) return;
  const std::size_t at = static_cast<std::size_t>((y * place_.width + x) * 3);
  for (std::size_t i = 0; i < 3; ++i) pixels_[at + i] = colour[i];
}

LRESULT CALLBACK Arena::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTakeFocus) {
    SetForegroundWindow(window);
    SetFocus(window);
    return 0;
  }
  if (message == WM_PAINT && g_arena) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const Place& place = g_arena->place_;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = place.width;
    info.bmiHeader.biHeight = -place.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Rows of 3 * width bytes: Windows expects them made up to a multiple of 4, so the widths
    // used are multiples of 4.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(place.width), static_cast<DWORD>(place.height), 0, 0, 0,
                      static_cast<UINT>(place.height), g_arena->pixels_.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Arena::OpenWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SkarnelTestArena";
  RegisterClassA(&windowClass);
  window_ = CreateWindowExA(WS_EX_TOPMOST, "SkarnelTestArena", "Arena", WS_POPUP | WS_VISIBLE, place_.left,
                            place_.top, place_.width, place_.height, nullptr, nullptr, windowClass.hInstance, nullptr);
}

// Painting now, by a message sent to the window's thread: sent messages come before input, whereas
// a plain invalidation waits for a quiet queue and starves while Skarnel's keys flood the window.
void Arena::Paint() const { RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

bool Arena::Show() {
  // The window's thread paints; reading the pixels back from the screen waits until the X server
  // has drawn them, so another process's copy sees them too.
  Paint();
  HDC screen = GetDC(nullptr);
  bool shown = false;
  for (int attempt = 0; attempt < 200 && !shown; ++attempt) {
    shown = true;
    for (int y = 0; y < place_.height && shown; y += 7) {
      for (int x = 0; x < place_.width && shown; x += 7) {
        const std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * place_.width + x) * 3)];
        shown = GetPixel(screen, place_.left + x, place_.top + y) == RGB(p[2], p[1], p[0]);
      }
    }
    if (!shown) Sleep(5);
  }
  ReleaseDC(nullptr, screen);
  return shown;
}

bool Arena::TakeFocus() const {
  PostMessageA(window_, kTakeFocus, 0, 0);
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (GetForegroundWindow() == window_) return true;
    Sleep(5);
  }
  return false;
}
