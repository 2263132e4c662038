#include "aim_decisions.h"

#include <limits>

namespace skarnel {

namespace {

constexpr std::int32_t kShotTime = 6;  // in 10 ms

}  // namespace

void FrameStartReset(FrameState& state) {
  state.Can_Shoot = 1;
  state.PowerUpInfo.POWER = 0;
}

void FireTest(const ColorTriple& color, FrameState& state, GameKeys& keys) {
  if (state.Can_Shoot != 1) return;
  if (ColorMatch(color, TARGET_COLOR) == 1 || ColorMatch(color, TARGET_COLOR_ALT) == 1) {
    keys.PressFor(SPACEBAR, kShotTime);
    state.Can_Shoot = 0;
  }
}

RowStep PowerUpTest(const ColorTriple& color, FrameState& state, GameKeys& keys) {
  if (ColorMatch(color, POWERUP_COLOR) == 0) return RowStep::Continue;
  // A running hold is never renewed or lengthened.
  if (state.PowerUpInfo.TTL < 0) state.PowerUpInfo.TTL = POWERUP_HOLD_FRAMES;
  state.PowerUpInfo.POWER = 1;
  keys.Release(RIGHT);
  keys.Release(LEFT);
  return RowStep::EndRow;
}

void HoldCountdown(FrameState& state) {
  if (state.PowerUpInfo.POWER != 0) return;
  // One step a frame never reaches the bottom of 64 bits; should it, the counter stays negative
  // instead of wrapping into a hold.
  if (state.PowerUpInfo.TTL > std::numeric_limits<std::int64_t>::min()) --state.PowerUpInfo.TTL;
}

void WalkAimSquare(const PixelBuffer& buffer, FrameState& state, GameKeys& keys) {
  WalkPixels(buffer, [&](std::int32_t, std::int32_t, const ColorTriple& color) {
    FireTest(color, state, keys);
    return PowerUpTest(color, state, keys);
  });
}

}  // namespace skarnel
