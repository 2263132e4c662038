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

ScreenCapture::ScreenCapture(const DibRecord& aimDib, Point aimCorner, const DibRecord& radarDib,
                             Point radarCorner)
    : aimDib_(aimDib),
      radarDib_(radarDib),
      aimCorner_(aimCorner),
      radarCorner_(radarCorner),
      screen_(ScreenBounds()) {}

PixelBuffer ScreenCapture::CaptureAimSquare() {
  if (++framesSinceBoundsRead_ == kFramesPerBoundsRead) {
    framesSinceBoundsRead_ = 0;
    screen_ = ScreenBounds();
  }
  return Capture(aimDib_, aimCorner_);
}

PixelBuffer ScreenCapture::CaptureRadar() { return Capture(radarDib_, radarCorner_); }

// No coordinate off the screen reaches the copy: X11 coordinates are 16 bits, so such a copy
// would read pixels 65536 away, and one that reaches past an edge comes back all black.
PixelBuffer ScreenCapture::Capture(const DibRecord& dib, Point corner) const {
  const Point size{dib.width, dib.height};
  const auto part = PartOnScreen(corner, size, screen_);
  if (!part || part->onScreen.size != size) {
    std::memset(dib.memory, 0, static_cast<std::size_t>(dib.height * dib.bytesPerLine));  // off the screen: black
  }
  if (part) copyToDib(dib, *part);
  return PixelBuffer{dib.memory, dib.width, dib.height, dib.bytesPerLine, dib.padding};
}

}  // namespace skarnel
