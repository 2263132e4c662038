#include "screen_capture.h"

namespace skarnel {

namespace {

// Asks for one column and one row more than the bitmap holds, as the inclusive corners reach; the
// copy is clipped to the bitmap.
PixelBuffer Capture(const DibRecord& dib, ScreenPoint corner) {
  copyToDib(dib, corner.x, corner.y, std::int64_t{corner.x} + dib.DibWidth, std::int64_t{corner.y} + dib.DibHeight);
  return PixelBuffer{dib.DibMemory, dib.DibWidth, dib.DibHeight, dib.DibBytesPerLine, dib.DibPadding};
}

}  // namespace

ScreenCapture::ScreenCapture(const DibRecord& dibAim, ScreenPoint gunLoc, const DibRecord& dibRadar,
                             ScreenPoint radarLoc)
    : dibAim_(dibAim), dibRadar_(dibRadar), gunLoc_(gunLoc), radarLoc_(radarLoc) {}

PixelBuffer ScreenCapture::CaptureAimSquare() { return Capture(dibAim_, gunLoc_); }

PixelBuffer ScreenCapture::CaptureRadar() { return Capture(dibRadar_, radarLoc_); }

}  // namespace skarnel
