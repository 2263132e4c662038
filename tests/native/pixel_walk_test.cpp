/*
 * Checks the row padding computed by BytesPerLine and the order in which WalkPixels hands on
 * pixels. OffsetImage stores each pixel's byte offset in its colour, Walk records the coordinates
 * and the offset read back, and RowByRow computes the same list by arithmetic. Comparing the two
 * lists shows wrong coordinates, wrong order and reads from the wrong bytes alike.
 */
#include "pixel_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "frame_test_support.h"

namespace skarnel {
namespace {

// Three bytes per pixel, rounded up: 35 pixels take 105 bytes and 3 of filler, 108 in all.
TEST(BytesPerLine, MakesThePixelBytesUpToAMultipleOfFour) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {35, 108}, {70, 212}};
  for (const auto& [width, bytes] : cases) EXPECT_EQ(BytesPerLine(width), bytes) << width;
}

using Visit = std::tuple<std::int32_t, std::int32_t, std::size_t>;  // x, y, byte offset

// An image whose every pixel holds its own byte offset, low byte first, so that the colour a
// decision gets tells where it was read from.
Image OffsetImage(std::int32_t width, std::int32_t height) {
  Image image(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const std::size_t offset = image.Offset(x, y);
      // The largest offset used here is 69 * 212 + 69 * 3 = 14835, well within three bytes. Filler
      // read by mistake would come back as 16777215.
      image.Set(x, y, {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
                       static_cast<std::uint8_t>(offset >> 16)});
    }
  }
  return image;
}

// Walks the image, recording every pixel handed on; `endsRow` tells where a decision ends a row.
template <typename EndsRow>
std::vector<Visit> Walk(const Image& image, EndsRow endsRow) {
  std::vector<Visit> visits;
  WalkPixels(image.View(), [&](std::int32_t x, std::int32_t y, const ColorTriple& color) {
    // Undoes the split made in OffsetImage, low byte first.
    visits.emplace_back(x, y, static_cast<std::size_t>(color[0] | color[1] << 8 | color[2] << 16));
    return endsRow(x, y) ? RowStep::EndRow : RowStep::Continue;
  });
  return visits;
}

std::vector<Visit> RowByRow(std::int32_t width, std::int32_t height, std::size_t line) {
  std::vector<Visit> visits;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      visits.emplace_back(x, y, line * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x));
    }
  }
  return visits;
}

TEST(WalkPixels, HandsOnEveryPixelRowByRowFromItsOwnBytes) {
  const std::tuple<std::int32_t, std::int32_t, std::size_t> sizes[] = {{35, 50, 108}, {70, 70, 212}};
  for (const auto& [width, height, line] : sizes) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const Image image = OffsetImage(width, height);
    EXPECT_EQ(image.View().padding, width == 35 ? 3 : 2);
    EXPECT_EQ(Walk(image, [](std::int32_t, std::int32_t) { return false; }),
              RowByRow(width, height, line));
  }
}

TEST(WalkPixels, AnEndedRowPassesOverTheRestOfThatRowOnly) {
  const Image image = OffsetImage(35, 50);
  // Ends row 3 in the middle, row 7 at its last pixel, where nothing is left to pass over, and row
  // 0 at its first.
  const auto visits = Walk(image, [](std::int32_t x, std::int32_t y) {
    return (x == 10 && y == 3) || (x == 34 && y == 7) || x + y == 0;
  });

  std::vector<Visit> expected = RowByRow(35, 50, 108);
  std::erase_if(expected, [](const Visit& v) {
    const auto [x, y, offset] = v;
    return (y == 3 && x > 10) || (y == 0 && x > 0);
  });
  EXPECT_EQ(visits, expected);
  // Pixel (10, 3) lies at 3 * 108 + 10 * 3 = 354, and the next one visited must open row 4 at 4 *
  // 108 = 432.
  const auto next = std::find(visits.begin(), visits.end(), Visit{10, 3, 354}) + 1;
  EXPECT_EQ(*next, (Visit{0, 4, 432}));
}

}  // namespace
}  // namespace skarnel
