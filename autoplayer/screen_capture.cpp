#include "screen_capture.h"

#include <windows.h>

#include <cstring>

namespace skarnel {

namespace {

// The virtual screen: every monitor's pixels, in the coordinates that copies from the desktop use.
ScreenRect ScreenBounds() {
  return {{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)},
          {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)}};
}

}  // namespace

ScreenCapture::ScreenCapture(const DibRecord& dibAim, Point gunLoc, const DibRecord& dibRadar,
                             Point radarLoc)
    : dibAim_(dibAim), dibRadar_(dibRadar), gunLoc_(gunLoc), radarLoc_(radarLoc), screen_(ScreenBounds()) {}

PixelBuffer ScreenCapture::CaptureAimSquare() {
  if (++framesSinceBoundsRead_ == kFramesPerBoundsRead) {
    framesSinceBoundsRead_ = 0;
    screen_ = ScreenBounds();
  }
  return Capture(dibAim_, gunLoc_);
}

PixelBuffer ScreenCapture::CaptureRadar() { return Capture(dibRadar_, radarLoc_); }

// No coordinate off the screen reaches the copy: X11 coordinates are 16 bits, so such a copy
// would read pixels 65536 away, and one that reaches past an edge comes back all black.
PixelBuffer ScreenCapture::Capture(const DibRecord& dib, Point corner) const {
  const Point size{dib.DibWidth, dib.DibHeight};
  const auto part = PartOnScreen(corner, size, screen_);
  if (!part || part->onScreen.size != size) {
    std::memset(dib.DibMemory, 0, static_cast<std::size_t>(dib.DibBytesTotal));  // off the screen: black
  }
  if (part) copyToDib(dib, *part);
  return PixelBuffer{dib.DibMemory, dib.DibWidth, dib.DibHeight, dib.DibBytesPerLine, dib.DibPadding};
}

}  // namespace skarnel
