/*
 * Checks what one walk over a small aim image sets off: the key calls it records, the findings it
 * returns and its effect on the hold counter. Cases go through the fixture, which stores the
 * findings while handing back the calls, so each case walks first and reads the findings
 * afterwards. The last two tests skip the walk and drive the sighting test and the countdown
 * directly.
 */
#include "aim_decisions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame_fixture.h"

namespace skarnel {
namespace {

class AimSquareTest : public FrameTest {
 protected:
  // The calls of one aim-square walk; its findings stay in `findings`.
  std::vector<KeyCall> Walk(const Image& image) {
    // Every walk replaces the findings, but the hold lives in the fixture and carries over from
    // one case to the next within a test.
    findings = WalkAimSquare(image.View(), state.powerUpHold, keys);
    return TakeCalls();
  }

  AimFindings findings;
};

TEST_F(AimSquareTest, FiresOnceAtTheFirstTargetAndReleasesTheTurnKeysOncePerPowerUpRow) {
  struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    std::vector<KeyCall> calls;
    bool powerUpSeen;
  };
  // Calls are expected in walk order, row by row from the top and left to right. In the case where
  // a power-up hides its row, the one at x 10 ends row 3 before the green at x 11 is reached, row
  // 4 gives a second sighting, and the shot comes only in row 5.
  const Case cases[] = {
      {"nothing to see", {}, {}, false},
      {"many targets", {{3, 0, kGreen}, {20, 7, kGreen}, {34, 49, kGreen}}, {kShot}, false},
      {"only the second target colour", {{0, 0, kAltGreen}, {5, 5, kAltGreen}}, {kShot}, false},
      {"both target colours", {{4, 2, kAltGreen}, {0, 3, kGreen}}, {kShot}, false},
      {"power-ups around the first target are still seen",
       {{30, 0, kPowerUp}, {2, 1, kAltGreen}, {0, 2, kPowerUp}, {5, 3, kGreen}},
       Join({kSighting, {kShot}, kSighting}),
       true},
      {"a power-up hides the rest of its row, not the next rows",
       {{10, 3, kPowerUp}, {11, 3, kGreen}, {5, 4, kPowerUp}, {0, 5, kGreen}},
       Join({kSighting, kSighting, {kShot}}),
       true},
      {"a power-up as a row's last pixel", {{34, 3, kPowerUp}, {0, 4, kGreen}},
       Join({kSighting, {kShot}}), true},
      {"power-ups in three rows, two in the first",
       {{0, 0, kPowerUp}, {1, 0, kPowerUp}, {7, 20, kPowerUp}, {34, 49, kPowerUp}},
       Join({kSighting, kSighting, kSighting}),
       true},
      {"a target then a power-up in one row", {{3, 6, kGreen}, {4, 6, kPowerUp}},
       Join({{kShot}, kSighting}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Walk(AimImage(c.pixels)), c.calls);
    EXPECT_EQ(findings.powerUpSeen, c.powerUpSeen);
  }
}

TEST_F(AimSquareTest, NearMissesOfTheTableColoursDoNothing) {
  const ColorTriple nearMisses[] = {
      {0, 255, 1},     {1, 255, 0},     {0, 254, 0},     {153, 255, 51},  {51, 255, 152},
      {50, 255, 153},  {51, 254, 153},  {255, 153, 152}, {254, 153, 153}, {255, 152, 153},
      {153, 153, 255}, {255, 255, 255},
  };
  for (const ColorTriple& color : nearMisses) {
    // The unary plus promotes each channel to int, so a byte-sized channel prints as a number and
    // not as a character.
    SCOPED_TRACE(testing::Message() << +color[0] << "," << +color[1] << "," << +color[2]);
    EXPECT_EQ(Walk(AimImage({{17, 25, color}})), std::vector<KeyCall>{});
    EXPECT_FALSE(findings.powerUpSeen);
    // A colour wrongly taken for a power-up would have loaded 10 here.
    EXPECT_EQ(state.powerUpHold.counter, -1);
  }
}

TEST_F(AimSquareTest, EveryWalkHasItsOneShotWhateverTheHold) {
  const Image image = AimImage({{17, 25, kGreen}, {20, 30, kAltGreen}});
  for (const std::int64_t counter : {-1, 4, 0, -1}) {
    SCOPED_TRACE(counter);
    state.powerUpHold.counter = counter;
    EXPECT_EQ(Walk(image), std::vector{kShot});
    EXPECT_FALSE(findings.shotAvailable);
    EXPECT_EQ(state.powerUpHold.counter, counter);  // only the frame counts the hold down
  }
}

TEST_F(AimSquareTest, ASightingLoadsTheCounterOnlyWhenNoHoldRuns) {
  // Counter before and after a sighting. Zero still counts as a running hold and stays 0; any
  // negative value, down to the smallest, is replaced by 10. The key calls are the same either
  // way.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {-1, 10}, {-7, 10}, {std::numeric_limits<std::int64_t>::min(), 10}, {0, 0}, {4, 4}, {10, 10}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    state.powerUpHold.counter = before;
    AimFindings sighting;
    EXPECT_EQ(PowerUpTest(kPowerUp, sighting, state.powerUpHold, keys), RowStep::EndRow);
    EXPECT_EQ(state.powerUpHold.counter, after);
    EXPECT_TRUE(sighting.powerUpSeen);
    EXPECT_EQ(TakeCalls(), kSighting);
  }
}

TEST(PowerUpHold, CountsDownByOneAndStopsAtTheBottom) {
  // One step below this value would overflow a signed integer, which is undefined, so the
  // countdown has to stay there.
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {10, 9}, {0, -1}, {-1, -2}, {-1000, -1001}, {kBottom + 1, kBottom}, {kBottom, kBottom}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    PowerUpHold hold{before};
    hold.CountDown();
    EXPECT_EQ(hold.counter, after);
  }
}

}  // namespace
}  // namespace skarnel
