#include "wall_check.h"

#include <cstdint>
#include <cstdlib>

namespace skarnel {

namespace {

constexpr std::int32_t kReverseTime = 20;  // in 10 ms
constexpr std::int32_t kTurnTime = 45;     // in 10 ms

}  // namespace

void GoAround(Side wallSide, GameKeys& keys) {
  keys.Release(UP);
  keys.Release(RIGHT);
  keys.Release(LEFT);
  keys.PressFor(DOWN, kReverseTime);
  keys.PressFor(wallSide == Side::Right ? LEFT : RIGHT, kTurnTime);
  keys.HoldDown(UP);
}

void WallCheck(Point pixel, const ColorTriple& color, GameKeys& keys) {
  if (ColorMatch(color, WALL_COLOR) == 0) return;
  const Point offset = OffsetFromVehicle(pixel);
  if (std::abs(offset.x) > 1) return;
  if (offset.y > 0) return;   // behind the vehicle
  if (offset.y < -1) return;  // further ahead
  // Nothing records the manoeuvre: the next wall pixel in the zone runs another.
  GoAround(SideOf(offset), keys);
}

}  // namespace skarnel
