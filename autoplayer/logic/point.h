#pragma once

#include <cstdint>

namespace skarnel {

// A pixel, or the offset from one pixel to another: x to the right, y downwards. Screen points,
// capture sizes, radar pixels and offsets on the radar are all Points.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace skarnel
