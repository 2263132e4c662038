// Skarnel playing the test arena: scripted pictures at known screen places, and the key events
// that reach the system in return.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

// Keeps this process alive when a test sends Ctrl+C to the console it shares with Skarnel.
BOOL WINAPI SurviveCtrlC(DWORD) { return TRUE; }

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

  // Types q and returns the events of the whole play; the run must end with code 0 and the
  // release of the keys it held.
  std::vector<KeyEvent> Stop() {
    TheConsole().Type('q');
    EXPECT_EQ(skarnel_->WaitForExit(5000), 0u);
    return WithoutTheRelease(keys_.Events());
  }

  // The events of a whole run (forward down first) less the release at its end, which must let go
  // of forward and then of the turn key the play left down, if any, and of nothing else.
  static std::vector<KeyEvent> WithoutTheRelease(std::vector<KeyEvent> events) {
    EXPECT_FALSE(events.empty());
    if (events.empty()) return events;
    events.erase(events.begin());
    const std::vector<Key> keys = Keys(events);
    const auto isTurnKey = [](const Key& k) { return k.key == kLeft || k.key == kRight; };
    const std::size_t released =
        keys.size() >= 2 && keys.back().up && isTurnKey(keys.back()) && keys[keys.size() - 2] == Key{kUp, true} ? 2 : 1;
    EXPECT_GE(keys.size(), released);
    if (keys.size() < released) return {};
    bool leftDown = false, rightDown = false;
    for (std::size_t i = 0; i + released < keys.size(); ++i) {
      if (keys[i].key == kLeft) leftDown = !keys[i].up;
      if (keys[i].key == kRight) rightDown = !keys[i].up;
    }
    std::vector<Key> release{{kUp, true}};
    if (leftDown) release.push_back({kLeft, true});
    if (rightDown) release.push_back({kRight, true});
    EXPECT_EQ(std::vector<Key>(keys.end() - static_cast<std::ptrdiff_t>(released), keys.end()), release);
    events.resize(events.size() - released);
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
    // At the end forward goes up, then the turn key that was held.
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

// The user has not clicked into the game when play begins, so Skarnel's own console has the
// focus and the forward key Skarnel presses lands there, as a key press without a character.
// The frames must run on: once the game has the focus, Skarnel fires at what it shows.
TEST_F(SkarnelPlayTest, KeysThatLandInItsOwnConsoleLeaveTheFramesRunning) {
  ASSERT_TRUE(arena_.Show());
  ASSERT_EQ(GetForegroundWindow(), TheConsole().Window());
  skarnel_ = std::make_unique<SkarnelProcess>(*workspace_, TheConsole(), kArenaCentres);
  ASSERT_TRUE(TheConsole().WaitForScreen("Game starting now!", 10000)) << TheConsole().Screen();
  ASSERT_EQ(Keys(keys_.WaitFor(1, 5000)), std::vector<Key>{(Key{kUp, false})});
  Sleep(300);
  EXPECT_EQ(GetForegroundWindow(), TheConsole().Window());
  ASSERT_TRUE(arena_.TakeFocus());
  AimPixel(34, 49, kTarget);
  ASSERT_TRUE(arena_.Show());
  EXPECT_GE(WaitForEvents(2, 3000).size(), 2u);
  ExpectRepeats(Keys(Stop()), {{kSpace, false}, {kSpace, true}}, 1);
}

TEST_F(SkarnelPlayTest, KeysWithoutACharacterTypedInTheConsoleLeaveTheFramesRunning) {
  RadarPixel(40, 20, kTarget);
  Play();
  WaitForEvents(2);
  TheConsole().Send(0, VK_SHIFT, true);
  TheConsole().Send(0, VK_LEFT, true);
  TheConsole().Send('x', 'X', false);  // the release of a character key whose press went elsewhere
  Sleep(100);
  const std::size_t before = keys_.Events().size();
  EXPECT_GE(keys_.WaitFor(before + 10, 3000).size(), before + 10);  // five more frames at least
  ExpectRepeats(Keys(Stop()), {{kLeft, true}, {kRight, false}}, 5);
}

// Ctrl+C ends Skarnel through the system's default handling, but only after it has let go of
// forward and of the turn key it holds. Closing the console window, Ctrl+Break, logoff and
// shutdown take the same path on Windows; Wine 8 delivers none of them to a program (a closed
// console's programs are ended outright), so Ctrl+C stands for them all here.
TEST_F(SkarnelPlayTest, CtrlCReleasesTheHeldKeysFirst) {
  // Processes started from here inherit whether Ctrl+C is ignored: Skarnel must see it, and this
  // process must live on.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(SurviveCtrlC, TRUE);
  RadarPixel(5, 20, kTarget);  // on the left: the left turn key is held
  Play();
  WaitForEvents(4);
  const double typed = KeyRecorder::NowMilliseconds();
  TheConsole().Type(3, 'C', LEFT_CTRL_PRESSED);
  EXPECT_EQ(skarnel_->WaitForExit(5000), 0u);  // the code Wine's default handling ends with
  SetConsoleCtrlHandler(SurviveCtrlC, FALSE);
  SetConsoleCtrlHandler(nullptr, TRUE);

  const std::vector<KeyEvent> events = keys_.Events();
  ExpectRepeats(Keys(WithoutTheRelease(events)), {{kRight, true}, {kLeft, false}}, 2);
  ASSERT_GE(events.size(), 2u);
  EXPECT_LT(events.back().milliseconds - typed, 1000.0);
  EXPECT_FALSE(workspace_->ReadFile("skarnel-crash.txt"));
  EXPECT_TRUE(TheConsole().Screen().ends_with("press any key to exit...")) << TheConsole().Screen();
}

TEST_F(SkarnelPlayTest, AProcessorExceptionInPlayReleasesTheHeldKeysFirst) {
  for (const bool releaseFaults : {false, true}) {
    SCOPED_TRACE(releaseFaults ? "the release faults too" : "the release works");
    StartCase();
    workspace_->InstallLibrary(PRESSWICK_FAULTING_IN_PLAY_PATH, "Presswick.dll");
    SetEnvironmentVariableA("SKARNEL_TEST_RELEASE_FAULTS", releaseFaults ? "1" : nullptr);
    RadarPixel(5, 20, kTarget);
    Play();
    WaitForEvents(4);
    AimPixel(0, 0, kTarget);  // the shot faults
    ASSERT_TRUE(arena_.Show());
    // Both ways end with the code of the first fault.
    EXPECT_EQ(skarnel_->WaitForExit(5000), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
    SetEnvironmentVariableA("SKARNEL_TEST_RELEASE_FAULTS", nullptr);
    EXPECT_FALSE(workspace_->ReadFile("skarnel-crash.txt"));
    if (releaseFaults) {
      EXPECT_NE(Keys({keys_.Events().back()})[0], (Key{kUp, true}));
    } else {
      ExpectRepeats(Keys(WithoutTheRelease(keys_.Events())), {{kRight, true}, {kLeft, false}}, 2);
    }
  }
}

// Only the part of a capture that lies on the screen is copied, and it reads exactly as it would
// in the middle of the screen.
TEST_F(SkarnelPlayTest, CapturesAtTheScreensEdgesSeeTheirOnScreenPart) {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  struct Case {
    const char* name;
    Arena::Place place;
    std::string arguments;
    int x, y;  // the pixel on the screen
    Arena::Colour colour;
    std::vector<Key> pattern;
  };
  const Case cases[] = {
      // Radar corner (width - 60, height - 60): ten columns and rows lie off the screen.
      {"radar ten past the right and bottom edges", {width - 300, height - 300, 300, 300},
       "--manual 760,160," + std::to_string(width - 25) + "," + std::to_string(height - 25), width - 20, height - 40,
       kTarget, {{kLeft, true}, {kRight, false}}},
      // Aim-square corner (-18, 575): its first 18 columns lie off the screen.
      {"aim square half off the left edge", {0, 500, 300, 300}, "--manual 0,600,860,300", 5, 600, kTarget,
       {{kSpace, false}, {kSpace, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    Arena edge(c.place);
    edge.Set(c.x, c.y, c.colour);
    ASSERT_TRUE(edge.Show());
    Play(c.arguments);
    WaitForEvents(4);
    ExpectRepeats(Keys(Stop()), c.pattern, 2);
  }
}

// X11 coordinates are 16 bits: a copy from 65536 pixels away would read the arena.
TEST_F(SkarnelPlayTest, CentresFarOffTheScreenSeeNothingOfWhatTheyWouldWrapTo) {
  for (const char* arguments : {"--manual 66296,160,66396,300", "--manual 1999962872,160,1999962972,300",
                                "--manual 760,65696,860,65836", "--manual -64776,160,-64676,300"}) {
    SCOPED_TRACE(arguments);
    StartCase();
    AimPixel(18, 25, kTarget);
    RadarPixel(40, 20, kTarget);
    RadarPixel(35, 34, kWall);
    Play(arguments);
    Sleep(500);
    EXPECT_EQ(Keys(Stop()), std::vector<Key>{});
  }
}

}  // namespace
