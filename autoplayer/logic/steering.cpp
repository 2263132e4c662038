/*
 * Reduces the radar contacts to the nearest one and turns its side into a held key, which stays
 * down until a later call changes it.
 */
#include "steering.h"

#include <cmath>

#include "radar_layout.h"

namespace skarnel {

namespace {

double Distance(const Point& offset) {
  // In double the squares cannot overflow, as 32-bit products would from 46341 on.
  const double dx = offset.x;
  const double dy = offset.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::optional<Point> NearestContact(std::span<const Point> contacts) {
  if (contacts.empty()) return std::nullopt;
  Point nearest = contacts.front();
  double nearestDistance = Distance(nearest);
  for (const Point& contact : contacts.subspan(1)) {
    const double distance = Distance(contact);
    // Offsets (3, 4) then (-5, 0) both give 5, so (-5, 0) wins and LEFT is held.
    if (distance <= nearestDistance) {  // a tie goes to the later contact
      nearest = contact;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void SteeringStep(const PowerUpHold& hold, std::span<const Point> contacts, GameKeys& keys) {
  if (hold.Runs()) return;
  const std::optional<Point> nearest = NearestContact(contacts);
  if (!nearest) return;
  if (SideOf(*nearest) == Side::Left) {
    keys.Release(RIGHT);
    keys.HoldDown(LEFT);
  } else {
    keys.Release(LEFT);
    keys.HoldDown(RIGHT);
  }
}

}  // namespace skarnel
