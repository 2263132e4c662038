#include "capture_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skarnel {

namespace {

std::optional<std::int32_t> CornerCoordinate(double centre, std::int32_t size) {
  // Floor, not truncation, also left of zero: centre 10 with size 35 gives -7.5 and so -8.
  const double corner = std::floor(centre - size / 2.0);
  // NaN fails both comparisons; infinities and large values fail one.
  if (!(corner >= std::numeric_limits<std::int32_t>::min() &&
        corner <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(corner);
}

// The overlap of [start, start + length) with [screenStart, screenStart + screenLength), in 64
// bits: a corner near the top of the 32-bit range reaches beyond it.
struct Span {
  std::int64_t start;
  std::int64_t length;
};
Span Overlap(std::int32_t start, std::int32_t length, std::int32_t screenStart, std::int32_t screenLength) {
  const std::int64_t first = std::max<std::int64_t>(start, screenStart);
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + length, std::int64_t{screenStart} + screenLength);
  return {first, end - first};
}

}  // namespace

std::optional<OnScreenPart> PartOnScreen(Point corner, Point size, const ScreenRect& screen) {
  const Span x = Overlap(corner.x, size.x, screen.corner.x, screen.size.x);
  const Span y = Overlap(corner.y, size.y, screen.corner.y, screen.size.y);
  if (x.length <= 0 || y.length <= 0) return std::nullopt;
  // Every value now lies within the screen or the capture, so 32 bits hold it.
  return OnScreenPart{
      {{static_cast<std::int32_t>(x.start), static_cast<std::int32_t>(y.start)},
       {static_cast<std::int32_t>(x.length), static_cast<std::int32_t>(y.length)}},
      {static_cast<std::int32_t>(x.start - corner.x), static_cast<std::int32_t>(y.start - corner.y)}};
}

std::optional<Point> CaptureCorner(double centreX, double centreY, Point size) {
  const auto x = CornerCoordinate(centreX, size.x);
  const auto y = CornerCoordinate(centreY, size.y);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

}  // namespace skarnel
