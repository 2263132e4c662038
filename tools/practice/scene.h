#pragma once

// The practice arena's game: a gun sight and a radar in Skarnel's colours, animated by a fixed
// script and by the keys the vehicle receives. Portable C++, no Windows header: the window, the
// keyboard hook and the files are the program's.

#include <cstdint>
#include <vector>

#include "colors.h"

namespace practice {

// Where the arena lies on the screen and where its two pictures are, in window pixels.
inline constexpr int kWindowLeft = 600, kWindowTop = 120;
inline constexpr int kWidth = 520, kHeight = 280;
inline constexpr int kAimCentreX = 146, kAimCentreY = 126;
inline constexpr int kRadarCentreX = 402, kRadarCentreY = 126;
// Skarnel's two captures around those centres (integer centres): corner and size.
inline constexpr int kAimLeft = kAimCentreX - 18, kAimTop = kAimCentreY - 25, kAimWidth = 35, kAimHeight = 50;
inline constexpr int kRadarLeft = kRadarCentreX - 35, kRadarTop = kRadarCentreY - 35, kRadarSize = 70;
// The sight panel around the aim square, and the key strip under both panels.
inline constexpr int kSightLeft = 16, kSightTop = 36, kSightWidth = 260, kSightHeight = 180;
inline constexpr int kStripTop = 232;

// Blue, green, red, as the pixels lie in memory; the colours Skarnel reacts to are its own.
using Colour = skarnel::ColorTriple;

// A 24-bit picture of the whole window, rows top first (kWidth * 3 is a multiple of 4).
struct Picture {
  std::uint8_t* pixels = nullptr;
  static constexpr int kRowBytes = kWidth * 3;

  void Set(int x, int y, Colour colour) const;
  Colour Get(int x, int y) const;
  void Fill(int left, int top, int width, int height, Colour colour) const;
};

struct Keys {
  bool up = false, down = false, left = false, right = false, fire = false;
};

struct Vec {
  double x = 0, y = 0;
};

// What the arena shows at one moment, for the scene log and the report.
struct Sample {
  double seconds = 0;
  Vec position;
  double headingDegrees = 0;  // clockwise from the world's north
  Keys keys;                  // as the scene applied them
  bool targetInAim = false;   // a target colour inside Skarnel's aim capture
  bool powerUpInAim = false;
  bool wallInZone = false;  // white in the radar pixels Skarnel checks for a wall
  int contacts = 0;         // contacts shown on the radar
  double nearestDistance = -1;  // radar pixels from the own vehicle; -1 without contacts
  double nearestBearing = 0;    // degrees, positive to the right of ahead
  double wallDistance = -1;     // from the own vehicle to the nearest wall; -1 without one
};

class Scene {
 public:
  static constexpr double kStepSeconds = 0.005;
  static constexpr double kLengthSeconds = 20.0;
  static constexpr double kPhotoSeconds = 16.95;  // when the screenshot shows the most
  // Vehicle: forward and reverse speed in radar pixels a second, turn rate in degrees a second.
  static constexpr double kForwardSpeed = 4.0, kReverseSpeed = 12.0, kTurnRate = 100.0;

  Scene();

  // One fixed step with the keys held during it.
  void Step(const Keys& keys);
  double seconds() const { return static_cast<double>(steps_) * kStepSeconds; }
  bool Over() const { return seconds() >= kLengthSeconds - 1e-9; }

  // Draws the panels, the sight's targets, the radar and the key strip (without text).
  void Render(const Picture& picture) const;
  // The end picture: empty panels, nothing Skarnel reacts to.
  static void RenderEmpty(const Picture& picture);
  // The sample of the current state, with the flags read from the picture just rendered.
  Sample Describe(const Picture& picture) const;

 private:
  // A scripted contact or wall once it has appeared, in world pixels.
  struct Contact {
    bool live = false;
    Vec world, velocity;
  };
  struct Wall {
    bool live = false;
    Vec a, b;
  };

  Vec Forward() const;
  Vec Right() const;
  Vec WorldOf(Vec aheadRight) const;
  Vec RadarOf(Vec world) const;  // offset from the own vehicle: x right, y down (behind)
  void DrawSight(const Picture& picture) const;
  void DrawRadar(const Picture& picture) const;
  void DrawStrip(const Picture& picture) const;

  long steps_ = 0;
  Vec position_;
  double heading_ = 0;  // radians, clockwise from north
  Keys keys_;
  std::vector<Contact> contacts_;
  std::vector<Wall> walls_;
};

// The key strip's boxes, for the program's labels: left edge of box i and its width.
inline constexpr int kKeyBoxLeft = 16, kKeyBoxWidth = 70, kKeyBoxGap = 8, kKeyBoxHeight = 26;
inline constexpr const char* kKeyNames[5] = {"UP", "DOWN", "LEFT", "RIGHT", "FIRE"};

}  // namespace practice
