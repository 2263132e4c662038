#pragma once

#include <cstdint>

#include "calibration_record.h"
#include "capture_geometry.h"
#include "dib.h"

namespace skarnel {

// A screen position that may carry a fraction (a centre given on the command line).
struct ScreenCentre {
  double x = 0;
  double y = 0;
};

// The power-up sighting of the current frame and the hold counter: steering pauses while TTL is 0
// or more. TTL only ever counts down between sightings, so 64 bits never wrap.
struct PowerUpRecord {
  std::int32_t POWER = 0;
  std::int64_t TTL = -1;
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
