#pragma once

#include <cstddef>
#include <cstdint>

#include "colors.h"
#include "pixel_buffer.h"

namespace skarnel {

// What a pixel's decisions tell the walk.
enum class RowStep { Continue, EndRow };

// Hands every pixel of the buffer to `decide(x, y, color)`, rows top first and each row left to
// right. Each row is read from its own start, so filler bytes are never read and a decision that
// answers EndRow passes over the rest of its row alone.
template <typename Decide>
void WalkPixels(const PixelBuffer& buffer, Decide&& decide) {
  for (std::int32_t y = 0; y < buffer.height; ++y) {
    const std::uint8_t* address =
        buffer.memory + static_cast<std::size_t>(y) * static_cast<std::size_t>(buffer.bytesPerLine);
    for (std::int32_t x = 0; x < buffer.width; ++x, address += 3) {
      const ColorTriple color{address[0], address[1], address[2]};
      if (decide(x, y, color) == RowStep::EndRow) break;
    }
  }
}

}  // namespace skarnel
