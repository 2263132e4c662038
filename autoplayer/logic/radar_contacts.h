#pragma once

#include <cstdint>

#include "colors.h"
#include "frame_state.h"
#include "game_keys.h"

namespace skarnel {

// The side of `offset` relative to the own vehicle's column: -1 when its dx is 0 or less, else 1.
// The heading (both callers pass {0, -1}, up on the radar) has no bearing on it.
DotProductResult DotProduct(const Point& heading, const Point& offset);

// Before the radar is captured: no contacts, no distance yet, the own vehicle at (35, 35).
void RadarReset(FrameState& state);

// Contact test for the radar pixel (x, y): a TARGET_COLOR pixel that lies within 2 on both axes of
// no contact's first pixel becomes a new contact.
void ContactTest(std::int32_t x, std::int32_t y, const ColorTriple& color, FrameState& state);

// Steering step, after the radar walk: unless the power-up hold runs, holds the turn key on the
// side of the nearest contact (the later one of equally near contacts) after releasing the other.
// Without a contact the keys stay as they are.
void SteeringStep(FrameState& state, GameKeys& keys);

}  // namespace skarnel
