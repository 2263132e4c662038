#pragma once

// What a practice run shows, counted from the key events the arena recorded and the scene it
// drew. Portable C++.

#include <string>
#include <vector>

#include "key_codes.h"
#include "scene.h"

namespace practice {

struct KeyEvent {
  double ms;  // from the start of the script (the first forward key press)
  int vk;  // skarnel::UP, DOWN, LEFT, RIGHT or SPACEBAR
  bool up;
};

// A stretch of time, in seconds of the script.
struct Span {
  double from, to;
};

struct TurnCount {
  int presses = 0;   // key downs while the key was up
  double held = 0;   // seconds, from each press to its release (or the end of the run)
  int inManoeuvres = 0;  // of the presses, those that a going-around made
};

struct Manoeuvre {
  double at;         // the reverse key's press, seconds
  double reverseMs;  // reverse key held
  double turnMs;     // turn key held after it
  bool turnedLeft;
};

struct PowerUpPassage {
  Span shown;           // in the aim square
  bool steeringStopped;  // both turn keys released and neither pressed while it was shown
  double steeringBack;   // when a turn key next went down to steer (seconds), or -1
  int contactsAfter;     // contacts on the radar as it left the aim square
};

struct RunReport {
  double runSeconds = 0;  // first forward press to the last key event
  std::size_t events = 0;
  int shots = 0;
  double targetSeconds = 0;  // how long a target was in the aim square
  TurnCount left, right;
  double steeringRate = 0;  // turn-key downs a second while a contact was on the radar: one a frame
  std::vector<Manoeuvre> manoeuvres;
  std::vector<PowerUpPassage> powerUps;
  bool endContact = false;  // a contact on the radar at the end of the script
  double endBearing = 0, endDistance = 0;
  bool endFacing = false;  // its bearing within kFacingDegrees of ahead
  static constexpr double kFacingDegrees = 10.0;

  int PowerUpHolds() const;
  std::string Text(bool arenaFocused) const;
};

RunReport Analyse(const std::vector<KeyEvent>& events, const std::vector<Sample>& samples);

// The timeline's bars: one line "row from to" a bar, seconds. Rows 1 to 5 are the keys held (UP,
// DOWN, LEFT, RIGHT, SPACE); rows 7 to 9 what the arena showed (a target in the aim square, a
// power-up in it, a wall in the radar pixels Skarnel checks).
std::string TimelineBars(const std::vector<KeyEvent>& events, const std::vector<Sample>& samples);

}  // namespace practice
