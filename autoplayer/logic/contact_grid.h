#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "point.h"
#include "radar_layout.h"

namespace skarnel {

// A green pixel within this many pixels of a contact's first pixel on both axes joins that contact.
inline constexpr std::int32_t kContactReach = 2;

// The offsets that are the first pixel of one of the frame's contacts, so that the contact test
// looks at the few offsets around a pixel instead of comparing it with every contact. The grid
// covers every offset of the radar, -35 to 34 on both axes, inside a border of unmarked cells
// kContactReach wide, so that a look around a covered offset never leaves it. A contact outside
// the covered range (a capture larger than the radar) is only noted.
class ContactGrid {
 public:
  static constexpr Point kLowest{-kVehiclePixel.x, -kVehiclePixel.y};
  static constexpr Point kHighest{kRadarSize.x - 1 - kVehiclePixel.x, kRadarSize.y - 1 - kVehiclePixel.y};

  static constexpr bool Covers(const Point& offset) {
    return offset.x >= kLowest.x && offset.x <= kHighest.x && offset.y >= kLowest.y &&
           offset.y <= kHighest.y;
  }

  void Mark(const Point& offset) {
    if (Covers(offset)) {
      cells_[Index(offset)] = 1;
    } else {
      marksOutside_ = true;
    }
  }

  // Back to no marks, given every offset marked since the last clear: only their cells are touched.
  void Clear(const std::vector<Point>& marked) {
    for (const Point& offset : marked) {
      if (Covers(offset)) cells_[Index(offset)] = 0;
    }
    marksOutside_ = false;
  }

  // True while every mark lies in the covered range, so that NearAMark sees them all.
  bool HoldsEveryMark() const { return !marksOutside_; }

  // Whether a marked offset lies within kContactReach of the covered `offset` on both axes.
  bool NearAMark(const Point& offset) const {
    for (std::int32_t dy = -kContactReach; dy <= kContactReach; ++dy) {
      for (std::int32_t dx = -kContactReach; dx <= kContactReach; ++dx) {
        if (cells_[Index({offset.x + dx, offset.y + dy})] != 0) return true;
      }
    }
    return false;
  }

 private:
  // Width and height of the grid with its border.
  static constexpr Point kSize{kHighest.x - kLowest.x + 1 + 2 * kContactReach,
                               kHighest.y - kLowest.y + 1 + 2 * kContactReach};

  // The cell of an offset from kLowest - kContactReach to kHighest + kContactReach on both axes.
  static constexpr std::size_t Index(const Point& offset) {
    return static_cast<std::size_t>(offset.y - kLowest.y + kContactReach) * std::size_t{kSize.x} +
           static_cast<std::size_t>(offset.x - kLowest.x + kContactReach);
  }

  std::array<std::uint8_t, std::size_t{kSize.x} * std::size_t{kSize.y}> cells_{};
  bool marksOutside_ = false;
};

}  // namespace skarnel
