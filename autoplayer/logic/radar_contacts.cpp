#include "radar_contacts.h"

#include <algorithm>
#include <cstdlib>

#include "radar_layout.h"

namespace skarnel {

void RadarContacts::Clear() {
  grid_.Clear(contacts_);
  contacts_.clear();  // keeps its capacity
}

void RadarContacts::Test(Point pixel, const ColorTriple& color) {
  if (ColorMatch(color, TARGET_COLOR) == 0) return;
  const Point offset = OffsetFromVehicle(pixel);
  if (NearAContact(offset)) return;
  contacts_.push_back(offset);
  grid_.Mark(offset);
}

// Always against first pixels, never against the pixels that fell near them.
bool RadarContacts::NearAContact(const Point& offset) const {
  if (grid_.HoldsEveryMark() && ContactGrid::Covers(offset)) return grid_.NearAMark(offset);
  // A capture larger than the radar: compare with every contact.
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Point& contact) {
    return std::abs(contact.x - offset.x) <= kContactReach &&
           std::abs(contact.y - offset.y) <= kContactReach;
  });
}

}  // namespace skarnel
