#pragma once

namespace skarnel {

// The screen centres of the aim square and of the radar, in desktop pixels. Whole numbers after a
// mouse calibration; the command line and a hand-written ".gameInfo" may give any number.
struct CalibrationRecord {
  double aimX = 0;
  double aimY = 0;
  double radarX = 0;
  double radarY = 0;

  friend bool operator==(const CalibrationRecord&, const CalibrationRecord&) = default;
};

}  // namespace skarnel
