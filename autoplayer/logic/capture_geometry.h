#pragma once

#include <optional>

#include "point.h"

namespace skarnel {

// Width and height of the two screen captures, in pixels.
inline constexpr Point kAimSize{35, 50};
inline constexpr Point kRadarSize{70, 70};

// A rectangle of the screen: its top-left pixel and its width and height.
struct ScreenRect {
  Point corner;
  Point size;

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The part of a capture that lies on the screen: where it is on the screen, and where it lands
// in the capture (from the capture's top-left pixel).
struct OnScreenPart {
  ScreenRect onScreen;
  Point inCapture;

  friend bool operator==(const OnScreenPart&, const OnScreenPart&) = default;
};

// The part of the capture with the given corner and size that lies on `screen`, or nothing when
// none of it does.
std::optional<OnScreenPart> PartOnScreen(Point corner, Point size, const ScreenRect& screen);

// The top-left pixel of a capture of the given size around a centre: floor(centre - size / 2),
// with the half size kept fractional. Nothing when the corner is no finite 32-bit screen point.
std::optional<Point> CaptureCorner(double centreX, double centreY, Point size);

}  // namespace skarnel
