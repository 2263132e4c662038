#pragma once

#include "frame_state.h"
#include "game_keys.h"
#include "pixel_buffer.h"
#include "radar_contacts.h"

namespace skarnel {

// The screen side of a frame: each call copies one rectangle from the screen and returns its buffer.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  virtual PixelBuffer CaptureAimSquare() = 0;
  virtual PixelBuffer CaptureRadar() = 0;
};

// The radar walk: every pixel to the contact test and then the wall check. Nothing ends a row.
void WalkRadar(const PixelBuffer& buffer, RadarContacts& contacts, GameKeys& keys);

// One frame after the console poll: aim-square capture and walk, hold countdown, radar capture
// and walk, steering step.
void PlayFrame(FrameState& state, GameKeys& keys, FrameCapture& capture);

}  // namespace skarnel
