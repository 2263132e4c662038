#include "dib.h"

namespace skarnel {

std::optional<DibRecord> newDib(std::int32_t width, std::int32_t height) {
  HDC desktop = GetDC(nullptr);
  const int saved = SaveDC(desktop);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(desktop, &info, DIB_RGB_COLORS, &memory, nullptr, 0);

  RestoreDC(desktop, saved);
  ReleaseDC(nullptr, desktop);
  if (!bitmap || !memory) {
    if (bitmap) DeleteObject(bitmap);
    return std::nullopt;
  }

  DibRecord dib;
  dib.DibHandle = bitmap;
  dib.DibMemory = static_cast<std::uint8_t*>(memory);
  dib.DibWidth = width;
  dib.DibHeight = height;
  dib.DibBytesPerLine = 4 * ((3 * width + 3) / 4);
  dib.DibBytesTotal = height * dib.DibBytesPerLine;
  dib.DibPadding = dib.DibBytesPerLine - 3 * width;
  return dib;
}

void killDib(const DibRecord& dib) { DeleteObject(dib.DibHandle); }

}  // namespace skarnel
