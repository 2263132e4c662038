#pragma once

#include "frame_state.h"
#include "game_keys.h"
#include "pixel_buffer.h"

namespace skarnel {

// The screen side of a frame: each call copies one rectangle from the screen and returns its buffer.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  virtual PixelBuffer CaptureAimSquare() = 0;
  virtual PixelBuffer CaptureRadar() = 0;
};

// One frame after the console poll: frame-start reset, aim-square capture and walk, hold
// countdown, radar reset, radar capture and walk, steering step.
void PlayFrame(FrameState& state, GameKeys& keys, FrameCapture& capture);

}  // namespace skarnel
