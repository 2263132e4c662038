#pragma once

#include "colors.h"
#include "game_keys.h"
#include "point.h"
#include "radar_layout.h"

namespace skarnel {

// The going-around manoeuvre away from a wall on `wallSide`: forward and both turn keys up,
// 200 ms of reverse, 450 ms of turn towards the other side, then forward held again.
void GoAround(Side wallSide, GameKeys& keys);

// Wall check for the radar pixel `pixel`: a WALL_COLOR pixel at or just ahead of the own
// vehicle's pixel (offset |x| <= 1, -1 <= y <= 0) runs GoAround away from its side.
void WallCheck(Point pixel, const ColorTriple& color, GameKeys& keys);

}  // namespace skarnel
