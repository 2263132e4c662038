#pragma once

#include "capture_geometry.h"
#include "point.h"

namespace skarnel {

// The own vehicle's pixel: the radar's centre, (35, 35) on the 70 x 70 radar.
inline constexpr Point kVehiclePixel{kRadarSize.x / 2, kRadarSize.y / 2};

// The offset of a radar pixel (0 or more on both axes) from the own vehicle's pixel.
constexpr Point OffsetFromVehicle(Point pixel) {
  return {pixel.x - kVehiclePixel.x, pixel.y - kVehiclePixel.y};
}

enum class Side { Left, Right };

// The side of the own vehicle's column an offset lies on; the column itself counts as left.
constexpr Side SideOf(Point offset) { return offset.x <= 0 ? Side::Left : Side::Right; }

}  // namespace skarnel
