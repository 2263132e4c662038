/*
 * Plays a scripted scene in fixed time steps and paints it pixel by pixel. Step takes the held
 * keys and advances the radar's contacts and walls, then the vehicle; Render paints the whole
 * picture anew from that state. Describe reads its aim-square and wall-zone flags back from the
 * painted pixels, but works out contacts and distances from the world state, so it needs a picture
 * rendered after the latest Step. The sight's crossings depend on time alone, whereas radar
 * entries are placed relative to the vehicle at the moment they appear.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace practice {

using skarnel::POWERUP_COLOR;
using skarnel::TARGET_COLOR;
using skarnel::TARGET_COLOR_ALT;
using skarnel::WALL_COLOR;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadarRange = 32.0;  // contacts beyond this are off the radar
constexpr double kWallHalfWidth = 1.0;

// Colours are in the order blue, green, red, as a 24-bit DIB stores them: {0, 220, 255} is full
// red with strong green, hence yellow.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kFrame{70, 70, 70};
constexpr Colour kSightLines{45, 45, 45};
constexpr Colour kBrackets{120, 120, 120};
constexpr Colour kRadarRing{0, 120, 0};
constexpr Colour kRadarGrid{0, 55, 0};
constexpr Colour kOwnVehicle{0, 220, 255};  // yellow
constexpr Colour kKeyLit{0, 170, 255};      // amber
constexpr Colour kKeyDark{50, 50, 50};

// Something crossing the sight: a box whose centre moves from (x0, y) to (x1, y).
struct Crossing {
  // In seconds; the box is shown from start up to, but not including, end.
  double start, end;
  int x0, x1, y;
  bool powerUp;
  Colour colour;
};

constexpr int kSightRight = kSightLeft + kSightWidth, kSightBottom = kSightTop + kSightHeight;

// The script of the sight: three targets and two power-ups crossing it, in window pixels.
constexpr Crossing kCrossings[] = {
    {1.5, 4.5, kSightLeft - 10, kSightRight + 10, kAimCentreY + 6, false, TARGET_COLOR},
    {6.5, 9.0, kSightRight + 10, kSightLeft - 10, kAimCentreY - 12, false, TARGET_COLOR_ALT},
    {9.0, 11.0, kSightLeft - 10, kSightRight + 10, kAimCentreY - 4, true, POWERUP_COLOR},
    {15.5, 18.5, kSightLeft - 10, kSightRight + 10, kAimCentreY + 14, false, TARGET_COLOR},
    {15.8, 20.0, kSightRight + 10, kSightLeft - 10, kAimCentreY - 16, true, POWERUP_COLOR},
};

// The radar's script. Contacts and walls appear at a place relative to the vehicle (ahead, right)
// and then stay or move in the world, so that the picture is the same whatever way the vehicle
// came. Velocities are pixels a second in the vehicle's frame of that moment.
struct ContactScript {
  double appear, vanish;
  // x counts ahead and y to the right, so {-9, -11} is 9 pixels behind and 11 to the left.
  Vec offset, velocity;
};
constexpr ContactScript kContacts[] = {
    {0.0, 6.5, {18, 15}, {2, 2.5}},      // ahead on the right, drifting away to the right
    {5.5, 10.0, {-9, -11}, {-3, 1.5}},   // behind on the left and nearer: the vehicle turns round
    {15.0, 99.0, {14, 12}, {1, 5}},      // ahead on the right again, past the wall, crossing
};
struct WallScript {
  double appear, vanish;
  Vec from, to;
};
// A long wall across the way, its left end nearer, while the radar shows no contact.
constexpr WallScript kWalls[] = {{11.0, 99.0, {5, -20}, {7, 20}}};

constexpr int kTargetWidth = 14, kTargetHeight = 10, kPowerUpRadius = 6;

double Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Distance from p to the nearest point of the segment a-b. Clamping the projection makes an end
// point the nearest one when p lies past it. a and b must differ, as their squared distance is the
// divisor. From (0, 0) to the wall (5, -20)-(7, 20), along is 790 / 1604, about 0.49, and the
// distance about 5.99.
double SegmentDistance(Vec p, Vec a, Vec b) {
  const Vec ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
  const double along = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
  return Length({ap.x - along * ab.x, ap.y - along * ab.y});
}

}  // namespace

// Pixels outside the picture are dropped, so shapes may run over its edge.
void Picture::Set(int x, int y, Colour colour) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * kRowBytes + 3 * x;
  p[0] = colour[0];
  p[1] = colour[1];
  p[2] = colour[2];
}

// Unlike Set this has no bounds check: the caller must keep x and y inside the picture.
Colour Picture::Get(int x, int y) const {
  const std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * kRowBytes + 3 * x;
  return {p[0], p[1], p[2]};
}

void Picture::Fill(int left, int top, int width, int height, Colour colour) const {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) Set(x, y, colour);
  }
}

// One entry for each script line, in the same order: Step pairs them by index.
Scene::Scene() : contacts_(std::size(kContacts)), walls_(std::size(kWalls)) {}

// The world's y grows downwards. Heading 0 points up, (0, -1), and a growing heading turns
// clockwise: at 90 degrees Forward is (1, 0) and Right is (0, 1).
Vec Scene::Forward() const { return {std::sin(heading_), -std::cos(heading_)}; }
Vec Scene::Right() const { return {std::cos(heading_), std::sin(heading_)}; }

// At heading 0, a place 18 ahead and 15 to the right is the vehicle's position plus (15, -18).
Vec Scene::WorldOf(Vec aheadRight) const {
  const Vec f = Forward(), r = Right();
  return {position_.x + f.x * aheadRight.x + r.x * aheadRight.y, position_.y + f.y * aheadRight.x + r.y * aheadRight.y};
}

// Undoes WorldOf, but answers in radar axes: x to the right and y downwards, so anything ahead has
// a negative y. Forward and Right are perpendicular unit vectors, so two dot products are enough.
Vec Scene::RadarOf(Vec world) const {
  const Vec rel{world.x - position_.x, world.y - position_.y};
  const Vec f = Forward(), r = Right();
  return {rel.x * r.x + rel.y * r.y, -(rel.x * f.x + rel.y * f.y)};
}

void Scene::Step(const Keys& keys) {
  keys_ = keys;
  const double t = seconds();
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    Contact& c = contacts_[i];
    const ContactScript& script = kContacts[i];
    // Placement uses the position and heading from before this step's movement, which comes
    // further down.
    if (!c.live && t >= script.appear && t < script.vanish) {
      c.live = true;
      c.world = WorldOf(script.offset);
      const Vec f = Forward(), r = Right();
      // The velocity is turned into world axes once, so later turns of the vehicle do not bend the
      // contact's course.
      c.velocity = {f.x * script.velocity.x + r.x * script.velocity.y, f.y * script.velocity.x + r.y * script.velocity.y};
    }
    if (t >= script.vanish) c.live = false;
    if (c.live) {
      c.world.x += c.velocity.x * kStepSeconds;
      c.world.y += c.velocity.y * kStepSeconds;
    }
  }
  for (std::size_t i = 0; i < walls_.size(); ++i) {
    Wall& w = walls_[i];
    if (!w.live && t >= kWalls[i].appear && t < kWalls[i].vanish) {
      w.live = true;
      w.a = WorldOf(kWalls[i].from);
      w.b = WorldOf(kWalls[i].to);
    }
    if (t >= kWalls[i].vanish) w.live = false;
  }
  // Left and right held together cancel out.
  const int turn = (keys.right ? 1 : 0) - (keys.left ? 1 : 0);
  heading_ += turn * kTurnRate * kPi / 180.0 * kStepSeconds;
  const double speed = (keys.up ? kForwardSpeed : 0.0) - (keys.down ? kReverseSpeed : 0.0);
  // Taken after the turn, so the vehicle moves along its new heading.
  const Vec f = Forward();
  position_.x += f.x * speed * kStepSeconds;
  position_.y += f.y * speed * kStepSeconds;
  ++steps_;
}

void Scene::RenderEmpty(const Picture& picture) {
  picture.Fill(0, 0, kWidth, kHeight, kBlack);
  // kSightRight and kSightBottom are the first column and row past the sight, so the frame
  // surrounds it without covering any of its pixels.
  for (int x = kSightLeft - 1; x <= kSightRight; ++x) {
    picture.Set(x, kSightTop - 1, kFrame);
    picture.Set(x, kSightBottom, kFrame);
  }
  for (int y = kSightTop - 1; y <= kSightBottom; ++y) {
    picture.Set(kSightLeft - 1, y, kFrame);
    picture.Set(kSightRight, y, kFrame);
  }
  // Brackets just outside the aim square's corners.
  const int l = kAimLeft - 2, t = kAimTop - 2, r = kAimLeft + kAimWidth + 1, b = kAimTop + kAimHeight + 1;
  // Each corner gets two arms of six pixels that share the corner pixel. One blank pixel separates
  // them from the aim square.
  for (int i = 0; i < 6; ++i) {
    picture.Set(l + i, t, kBrackets), picture.Set(l, t + i, kBrackets);
    picture.Set(r - i, t, kBrackets), picture.Set(r, t + i, kBrackets);
    picture.Set(l + i, b, kBrackets), picture.Set(l, b - i, kBrackets);
    picture.Set(r - i, b, kBrackets), picture.Set(r, b - i, kBrackets);
  }
  // The radar's ring and grid.
  for (int y = 0; y < kRadarSize; ++y) {
    for (int x = 0; x < kRadarSize; ++x) {
      // (35, 35) is the radar's centre, the same point the vehicle and contacts are drawn from.
      const double d = std::hypot(x - 35, y - 35);
      const int sx = kRadarLeft + x, sy = kRadarTop + y;
      if (std::abs(d - 34.0) < 0.5) {
        picture.Set(sx, sy, kRadarRing);
      } else if (d < 34 && (x == 35 || y == 35 || std::abs(d - 17.0) < 0.5)) {
        picture.Set(sx, sy, kRadarGrid);
      }
    }
  }
}

void Scene::DrawSight(const Picture& picture) const {
  // Every second pixel gives dotted lines. They are drawn first so that the crossing boxes cover
  // them.
  for (int x = kSightLeft; x < kSightRight; x += 2) picture.Set(x, kAimCentreY, kSightLines);
  for (int y = kSightTop; y < kSightBottom; y += 2) picture.Set(kAimCentreX, y, kSightLines);
  const double t = seconds();
  for (const Crossing& c : kCrossings) {
    if (t < c.start || t >= c.end) continue;
    const double along = (t - c.start) / (c.end - c.start);
    // Halfway through its time, at t = 3.0 for the first crossing, the centre is midway between x0
    // and x1.
    const int cx = static_cast<int>(std::lround(c.x0 + (c.x1 - c.x0) * along));
    for (int y = c.y - kTargetHeight; y <= c.y + kTargetHeight; ++y) {
      for (int x = cx - kTargetWidth; x <= cx + kTargetWidth; ++x) {
        // Crossings begin and end with their centre 10 pixels outside the sight; Set would only
        // clip them at the picture's edge.
        if (x < kSightLeft || x >= kSightRight || y < kSightTop || y >= kSightBottom) continue;
        const int dx = std::abs(x - cx), dy = std::abs(y - c.y);
        // A power-up is a diamond 13 pixels across; a target is a box 13 wide and 9 high, as dx
        // stops at 6 and dy at 4.
        const bool inside = c.powerUp ? dx + dy <= kPowerUpRadius : 2 * dx < kTargetWidth && 2 * dy < kTargetHeight;
        if (inside) picture.Set(x, y, c.colour);
      }
    }
  }
}

void Scene::DrawRadar(const Picture& picture) const {
  // The own vehicle, under anything the radar shows on it.
  static constexpr int kArrow[][2] = {{0, -2}, {0, -1}, {-1, 0}, {0, 0}, {1, 0}, {-2, 1}, {-1, 1}, {1, 1}, {2, 1}};
  for (const auto& p : kArrow) picture.Set(kRadarLeft + 35 + p[0], kRadarTop + 35 + p[1], kOwnVehicle);
  for (const Wall& w : walls_) {
    if (!w.live) continue;
    for (int y = 0; y < kRadarSize; ++y) {
      for (int x = 0; x < kRadarSize; ++x) {
        // Walls reach 33 pixels from the centre, just inside the ring, which starts beyond 33.5.
        if (std::hypot(x - 35, y - 35) > kRadarRange + 1) continue;
        const Vec f = Forward(), r = Right();
        const double dx = x - 35, ahead = 35 - y;
        // Takes the radar pixel back into the world, the reverse of RadarOf, and tests it against
        // the wall. Testing each pixel leaves no gaps at any heading.
        const Vec p{position_.x + r.x * dx + f.x * ahead, position_.y + r.y * dx + f.y * ahead};
        if (SegmentDistance(p, w.a, w.b) <= kWallHalfWidth) picture.Set(kRadarLeft + x, kRadarTop + y, WALL_COLOR);
      }
    }
  }
  // A contact is a plus of five pixels: its top pixel, the first one Skarnel meets, lies on its
  // column.
  for (const Contact& c : contacts_) {
    if (!c.live) continue;
    const Vec at = RadarOf(c.world);
    // Describe applies the same limit, so it counts the contacts that are drawn here.
    if (Length(at) > kRadarRange) continue;
    // A contact 18 ahead and 15 to the right is at (15, -18), which makes its centre pixel (50,
    // 17).
    const int x = 35 + static_cast<int>(std::lround(at.x)), y = 35 + static_cast<int>(std::lround(at.y));
    static constexpr int kPlus[][2] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    for (const auto& p : kPlus) picture.Set(kRadarLeft + x + p[0], kRadarTop + y + p[1], TARGET_COLOR);
  }
}

void Scene::DrawStrip(const Picture& picture) const {
  const bool held[5] = {keys_.up, keys_.down, keys_.left, keys_.right, keys_.fire};
  for (int i = 0; i < 5; ++i) {
    picture.Fill(kKeyBoxLeft + i * (kKeyBoxWidth + kKeyBoxGap), kStripTop, kKeyBoxWidth, kKeyBoxHeight,
                 held[i] ? kKeyLit : kKeyDark);
  }
}

void Scene::Render(const Picture& picture) const {
  // Clears the whole picture first, so nothing of the previous frame remains.
  RenderEmpty(picture);
  DrawSight(picture);
  DrawRadar(picture);
  DrawStrip(picture);
}

Sample Scene::Describe(const Picture& picture) const {
  Sample s;
  s.seconds = seconds();
  s.position = position_;
  // Not brought back into one circle: a full turn to the right adds 360.
  s.headingDegrees = heading_ * 180.0 / kPi;
  s.keys = keys_;
  for (int y = kAimTop; y < kAimTop + kAimHeight; ++y) {
    for (int x = kAimLeft; x < kAimLeft + kAimWidth; ++x) {
      const Colour c = picture.Get(x, y);
      // A single pixel of the colour is enough, so a box counts as soon as its edge enters the aim
      // square.
      s.targetInAim = s.targetInAim || c == TARGET_COLOR || c == TARGET_COLOR_ALT;
      s.powerUpInAim = s.powerUpInAim || c == POWERUP_COLOR;
    }
  }
  // Six pixels at the vehicle's own place. Walls are painted over its arrow, so the arrow does not
  // hide them here.
  for (int y = 34; y <= 35; ++y) {
    for (int x = 34; x <= 36; ++x) {
      s.wallInZone = s.wallInZone || picture.Get(kRadarLeft + x, kRadarTop + y) == WALL_COLOR;
    }
  }
  for (const Contact& c : contacts_) {
    if (!c.live) continue;
    const Vec at = RadarOf(c.world);
    const double d = Length(at);
    if (d > kRadarRange) continue;
    ++s.contacts;
    // A negative distance means none found yet; of two equally near contacts the first is kept.
    if (s.nearestDistance < 0 || d < s.nearestDistance) {
      s.nearestDistance = d;
      // Zero is straight ahead and positive is to the right: (15, -18) gives about 39.8 degrees.
      s.nearestBearing = std::atan2(at.x, -at.y) * 180.0 / kPi;
    }
  }
  for (const Wall& w : walls_) {
    if (!w.live) continue;
    const double d = SegmentDistance(position_, w.a, w.b);
    // Live walls count at any distance, even beyond the radar's range.
    if (s.wallDistance < 0 || d < s.wallDistance) s.wallDistance = d;
  }
  return s;
}

}  // namespace practice
