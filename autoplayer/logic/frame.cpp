#include "frame.h"

#include "aim_decisions.h"
#include "radar_contacts.h"
#include "wall_check.h"

namespace skarnel {

void PlayFrame(FrameState& state, GameKeys& keys, FrameCapture& capture) {
  FrameStartReset(state);
  const PixelBuffer aim = capture.CaptureAimSquare();
  WalkAimSquare(aim, state, keys);
  HoldCountdown(state);
  RadarReset(state);
  // The radar is copied only now, after the aim-square walk and any shot in it.
  const PixelBuffer radar = capture.CaptureRadar();
  WalkRadar(radar, state, keys);
  SteeringStep(state, keys);
}

}  // namespace skarnel
