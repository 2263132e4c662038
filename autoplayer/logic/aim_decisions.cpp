/*
 * Turns one frame's aim-square pixels into key actions, passing each visited pixel through the
 * fire test and then the power-up test, whose result steers the walk.
 */
#include "aim_decisions.h"

#include <cstdint>

namespace skarnel {

namespace {

constexpr std::int32_t kShotTime = 6;  // in 10 ms

}  // namespace

void FireTest(const ColorTriple& color, AimFindings& findings, GameKeys& keys) {
  // However many target pixels the square holds, the first one uses up the frame's shot.
  if (!findings.shotAvailable) return;
  if (ColorMatch(color, TARGET_COLOR) == 1 || ColorMatch(color, TARGET_COLOR_ALT) == 1) {
    keys.PressFor(SPACEBAR, kShotTime);
    findings.shotAvailable = false;
  }
}

RowStep PowerUpTest(const ColorTriple& color, AimFindings& findings, PowerUpHold& hold, GameKeys& keys) {
  if (ColorMatch(color, POWERUP_COLOR) == 0) return RowStep::Continue;
  hold.Start();
  findings.powerUpSeen = true;
  keys.Release(RIGHT);
  keys.Release(LEFT);
  // Target pixels later in this row then get no fire test.
  return RowStep::EndRow;
}

AimFindings WalkAimSquare(const PixelBuffer& buffer, PowerUpHold& hold, GameKeys& keys) {
  AimFindings findings;
  WalkPixels(buffer, [&](std::int32_t, std::int32_t, const ColorTriple& color) {
    FireTest(color, findings, keys);
    return PowerUpTest(color, findings, hold, keys);
  });
  return findings;
}

}  // namespace skarnel
