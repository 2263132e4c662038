#pragma once

#include <cstdint>

#include "colors.h"
#include "frame_state.h"
#include "game_keys.h"
#include "pixel_buffer.h"

namespace skarnel {

// The going-around manoeuvre: forward and both turn keys up, 200 ms of reverse, 450 ms of turn
// (left when `dir` is 1, right otherwise), then forward held again.
void GoAround(std::int32_t dir, GameKeys& keys);

// Wall check for the radar pixel (x, y): a WALL_COLOR pixel at or just ahead of the own vehicle's
// pixel (|dx| <= 1, -1 <= dy <= 0) runs GoAround away from its side.
void WallCheck(std::int32_t x, std::int32_t y, const ColorTriple& color, FrameState& state,
               GameKeys& keys);

// The radar walk: every pixel to the contact test and then the wall check. Nothing ends a row.
void WalkRadar(const PixelBuffer& buffer, FrameState& state, GameKeys& keys);

}  // namespace skarnel
