#include "radar_contacts.h"

#include <algorithm>
#include <cstdlib>

#include "radar_layout.h"

namespace skarnel {

namespace {

// Whether `offset` lies within kContactReach on both axes of a contact's first pixel. Always
// against first pixels, never against the pixels that fell near them.
bool NearAContact(const ContactGrid& grid, const std::vector<Point>& contacts, const Point& offset) {
  if (grid.HoldsEveryMark() && ContactGrid::Covers(offset)) return grid.NearAMark(offset);
  // A capture larger than the radar: compare with every contact.
  return std::any_of(contacts.begin(), contacts.end(), [&](const Point& contact) {
    return std::abs(contact.x - offset.x) <= kContactReach &&
           std::abs(contact.y - offset.y) <= kContactReach;
  });
}

}  // namespace

void RadarContacts::Clear() {
  grid_.Clear(contacts_);
  contacts_.clear();  // keeps its capacity
}

void RadarContacts::Test(Point pixel, const ColorTriple& color) {
  if (ColorMatch(color, TARGET_COLOR) == 0) return;
  const Point offset = OffsetFromVehicle(pixel);
  if (NearAContact(grid_, contacts_, offset)) return;
  contacts_.push_back(offset);
  grid_.Mark(offset);
}

}  // namespace skarnel
