#include "wall_check.h"

#include <cstdlib>

#include "pixel_walk.h"
#include "radar_contacts.h"

namespace skarnel {

namespace {

constexpr std::int32_t kReverseTime = 20;  // in 10 ms
constexpr std::int32_t kTurnTime = 45;     // in 10 ms

}  // namespace

void GoAround(std::int32_t dir, GameKeys& keys) {
  keys.Release(UP);
  keys.Release(RIGHT);
  keys.Release(LEFT);
  keys.PressFor(DOWN, kReverseTime);
  keys.PressFor(dir == 1 ? LEFT : RIGHT, kTurnTime);
  keys.HoldDown(UP);
}

void WallCheck(std::int32_t x, std::int32_t y, const ColorTriple& color, FrameState& state,
               GameKeys& keys) {
  if (ColorMatch(color, WALL_COLOR) == 0) return;
  const std::int32_t dx = x - state.grell.x;
  const std::int32_t dy = y - state.grell.y;
  if (std::abs(dx) > 1) return;
  if (dy > 0) return;   // behind the vehicle
  if (dy < -1) return;  // further ahead
  state.temp = DotProduct({0, -1}, {dx, dy});
  // Nothing records the manoeuvre: the next wall pixel in the zone runs another.
  GoAround(state.temp.side, keys);
}

void WalkRadar(const PixelBuffer& buffer, FrameState& state, GameKeys& keys) {
  WalkPixels(buffer, [&](std::int32_t x, std::int32_t y, const ColorTriple& color) {
    ContactTest(x, y, color, state);
    WallCheck(x, y, color, state, keys);
    return RowStep::Continue;
  });
}

}  // namespace skarnel
