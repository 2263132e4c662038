#pragma once

#include "colors.h"
#include "game_keys.h"
#include "pixel_buffer.h"
#include "pixel_walk.h"
#include "power_up.h"

namespace skarnel {

// What the aim-square walk of one frame finds.
struct AimFindings {
  bool shotAvailable = true;  // the frame's one shot is still to be had
  bool powerUpSeen = false;
};

// Fire test: while the frame's shot is still to be had, a TARGET_COLOR or TARGET_COLOR_ALT pixel
// taps the fire key for 60 ms.
void FireTest(const ColorTriple& color, AimFindings& findings, GameKeys& keys);

// Power-up test: a POWERUP_COLOR pixel starts the hold unless one runs, notes the sighting,
// releases both turn keys (right first) and ends the row.
RowStep PowerUpTest(const ColorTriple& color, AimFindings& findings, PowerUpHold& hold, GameKeys& keys);

// The aim-square walk of one frame, from one shot to be had and no sighting: every pixel to the
// fire test and then the power-up test.
AimFindings WalkAimSquare(const PixelBuffer& buffer, PowerUpHold& hold, GameKeys& keys);

}  // namespace skarnel
