// Runs the built Presswick.dll and records the key events that reach the system.
#include <gtest/gtest.h>

#include <climits>

#include "support/key_recorder.h"
#include "support/library.h"

namespace {

using SendInputFn = int (*)(int, int);
using KeyFn = int (*)(int);

// The tests call the library's exported functions through pointers and judge them by the key
// events that the recorder sees, so what counts is what reaches the system, not only the return
// value.
class PresswickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library_.handle(), nullptr) << "cannot load " << PRESSWICK_PATH;
    // The functions are exported under their mangled C++ names, which encode the parameter types:
    // "ii" stands for two ints. Changing a signature changes the name to look up here.
    sendInput_ = library_.Bind<SendInputFn>("_Z9SendInputii");
    holdDown_ = library_.Bind<KeyFn>("_Z11HoldDownKeyi");
    release_ = library_.Bind<KeyFn>("_Z10ReleaseKeyi");
    ASSERT_NE(sendInput_, nullptr);
    ASSERT_NE(holdDown_, nullptr);
    ASSERT_NE(release_, nullptr);
    recorder_.Clear();
  }

  static void ExpectKey(const KeyEvent& event, DWORD key, bool up) {
    EXPECT_EQ(event.vkCode, key);
    EXPECT_EQ(event.scanCode, key);
    EXPECT_EQ(event.up, up);
    EXPECT_FALSE(event.extended);
  }

  // A timed press: its down and up events and the time between them.
  double PressAndMeasure(int keycode, int repeat) {
    EXPECT_EQ(sendInput_(keycode, repeat), 0);
    const auto events = recorder_.WaitFor(2, 2000);
    EXPECT_EQ(events.size(), 2u);
    // EXPECT_EQ has already recorded the failure but does not stop the function, so this return
    // keeps the code below from indexing missing events.
    if (events.size() != 2) return -1;
    ExpectKey(events[0], static_cast<DWORD>(keycode & 0xFF), false);
    ExpectKey(events[1], static_cast<DWORD>(keycode & 0xFF), true);
    return events[1].milliseconds - events[0].milliseconds;
  }

  Library library_{PRESSWICK_PATH};
  KeyRecorder recorder_;
  SendInputFn sendInput_ = nullptr;
  KeyFn holdDown_ = nullptr;
  KeyFn release_ = nullptr;
};

TEST_F(PresswickTest, SingleTransitionsUseTheLowByteAsKeyAndScanCode) {
  struct Case {
    int keycode;
    DWORD sent;
  };
  // The last two cases have higher bits set: 0x126 & 0xFF is 0x26, or 38, and 0x7FFFFF27 & 0xFF is
  // 0x27, or 39.
  const Case cases[] = {{32, 32}, {37, 37}, {38, 38}, {39, 39}, {40, 40}, {0x126, 38}, {0x7FFFFF27, 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keycode);
    recorder_.Clear();
    EXPECT_EQ(holdDown_(c.keycode), 0);
    EXPECT_EQ(release_(c.keycode), 0);
    const auto events = recorder_.WaitFor(2, 2000);
    ASSERT_EQ(events.size(), 2u);
    ExpectKey(events[0], c.sent, false);
    ExpectKey(events[1], c.sent, true);
  }
}

TEST_F(PresswickTest, RepeatedCallsAreSentEveryTime) {
  EXPECT_EQ(holdDown_(40), 0);
  EXPECT_EQ(holdDown_(40), 0);
  EXPECT_EQ(release_(40), 0);
  EXPECT_EQ(release_(40), 0);
  const auto events = recorder_.WaitFor(4, 2000);
  ASSERT_EQ(events.size(), 4u);
  ExpectKey(events[0], 40, false);
  ExpectKey(events[1], 40, false);
  ExpectKey(events[2], 40, true);
  ExpectKey(events[3], 40, true);
}

TEST_F(PresswickTest, TimedPressHoldsTheKeyForTenMillisecondsARepeat) {
  // Six repeats of 10 ms make a hold of 60 ms.
  const double held = PressAndMeasure(32, 6);
  // The deadline counts from a whole-millisecond clock reading, so up to one tick may be lost.
  EXPECT_GE(held, 59.0);
  EXPECT_LT(held, 200.0);
}

TEST_F(PresswickTest, NoWaitWhenTheHoldTimeIsNotPositiveOrItsDeadlineOverflows) {
  // INT_MAX / 10 + 1 is 214748365, the smallest repeat whose tenfold, 2147483650, no longer fits
  // in an int.
  for (int repeat : {0, -5, INT_MAX, INT_MIN, INT_MAX / 10 + 1}) {
    SCOPED_TRACE(repeat);
    recorder_.Clear();
    EXPECT_LT(PressAndMeasure(37, repeat), 20.0);
  }
}

}  // namespace
