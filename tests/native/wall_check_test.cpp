#include "wall_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame.h"
#include "frame_fixture.h"
#include "steering.h"

namespace skarnel {
namespace {

class WallCheckTest : public FrameTest {
 protected:
  // The calls of one radar walk.
  std::vector<KeyCall> Walk(const std::vector<Pixel>& pixels) {
    state.contacts.Clear();
    WalkRadar(RadarImage(pixels).View(), state.contacts, keys);
    return TakeCalls();
  }
};

TEST_F(WallCheckTest, AWallPixelInTheZoneTurnsAwayFromItsSide) {
  struct Case {
    std::int32_t x, y, turnKey;
  };
  const Case cases[] = {{34, 34, RIGHT}, {35, 34, RIGHT}, {36, 34, LEFT},
                        {34, 35, RIGHT}, {35, 35, RIGHT}, {36, 35, LEFT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(Walk({{c.x, c.y, kWhite}}), Manoeuvre(c.turnKey));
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
    EXPECT_EQ(Walk({pixel}), std::vector<KeyCall>{});
  }
}

TEST_F(WallCheckTest, EveryWhiteZonePixelRunsItsOwnManoeuvreAndTheWalkGoesOn) {
  const auto calls = Walk({{34, 34, kWhite}, {35, 34, kWhite}, {36, 34, kWhite},
                           {34, 35, kWhite}, {35, 35, kWhite}, {36, 35, kWhite},
                           {60, 69, kGreen}});
  EXPECT_EQ(calls, Join({Manoeuvre(RIGHT), Manoeuvre(RIGHT), Manoeuvre(LEFT), Manoeuvre(RIGHT),
                         Manoeuvre(RIGHT), Manoeuvre(LEFT)}));
  EXPECT_EQ(state.contacts.List(), (std::vector<Point>{{25, 34}}));

  SteeringStep(state.powerUpHold, state.contacts.List(), keys);
  EXPECT_EQ(TakeCalls(), kSteerRight);
}

TEST_F(WallCheckTest, AGreenZonePixelIsAContactNotAWall) {
  EXPECT_EQ(Walk({{35, 34, kGreen}}), std::vector<KeyCall>{});
  EXPECT_EQ(state.contacts.List(), (std::vector<Point>{{0, -1}}));
}

TEST_F(WallCheckTest, GoingAroundTurnsAwayFromTheWallsSide) {
  GoAround(Side::Right, keys);
  GoAround(Side::Left, keys);
  EXPECT_EQ(TakeCalls(), Join({Manoeuvre(LEFT), Manoeuvre(RIGHT)}));
}

}  // namespace
}  // namespace skarnel
