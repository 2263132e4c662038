#pragma once

#include <cstdint>

#include "calibration_record.h"
#include "capture_geometry.h"
#include "dib.h"
#include "power_up.h"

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
  PowerUpRecord PowerUpInfo;
  ScreenPoint radar_size = kRadarSize;
  ScreenPoint aim = kAimSize;
  DibRecord dibAim;
  DibRecord dibRadar;
};

}  // namespace skarnel
