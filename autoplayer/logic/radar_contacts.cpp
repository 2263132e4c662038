#include "radar_contacts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace skarnel {

namespace {

double Distance(const Point& offset) {
  const double dx = offset.x;
  const double dy = offset.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Whether the pixel under test lies within kContactReach on both axes of some contact's first
// pixel. Always against first pixels, never against the pixels that fell near them.
bool NearAContact(const FrameState& state) {
  if (state.contactGrid.HoldsEveryMark() && ContactGrid::Covers(state.tloc)) {
    return state.contactGrid.NearAMark(state.tloc);
  }
  // A capture larger than the radar: compare with every contact.
  return std::any_of(state.nbr.begin(), state.nbr.end(), [&](const Point& contact) {
    return std::abs(contact.x - state.tloc.x) <= kContactReach &&
           std::abs(contact.y - state.tloc.y) <= kContactReach;
  });
}

void AddContact(FrameState& state) {
  state.nbr.push_back(state.tloc);
  state.contactGrid.Mark(state.tloc);
}

}  // namespace

DotProductResult DotProduct(const Point& /*heading*/, const Point& offset) {
  return {offset.x <= 0 ? -1 : 1};
}

void RadarReset(FrameState& state) {
  state.neighbors = 0;
  state.contactGrid.Clear(state.nbr);
  state.nbr.clear();  // keeps its capacity
  state.dis = 1000;
  state.grell = {35, 35};
}

void ContactTest(std::int32_t x, std::int32_t y, const ColorTriple& color, FrameState& state) {
  if (ColorMatch(color, TARGET_COLOR) == 0) return;
  state.tloc = {x - state.grell.x, y - state.grell.y};
  if (state.neighbors == 0) {
    AddContact(state);
    state.neighbors = 1;
    return;
  }
  state.foundspot = NearAContact(state) ? 1 : 0;
  if (state.foundspot == 0) {
    AddContact(state);
    ++state.neighbors;
  }
}

void SteeringStep(FrameState& state, GameKeys& keys) {
  if (state.PowerUpInfo.TTL >= 0) return;  // the power-up hold runs
  state.closestID = 0;
  for (std::int32_t i = 1; i <= state.neighbors; ++i) {
    state.far_away = Distance(state.nbr[static_cast<std::size_t>(i - 1)]);
    if (state.far_away <= state.dis) {
      state.dis = state.far_away;
      state.closestID = i;
    }
  }
  if (state.closestID == 0) return;
  state.temp = DotProduct({0, -1}, state.nbr[static_cast<std::size_t>(state.closestID - 1)]);
  if (state.temp.side == -1) {
    keys.Release(RIGHT);
    keys.HoldDown(LEFT);
  } else {
    keys.Release(LEFT);
    keys.HoldDown(RIGHT);
  }
}

}  // namespace skarnel
