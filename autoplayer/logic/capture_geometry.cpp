/*
 * Turns a capture's centre and size into its top-left pixel, one axis at a time, and gives nothing
 * if either axis fails.
 */
#include "capture_geometry.h"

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

}  // namespace

std::optional<ScreenPoint> CaptureCorner(double centreX, double centreY, ScreenPoint size) {
  const auto x = CornerCoordinate(centreX, size.x);
  const auto y = CornerCoordinate(centreY, size.y);
  if (!x || !y) return std::nullopt;
  return ScreenPoint{*x, *y};
}

}  // namespace skarnel
