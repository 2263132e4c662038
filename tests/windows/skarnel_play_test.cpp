// Skarnel playing the test arena: scripted pictures at known screen places, and the key events
// that reach the system in return.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/arena.h"
#include "support/key_recorder.h"
#include "support/skarnel_session.h"

namespace {

constexpr Arena::Colour kBlack{0, 0, 0};
constexpr Arena::Colour kTarget{0, 255, 0};
constexpr Arena::Colour kTargetAlt{51, 255, 153};
constexpr Arena::Colour kPowerUp{255, 153, 153};
constexpr Arena::Colour kWall{255, 255, 255};

constexpr DWORD kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// The calibration that points Skarnel at the arena: aim square centre (760, 160), radar centre
// (860, 300). The captures' top-left pixels are then (742, 135) and (825, 265).
constexpr const char* kArenaCentres = "--manual 760,160,860,300";
constexpr int kAimLeft = 742, kAimTop = 135, kRadarLeft = 825, kRadarTop = 265;

// A key transition as the tests write them: {key, up}.
struct Key {
  DWORD key;
  bool up;
  friend bool operator==(const Key&, const Key&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Key& k) {
    return out << k.key << (k.up ? " up" : " down");
  }
};

std::vector<Key> Keys(const std::vector<KeyEvent>& events) {
  std::vector<Key> keys;
  for (const KeyEvent& event : events) keys.push_back({event.vkCode, event.up});
  return keys;
}

class SkarnelPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { StartCase(); }

  // A clean slate: a new console, a black arena, no events, no run.
  void StartCase() {
    skarnel_.reset();
    TheConsole().Renew();
    arena_.Clear();
    keys_.Clear();
    workspace_ = std::make_unique<Workspace>("play");
    workspace_->InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
  }

  void AimPixel(int x, int y, Arena::Colour colour) { arena_.Set(kAimLeft + x, kAimTop + y, colour); }
  void RadarPixel(int x, int y, Arena::Colour colour) { arena_.Set(kRadarLeft + x, kRadarTop + y, colour); }

  // Shows the arena's picture, starts Skarnel on it and waits until it plays: the forward key is
  // down. The events from then on are the test's.
  void Play(const std::string& arguments = kArenaCentres) {
    ASSERT_TRUE(arena_.Show());
    skarnel_ = std::make_unique<SkarnelProcess>(*workspace_, TheConsole(), arguments);
    ASSERT_TRUE(TheConsole().WaitForScreen("Please click", 10000)) << TheConsole().Screen();
    ASSERT_TRUE(arena_.TakeFocus());
    const auto forward = keys_.WaitFor(1, 10000);
    ASSERT_FALSE(forward.empty());
    ASSERT_EQ(Keys(forward)[0], (Key{kUp, false}));
  }

  // The events after the forward key went down, once there are at least `count` of them.
  std::vector<KeyEvent> WaitForEvents(std::size_t count, DWORD timeoutMs = 5000) {
    auto events = keys_.WaitFor(count + 1, timeoutMs);
    events.erase(events.begin());
    return events;
  }

  // Types q and returns the events of the whole play, which must end with the forward key up.
  std::vector<KeyEvent> Stop() {
    TheConsole().Type('q');
    EXPECT_EQ(skarnel_->WaitForExit(5000), 0u);
    auto events = keys_.Events();
    events.erase(events.begin());
    EXPECT_FALSE(events.empty());
    if (!events.empty()) {
      EXPECT_EQ(Keys({events.back()})[0], (Key{kUp, true}));
      events.pop_back();
    }
    return events;
  }

  // Whether the events repeat the pattern from the start (a cut-off repetition at the end allowed).
  static void ExpectRepeats(const std::vector<Key>& keys, const std::vector<Key>& pattern, std::size_t atLeast) {
    ASSERT_GE(keys.size(), atLeast * pattern.size());
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(keys[i], pattern[i % pattern.size()]) << "event " << i;
  }

  Arena arena_;
  KeyRecorder keys_;
  std::unique_ptr<Workspace> workspace_;
  std::unique_ptr<SkarnelProcess> skarnel_;
};

TEST_F(SkarnelPlayTest, ATargetColourInTheAimSquareFiresSixtyMillisecondShots) {
  for (const Arena::Colour colour : {kTarget, kTargetAlt}) {
    SCOPED_TRACE(static_cast<int>(colour[0]));
    StartCase();
    AimPixel(34, 49, colour);  // the last pixel of the walk
    Play();
    WaitForEvents(6);
    const auto events = Stop();
    ExpectRepeats(Keys(events), {{kSpace, false}, {kSpace, true}}, 3);
    for (std::size_t i = 0; i + 1 < events.size(); i += 2) {
      EXPECT_GE(events[i + 1].milliseconds - events[i].milliseconds, 59.0);  // a clock tick of rounding
    }
  }
}

TEST_F(SkarnelPlayTest, NearMissColoursAndPixelsOutsideTheCapturesCauseNothing) {
  AimPixel(0, 0, {0, 254, 0});
  AimPixel(1, 0, {153, 255, 51});  // the second target colour with blue and red swapped
  AimPixel(35, 0, kTarget);        // one column right of the aim square
  RadarPixel(36, 34, {254, 255, 255});
  RadarPixel(35, 36, kWall);  // behind the own vehicle
  arena_.Set(kAimLeft, kAimTop - 1, kPowerUp);
  Play();
  Sleep(500);
  EXPECT_EQ(Keys(Stop()), std::vector<Key>{});
}

TEST_F(SkarnelPlayTest, TheNearestContactDecidesTheTurnKeyEveryFrame) {
  struct Case {
    const char* name;
    int x, y;
    std::vector<Key> pattern;
  };
  const Case cases[] = {
      {"right", 40, 20, {{kLeft, true}, {kRight, false}}},
      {"ahead", 35, 20, {{kRight, true}, {kLeft, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    RadarPixel(c.x, c.y, kTarget);
    RadarPixel(5, 65, kTarget);  // farther away on the other side
    Play();
    WaitForEvents(6);
    // At the end only the forward key goes up: the turn key stays down.
    ExpectRepeats(Keys(Stop()), c.pattern, 3);
  }
}

TEST_F(SkarnelPlayTest, AWallAheadOnTheRightBacksAwayAndTurnsLeft) {
  RadarPixel(36, 34, kWall);
  Play();
  const auto events = WaitForEvents(10, 10000);
  ASSERT_GE(events.size(), 10u);
  const std::vector<Key> manoeuvre = {{kUp, true},     {kRight, true}, {kLeft, true}, {kDown, false}, {kDown, true},
                                      {kLeft, false},  {kLeft, true},  {kUp, false}};
  const std::vector<Key> keys = Keys(events);
  EXPECT_EQ(std::vector<Key>(keys.begin(), keys.begin() + 8), manoeuvre);
  const double reverse = events[4].milliseconds - events[3].milliseconds;
  const double turn = events[6].milliseconds - events[5].milliseconds;
  EXPECT_GE(reverse, 199.0);
  EXPECT_LT(reverse, 300.0);
  EXPECT_GE(turn, 449.0);
  EXPECT_LT(turn, 550.0);
  ExpectRepeats(Keys(Stop()), manoeuvre, 1);  // the wall stays: one manoeuvre a frame
}

TEST_F(SkarnelPlayTest, APowerUpInViewReleasesTheTurnKeysAndStopsSteering) {
  AimPixel(10, 3, kPowerUp);
  RadarPixel(40, 20, kTarget);
  Play();
  WaitForEvents(6);
  ExpectRepeats(Keys(Stop()), {{kRight, true}, {kLeft, true}}, 3);
}

TEST_F(SkarnelPlayTest, AFractionalCentreCapturesTheRectangleItsFlooredCornerGives) {
  // Aim square centre (760.5, 160.5): its top-left pixel is (743, 135).
  arena_.Set(742, 135, kTarget);
  arena_.Set(743, 134, kTarget);
  Play("--manual 760.5,160.5,860,300");
  Sleep(500);
  EXPECT_TRUE(WaitForEvents(0).empty());
  arena_.Set(743, 135, kTarget);
  ASSERT_TRUE(arena_.Show());
  ASSERT_GE(WaitForEvents(2).size(), 2u);
  ExpectRepeats(Keys(Stop()), {{kSpace, false}, {kSpace, true}}, 1);
}

}  // namespace
