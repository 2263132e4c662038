#include "wall_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame_test_support.h"
#include "radar_contacts.h"

namespace skarnel {
namespace {

constexpr ColorTriple kWhite{255, 255, 255};
constexpr ColorTriple kGreen{0, 255, 0};

class WallCheckTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  std::vector<KeyCall> WalkFrame(const std::vector<Pixel>& pixels) {
    RadarReset(state);
    WalkRadar(RadarImage(pixels).View(), state, keys);
    return TakeCalls();
  }

  FrameState state;
  GameKeys keys{RecordingKeys()};
};

TEST_F(WallCheckTest, AWallPixelInTheZoneTurnsAwayFromItsSide) {
  struct Case {
    std::int32_t x, y, turnKey;
  };
  const Case cases[] = {{34, 34, RIGHT}, {35, 34, RIGHT}, {36, 34, LEFT},
                        {34, 35, RIGHT}, {35, 35, RIGHT}, {36, 35, LEFT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(WalkFrame({{c.x, c.y, kWhite}}), Manoeuvre(c.turnKey));
  }
}

TEST_F(WallCheckTest, NothingOutsideTheZoneOrShortOfWhite) {
  const Pixel cases[] = {
      {33, 35, kWhite}, {37, 34, kWhite},   {35, 33, kWhite},          {35, 36, kWhite},
      {33, 34, kWhite}, {37, 35, kWhite},   {34, 36, kWhite},          {36, 33, kWhite},
      {0, 0, kWhite},   {69, 69, kWhite},   {35, 35, {254, 255, 255}}, {35, 35, {255, 255, 254}},
      {35, 34, {255, 254, 255}},
  };
  for (const Pixel& pixel : cases) {
    SCOPED_TRACE(testing::Message() << pixel.x << "," << pixel.y << " " << +pixel.color[0] << ","
                                    << +pixel.color[1] << "," << +pixel.color[2]);
    EXPECT_EQ(WalkFrame({pixel}), std::vector<KeyCall>{});
  }
}

TEST_F(WallCheckTest, EveryWhiteZonePixelRunsItsOwnManoeuvreAndTheWalkGoesOn) {
  const auto calls = WalkFrame({{34, 34, kWhite}, {35, 34, kWhite}, {36, 34, kWhite},
                                {34, 35, kWhite}, {35, 35, kWhite}, {36, 35, kWhite},
                                {60, 69, kGreen}});
  std::vector<KeyCall> expected;
  for (const std::int32_t turn : {RIGHT, RIGHT, LEFT, RIGHT, RIGHT, LEFT}) {
    const auto manoeuvre = Manoeuvre(turn);
    expected.insert(expected.end(), manoeuvre.begin(), manoeuvre.end());
  }
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state.nbr, (std::vector<Point>{{25, 34}}));

  SteeringStep(state, keys);
  EXPECT_EQ(TakeCalls(), (std::vector<KeyCall>{{"Release", LEFT}, {"HoldDown", RIGHT}}));
}

TEST_F(WallCheckTest, AGreenZonePixelIsAContactNotAWall) {
  EXPECT_EQ(WalkFrame({{35, 34, kGreen}}), std::vector<KeyCall>{});
  EXPECT_EQ(state.nbr, (std::vector<Point>{{0, -1}}));
}

TEST(GoAround, TurnsLeftOnlyForDirectionOne) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, LEFT}, {-1, RIGHT}, {0, RIGHT}, {2, RIGHT}};
  for (const auto& [dir, turnKey] : cases) {
    SCOPED_TRACE(dir);
    recordedCalls.clear();
    GameKeys keys{RecordingKeys()};
    GoAround(dir, keys);
    EXPECT_EQ(TakeCalls(), Manoeuvre(turnKey));
  }
}

}  // namespace
}  // namespace skarnel
