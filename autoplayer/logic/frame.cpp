#include "frame.h"

#include <cstdint>

#include "aim_decisions.h"
#include "pixel_walk.h"
#include "steering.h"
#include "wall_check.h"

namespace skarnel {

void WalkRadar(const PixelBuffer& buffer, RadarContacts& contacts, GameKeys& keys) {
  WalkPixels(buffer, [&](std::int32_t x, std::int32_t y, const ColorTriple& color) {
    contacts.Test({x, y}, color);
    WallCheck({x, y}, color, keys);
    return RowStep::Continue;
  });
}

void PlayFrame(FrameState& state, GameKeys& keys, FrameCapture& capture) {
  const AimFindings aim = WalkAimSquare(capture.CaptureAimSquare(), state.powerUpHold, keys);
  if (!aim.powerUpSeen) state.powerUpHold.CountDown();
  state.contacts.Clear();
  // The radar is copied only now, after the aim-square walk and any shot in it.
  WalkRadar(capture.CaptureRadar(), state.contacts, keys);
  SteeringStep(state.powerUpHold, state.contacts.List(), keys);
}

}  // namespace skarnel
