#pragma once

#include <cstdint>
#include <optional>

namespace skarnel {

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Width and height of the two screen captures, in pixels.
inline constexpr ScreenPoint kAimSize{35, 50};
inline constexpr ScreenPoint kRadarSize{70, 70};

// The top-left pixel of a capture of the given size around a centre: floor(centre - size / 2),
// with the half size kept fractional. Nothing when the corner is no finite 32-bit screen point.
std::optional<ScreenPoint> CaptureCorner(double centreX, double centreY, ScreenPoint size);

}  // namespace skarnel
