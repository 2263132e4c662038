#pragma once

// Capture bitmaps: 24-bit top-down device-independent bitmaps whose pixel memory is read in place.

#include <windows.h>

#include <cstdint>
#include <optional>

namespace skarnel {

struct DibRecord {
  HBITMAP DibHandle = nullptr;
  std::uint8_t* DibMemory = nullptr;  // rows top row first, 3 bytes a pixel (blue, green, red)
  std::int32_t DibWidth = 0;
  std::int32_t DibHeight = 0;
  std::int32_t DibBytesPerLine = 0;  // 3 * width made up to a multiple of 4
  std::int32_t DibBytesTotal = 0;
  std::int32_t DibPadding = 0;  // filler bytes at the end of every row
};

// A new capture bitmap, or nothing when the system cannot create one.
std::optional<DibRecord> newDib(std::int32_t width, std::int32_t height);

void killDib(const DibRecord& dib);

}  // namespace skarnel
