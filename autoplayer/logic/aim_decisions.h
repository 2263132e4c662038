#pragma once

#include <cstdint>

#include "colors.h"
#include "frame_state.h"
#include "game_keys.h"
#include "pixel_buffer.h"
#include "pixel_walk.h"

namespace skarnel {

// Frames for which a power-up sighting pauses steering.
inline constexpr std::int32_t POWERUP_HOLD_FRAMES = 10;

// At the start of a frame: one shot to be had, no power-up seen yet. The hold counter stays.
void FrameStartReset(FrameState& state);

// Fire test: while the frame's shot is still to be had, a TARGET_COLOR or TARGET_COLOR_ALT pixel
// taps the fire key for 60 ms.
void FireTest(const ColorTriple& color, FrameState& state, GameKeys& keys);

// Power-up test: a POWERUP_COLOR pixel starts the hold unless one runs, marks the frame as having
// seen a power-up, releases both turn keys (right first) and ends the row.
RowStep PowerUpTest(const ColorTriple& color, FrameState& state, GameKeys& keys);

// Hold countdown, once after the aim-square walk: a frame without a sighting counts the hold
// counter down by one.
void HoldCountdown(FrameState& state);

// The aim-square walk: every pixel to the fire test and then the power-up test.
void WalkAimSquare(const PixelBuffer& buffer, FrameState& state, GameKeys& keys);

}  // namespace skarnel
