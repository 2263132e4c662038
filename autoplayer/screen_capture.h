#pragma once

#include <cstdint>

#include "capture_geometry.h"
#include "dib.h"
#include "frame.h"

namespace skarnel {

// The screen side of every frame: the aim square and the radar copied from the desktop into their
// capture bitmaps, handed on as pixel buffers read in place. Only the part of a capture that lies
// on the screen is copied; the rest reads as black, as Windows shows it there.
class ScreenCapture final : public FrameCapture {
 public:
  // The corners come from the run's centres; the bitmaps must outlive the capture.
  ScreenCapture(const DibRecord& aimDib, Point aimCorner, const DibRecord& radarDib, Point radarCorner);

  PixelBuffer CaptureAimSquare() override;
  PixelBuffer CaptureRadar() override;

 private:
  // Reading the screen's bounds costs about a millisecond under Wine, as long as a whole frame
  // there, so they are read again only every so many frames: often enough to follow a change of
  // display, rarely enough not to show in the frame rate.
  static constexpr std::uint32_t kFramesPerBoundsRead = 256;

  PixelBuffer Capture(const DibRecord& dib, Point corner) const;

  const DibRecord& aimDib_;
  const DibRecord& radarDib_;
  Point aimCorner_;
  Point radarCorner_;
  ScreenRect screen_;
  std::uint32_t framesSinceBoundsRead_ = 0;
};

}  // namespace skarnel
