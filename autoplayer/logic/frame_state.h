#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "point.h"
#include "power_up.h"

namespace skarnel {

// DotProduct's answer: the side of the own vehicle's column an offset lies on, -1 left or 1 right
// (0 before the first call).
struct DotProductResult {
  std::int32_t side = 0;
};

// Most contacts one 70 x 70 radar image can yield: first pixels lie at least 3 apart on an axis.
inline constexpr std::int32_t kMaxRadarContacts = 24 * 24;

// A green pixel within this many pixels of a contact's first pixel on both axes joins that contact.
inline constexpr std::int32_t kContactReach = 2;

// The offsets that are the first pixel of one of the frame's contacts, so that the contact test
// looks at the few offsets around a pixel instead of comparing it with every contact. The grid
// covers the offsets of the 70 x 70 radar, -35 to 34 on both axes, inside a border of unmarked
// cells kContactReach wide, so that a look around a covered offset never leaves it. A contact
// outside the covered range (a capture larger than the radar) is only noted.
class ContactGrid {
 public:
  static constexpr std::int32_t kLowest = -35;
  static constexpr std::int32_t kHighest = 34;

  static constexpr bool Covers(const Point& offset) {
    return offset.x >= kLowest && offset.x <= kHighest && offset.y >= kLowest &&
           offset.y <= kHighest;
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
  static constexpr std::int32_t kSide = kHighest - kLowest + 1 + 2 * kContactReach;

  // The cell of an offset from kLowest - kContactReach to kHighest + kContactReach on both axes.
  static constexpr std::size_t Index(const Point& offset) {
    return static_cast<std::size_t>(offset.y - kLowest + kContactReach) * std::size_t{kSide} +
           static_cast<std::size_t>(offset.x - kLowest + kContactReach);
  }

  std::array<std::uint8_t, std::size_t{kSide} * std::size_t{kSide}> cells_{};
  bool marksOutside_ = false;
};

// What the frame's steps keep between them. The hold counter lives for the whole run; everything
// else is set afresh by each frame before it is used.
struct FrameState {
  FrameState() { nbr.reserve(kMaxRadarContacts); }

  // Aim square
  std::int32_t Can_Shoot = 1;  // 1 while the frame's one shot is still to be had
  PowerUpRecord PowerUpInfo;   // this frame's sighting and the hold counter

  // Radar
  std::int32_t neighbors = 0;  // always the length of nbr
  std::vector<Point> nbr;   // the frame's contacts in walk order of their first pixels
  ContactGrid contactGrid;     // nbr's first pixels; RadarReset and ContactTest change both
  double dis = 1000;           // smallest distance so far; above every distance on the radar
  double far_away = 0;         // distance of the contact under examination
  std::int32_t closestID = 0;  // position in nbr of the nearest contact, from 1; 0 for none
  Point grell{35, 35};    // the own vehicle's pixel
  Point tloc;               // offset of the green pixel under test
  std::int32_t foundspot = 0;  // 1 when that pixel lies near an existing contact
  DotProductResult temp;       // side of the last DotProduct, of steering or of the wall check
};

}  // namespace skarnel
