#pragma once

#include <cstdint>

namespace skarnel {

// Bytes in one row of a 24-bit bitmap of a width of 0 or more: the row's 3 * width pixel bytes
// made up to a multiple of 4.
constexpr std::int32_t BytesPerLine(std::int32_t width) {
  return static_cast<std::int32_t>(4 * ((3 * std::int64_t{width} + 3) / 4));
}

// A view of a capture bitmap's pixel memory: rows top first, each `bytesPerLine` bytes long and
// beginning at `memory + y * bytesPerLine`; pixel x of a row is the bytes 3x to 3x + 2 (blue,
// green, red). The last `padding` bytes of a row are filler.
struct PixelBuffer {
  const std::uint8_t* memory = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bytesPerLine = 0;
  std::int32_t padding = 0;
};

}  // namespace skarnel
