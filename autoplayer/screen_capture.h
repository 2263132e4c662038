#pragma once

#include "capture_geometry.h"
#include "dib.h"
#include "frame.h"

namespace skarnel {

// The screen side of every frame: the aim square and the radar copied from the desktop into their
// capture bitmaps, handed on as pixel buffers read in place.
class ScreenCapture final : public FrameCapture {
 public:
  // The corners come from the run's centres; the bitmaps must outlive the capture.
  ScreenCapture(const DibRecord& dibAim, ScreenPoint gunLoc, const DibRecord& dibRadar, ScreenPoint radarLoc);

  PixelBuffer CaptureAimSquare() override;
  PixelBuffer CaptureRadar() override;

 private:
  const DibRecord& dibAim_;
  const DibRecord& dibRadar_;
  ScreenPoint gunLoc_;
  ScreenPoint radarLoc_;
};

}  // namespace skarnel
