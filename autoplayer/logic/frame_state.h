#pragma once

#include <cstdint>
#include <vector>

#include "power_up.h"

namespace skarnel {

// A pixel of the radar image: column x and row y from its top-left pixel.
struct RadarPixel {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const RadarPixel&, const RadarPixel&) = default;
};

// An offset from the own vehicle's radar pixel, dx to the right and dy downwards. As a contact it
// is the offset of the contact's first pixel.
struct Neighbor {
  std::int32_t dx = 0;
  std::int32_t dy = 0;

  friend bool operator==(const Neighbor&, const Neighbor&) = default;
};

// DotProduct's answer: the side of the own vehicle's column an offset lies on, -1 left or 1 right
// (0 before the first call).
struct DotProductResult {
  std::int32_t side = 0;
};

// Most contacts one 70 x 70 radar image can yield: first pixels lie at least 3 apart on an axis.
inline constexpr std::int32_t kMaxRadarContacts = 24 * 24;

// What the frame's steps keep between them. The hold counter lives for the whole run; everything
// else is set afresh by each frame before it is used.
struct FrameState {
  FrameState() { nbr.reserve(kMaxRadarContacts); }

  // Aim square
  std::int32_t Can_Shoot = 1;  // 1 while the frame's one shot is still to be had
  PowerUpRecord PowerUpInfo;   // this frame's sighting and the hold counter

  // Radar
  std::int32_t neighbors = 0;  // always the length of nbr
  std::vector<Neighbor> nbr;   // the frame's contacts in walk order of their first pixels
  double dis = 1000;           // smallest distance so far; above every distance on the radar
  double far_away = 0;         // distance of the contact under examination
  std::int32_t closestID = 0;  // position in nbr of the nearest contact, from 1; 0 for none
  RadarPixel grell{35, 35};    // the own vehicle's pixel
  Neighbor tloc;               // offset of the green pixel under test
  std::int32_t foundspot = 0;  // 1 when that pixel lies near an existing contact
  DotProductResult temp;       // side of the last DotProduct, of steering or of the wall check
};

}  // namespace skarnel
