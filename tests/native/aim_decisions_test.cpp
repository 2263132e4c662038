#include "aim_decisions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame_test_support.h"

namespace skarnel {
namespace {

constexpr ColorTriple kGreen{0, 255, 0};
constexpr ColorTriple kAltGreen{51, 255, 153};
constexpr ColorTriple kPowerUp{255, 153, 153};

const KeyCall kShot{"SendInput", SPACEBAR, 6};
const KeyCall kReleaseRight{"Release", RIGHT};
const KeyCall kReleaseLeft{"Release", LEFT};

class AimSquareTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  // One aim-square walk at the start of a frame without a hold.
  std::vector<KeyCall> WalkFrame(const std::vector<Pixel>& pixels) {
    FrameStartReset(state);
    WalkAimSquare(AimImage(pixels).View(), state, keys);
    return TakeCalls();
  }

  FrameState state;
  GameKeys keys{RecordingKeys()};
};

TEST_F(AimSquareTest, FiresOnceAtTheFirstTargetAndReleasesTheTurnKeysOncePerPowerUpRow) {
  struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    std::vector<KeyCall> calls;
    std::int32_t power;
  };
  const std::vector<KeyCall> sighting{kReleaseRight, kReleaseLeft};
  const Case cases[] = {
      {"nothing to see", {}, {}, 0},
      {"many targets", {{3, 0, kGreen}, {20, 7, kGreen}, {34, 49, kGreen}}, {kShot}, 0},
      {"only the second target colour", {{0, 0, kAltGreen}, {5, 5, kAltGreen}}, {kShot}, 0},
      {"both target colours", {{4, 2, kAltGreen}, {0, 3, kGreen}}, {kShot}, 0},
      {"power-ups around the first target are still seen",
       {{30, 0, kPowerUp}, {2, 1, kAltGreen}, {0, 2, kPowerUp}, {5, 3, kGreen}},
       {kReleaseRight, kReleaseLeft, kShot, kReleaseRight, kReleaseLeft},
       1},
      {"a power-up hides the rest of its row, not the next rows",
       {{10, 3, kPowerUp}, {11, 3, kGreen}, {5, 4, kPowerUp}, {0, 5, kGreen}},
       {kReleaseRight, kReleaseLeft, kReleaseRight, kReleaseLeft, kShot},
       1},
      {"a power-up as a row's last pixel", {{34, 3, kPowerUp}, {0, 4, kGreen}},
       {kReleaseRight, kReleaseLeft, kShot}, 1},
      {"power-ups in three rows, two in the first",
       {{0, 0, kPowerUp}, {1, 0, kPowerUp}, {7, 20, kPowerUp}, {34, 49, kPowerUp}},
       {kReleaseRight, kReleaseLeft, kReleaseRight, kReleaseLeft, kReleaseRight, kReleaseLeft},
       1},
      {"a target then a power-up in one row", {{3, 6, kGreen}, {4, 6, kPowerUp}},
       {kShot, kReleaseRight, kReleaseLeft}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WalkFrame(c.pixels), c.calls);
    EXPECT_EQ(state.PowerUpInfo.POWER, c.power);
  }
}

TEST_F(AimSquareTest, NearMissesOfTheTableColoursDoNothing) {
  const ColorTriple nearMisses[] = {
      {0, 255, 1},     {1, 255, 0},     {0, 254, 0},     {153, 255, 51},  {51, 255, 152},
      {50, 255, 153},  {51, 254, 153},  {255, 153, 152}, {254, 153, 153}, {255, 152, 153},
      {153, 153, 255}, {255, 255, 255},
  };
  for (const ColorTriple& color : nearMisses) {
    SCOPED_TRACE(testing::Message() << +color[0] << "," << +color[1] << "," << +color[2]);
    EXPECT_EQ(WalkFrame({{17, 25, color}}), std::vector<KeyCall>{});
    EXPECT_EQ(state.PowerUpInfo.TTL, -1);
  }
}

TEST_F(AimSquareTest, TheFrameStartResetGivesEachFrameOneShot) {
  const Image image = AimImage({{17, 25, kGreen}});
  FrameStartReset(state);
  WalkAimSquare(image.View(), state, keys);
  WalkAimSquare(image.View(), state, keys);
  EXPECT_EQ(TakeCalls(), (std::vector{kShot}));
  EXPECT_EQ(state.Can_Shoot, 0);

  state.PowerUpInfo = {1, 4};
  FrameStartReset(state);
  EXPECT_EQ(state.Can_Shoot, 1);
  EXPECT_EQ(state.PowerUpInfo.POWER, 0);
  EXPECT_EQ(state.PowerUpInfo.TTL, 4);
  WalkAimSquare(image.View(), state, keys);
  EXPECT_EQ(TakeCalls(), (std::vector{kShot}));
}

TEST_F(AimSquareTest, ASightingLoadsTheCounterOnlyWhenNoHoldRuns) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {-1, 10}, {-7, 10}, {std::numeric_limits<std::int64_t>::min(), 10}, {0, 0}, {4, 4}, {10, 10}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    state.PowerUpInfo = {0, before};
    EXPECT_EQ(PowerUpTest(kPowerUp, state, keys), RowStep::EndRow);
    EXPECT_EQ(state.PowerUpInfo.TTL, after);
    EXPECT_EQ(state.PowerUpInfo.POWER, 1);
    EXPECT_EQ(TakeCalls(), (std::vector{kReleaseRight, kReleaseLeft}));
  }
}

TEST(HoldCountdown, CountsDownOnlyInAFrameWithoutASighting) {
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int32_t power;
    std::int64_t before, after;
  };
  const Case cases[] = {
      {0, 10, 9}, {0, 0, -1}, {0, -1, -2}, {0, -1000, -1001}, {1, 4, 4}, {1, -1, -1},
      {0, kBottom, kBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " " << c.before);
    FrameState state;
    state.PowerUpInfo = {c.power, c.before};
    HoldCountdown(state);
    EXPECT_EQ(state.PowerUpInfo.TTL, c.after);
    EXPECT_EQ(state.PowerUpInfo.POWER, c.power);
  }
}

}  // namespace
}  // namespace skarnel
