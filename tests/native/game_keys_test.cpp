/*
 * Checks that GameKeys passes key calls on to its routines, remembers which keys are held, and
 * lets go of just those at the end. The routines append to the global recordedCalls, which the
 * tests empty with TakeCalls to separate the calls of play from those of ReleaseHeld. ReleaseHeld
 * is final for an object: later calls reach no routine. The last test runs a timed press on a
 * second thread to check that the release waits for it.
 */
#include "game_keys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "frame_test_support.h"

namespace skarnel {
namespace {

class GameKeysTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  GameKeys keys{RecordingKeys()};
};

TEST_F(GameKeysTest, TheEndReleasesForwardThenTheHeldTurnKeyAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(GameKeys&)> play;
    std::vector<KeyCall> release;
  };
  // Forward comes up before the turn key. A key already released, or pressed with PressFor, does
  // not count as held and gets no second key-up.
  const Case cases[] = {
      {"before play", [](GameKeys&) {}, {}},
      {"forward only", [](GameKeys& k) { k.HoldDown(UP); }, {{"Release", UP}}},
      {"steering left", [](GameKeys& k) { k.HoldDown(UP), k.Release(RIGHT), k.HoldDown(LEFT); },
       {{"Release", UP}, {"Release", LEFT}}},
      {"steering right, then left",
       [](GameKeys& k) { k.HoldDown(UP), k.Release(LEFT), k.HoldDown(RIGHT), k.Release(RIGHT), k.HoldDown(LEFT); },
       {{"Release", UP}, {"Release", LEFT}}},
      {"a power-up let go of the turn key",
       [](GameKeys& k) { k.HoldDown(UP), k.HoldDown(RIGHT), k.Release(RIGHT), k.Release(LEFT); },
       {{"Release", UP}}},
      {"shots and a manoeuvre come up by themselves",
       [](GameKeys& k) {
         k.HoldDown(UP), k.HoldDown(LEFT), k.PressFor(SPACEBAR, 6);
         k.Release(UP), k.Release(RIGHT), k.Release(LEFT), k.PressFor(DOWN, 20), k.PressFor(LEFT, 45);
       },
       {}},
      {"a manoeuvre ends with forward held", [](GameKeys& k) { k.PressFor(RIGHT, 45), k.HoldDown(UP); },
       {{"Release", UP}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own object, since ReleaseHeld silences it for good.
    GameKeys game{RecordingKeys()};
    c.play(game);
    // Drops the calls made during play, leaving the next take with the release alone.
    TakeCalls();
    game.ReleaseHeld();
    EXPECT_EQ(TakeCalls(), c.release);
    game.ReleaseHeld();  // a second end finds nothing held
    EXPECT_EQ(TakeCalls(), std::vector<KeyCall>{});
  }
}

TEST_F(GameKeysTest, PassesEveryCallOnAsItComes) {
  keys.HoldDown(UP);
  keys.Release(RIGHT);  // not held: the key-up is sent all the same
  keys.PressFor(SPACEBAR, 6);
  EXPECT_EQ(TakeCalls(), (std::vector<KeyCall>{{"HoldDown", UP}, {"Release", RIGHT}, {"SendInput", SPACEBAR, 6}}));
}

TEST_F(GameKeysTest, NoKeyMovesAfterTheRelease) {
  keys.HoldDown(UP);
  keys.ReleaseHeld();
  // From here on the recording must stay empty, even for the key-up of a key that was held before.
  TakeCalls();
  keys.HoldDown(LEFT);
  keys.PressFor(SPACEBAR, 6);
  keys.Release(UP);
  keys.HoldDown(UP);
  EXPECT_EQ(TakeCalls(), std::vector<KeyCall>{});
}

std::atomic<bool> slowPressStarted{false};

// A timed press that takes its time, noting when it ends.
std::int32_t SlowPress(std::int32_t key, std::int32_t repeat) {
  recordedCalls.push_back({"SendInput", key, repeat});
  // Set once the press is recorded but before the sleep, so the waiting test thread calls
  // ReleaseHeld in the middle of the press.
  slowPressStarted = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // A release that did not wait would be recorded ahead of this entry.
  recordedCalls.push_back({"SendInput done", key});
  return 0;
}

TEST_F(GameKeysTest, AReleaseFromAnotherThreadWaitsForThePressInProgress) {
  KeyRoutines routines = RecordingKeys();
  routines.SendInput = SlowPress;
  GameKeys game{routines};
  game.HoldDown(UP);
  std::thread frames([&] { game.PressFor(DOWN, 20); });
  while (!slowPressStarted) std::this_thread::yield();
  // Must come before the join, or the press would be over and there would be nothing to wait for.
  game.ReleaseHeld();
  frames.join();
  EXPECT_EQ(TakeCalls(), (std::vector<KeyCall>{
                             {"HoldDown", UP}, {"SendInput", DOWN, 20}, {"SendInput done", DOWN}, {"Release", UP}}));
}

}  // namespace
}  // namespace skarnel
