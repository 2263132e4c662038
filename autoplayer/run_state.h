#pragma once

#include "calibration_record.h"
#include "capture_geometry.h"
#include "dib.h"
#include "frame_state.h"

namespace skarnel {

// A screen position that may carry a fraction (a centre given on the command line).
struct ScreenCentre {
  double x = 0;
  double y = 0;
};

// What the run keeps from its start-up to its end.
struct RunState {
  CalibrationRecord vals;
  ScreenCentre gunOffsetPos;    // the aim square's centre
  ScreenCentre radarOffsetPos;  // the radar's centre
  Point radar_size = kRadarSize;
  Point aim = kAimSize;
  // The captures' top-left screen pixels. The centres never change, so neither do they.
  Point gunLoc;
  Point radarLoc;
  DibRecord dibAim;
  DibRecord dibRadar;
  FrameState frame;  // the power-up hold and the state each frame sets afresh
};

}  // namespace skarnel
