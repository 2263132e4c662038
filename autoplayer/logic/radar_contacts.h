#pragma once

#include <cstdint>
#include <vector>

#include "colors.h"
#include "contact_grid.h"
#include "point.h"

namespace skarnel {

// Most contacts one radar image can yield: first pixels lie more than kContactReach apart on some
// axis, so at most ceil(70 / 3) of them fit along each axis of the 70 x 70 radar.
inline constexpr std::int32_t kMaxRadarContacts =
    ((kRadarSize.x + kContactReach) / (kContactReach + 1)) *
    ((kRadarSize.y + kContactReach) / (kContactReach + 1));

// The contacts of one radar image, each noted as the offset of its first pixel from the own
// vehicle's pixel. One list serves every frame of the run: each frame clears it, and it keeps its
// memory, so that a frame allocates nothing.
class RadarContacts {
 public:
  RadarContacts() { contacts_.reserve(kMaxRadarContacts); }

  // Back to no contacts, before the radar is captured.
  void Clear();

  // Contact test for the radar pixel `pixel`: a TARGET_COLOR pixel that lies within kContactReach
  // on both axes of no contact's first pixel becomes a new contact.
  void Test(Point pixel, const ColorTriple& color);

  // The contacts' offsets, in walk order of their first pixels.
  const std::vector<Point>& List() const { return contacts_; }

 private:
  std::vector<Point> contacts_;
  ContactGrid grid_;  // marks the first pixels of contacts_
};

}  // namespace skarnel
