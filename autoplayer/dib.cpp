#include "dib.h"

#include "pixel_buffer.h"

namespace skarnel {

namespace {

// The desktop as a copy source, taken at the first copy and kept for the run.
HDC Screen() {
  static const HDC desktop = GetDC(nullptr);
  return desktop;
}

}  // namespace

std::optional<DibRecord> newDib(std::int32_t width, std::int32_t height) {
  HDC desktop = GetDC(nullptr);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(desktop, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  ReleaseDC(nullptr, desktop);

  HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
  if (!bitmap || !memory || !dc || !SelectObject(dc, bitmap)) {
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
    return std::nullopt;
  }

  DibRecord dib;
  dib.handle = bitmap;
  dib.memory = static_cast<std::uint8_t*>(memory);
  dib.width = width;
  dib.height = height;
  dib.bytesPerLine = BytesPerLine(width);
  dib.padding = dib.bytesPerLine - 3 * width;
  dib.dc = dc;
  return dib;
}

void copyToDib(const DibRecord& dib, const OnScreenPart& part) {
  const ScreenRect& source = part.onScreen;
  BitBlt(dib.dc, part.inCapture.x, part.inCapture.y, source.size.x, source.size.y, Screen(), source.corner.x,
         source.corner.y, SRCCOPY);
  GdiFlush();  // the walk reads the pixel memory directly: the transfer must be complete
}

void killDib(const DibRecord& dib) {
  DeleteDC(dib.dc);  // lets go of the bitmap
  DeleteObject(dib.handle);
}

}  // namespace skarnel
