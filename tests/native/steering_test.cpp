/*
 * Checks the choice of the nearest contact, the turn that follows from it, and the hold that
 * suppresses the turn. Contacts are handed in directly as offsets from the radar's centre, so no
 * image is walked, and the key calls are read back from the shared recording.
 */
#include "steering.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "frame_fixture.h"
#include "radar_layout.h"

namespace skarnel {
namespace {

using SteeringTest = FrameTest;

TEST_F(SteeringTest, SteersTowardsTheNearestContactTheLaterOfEquallyNearOnes) {
  struct Case {
    std::vector<Point> contacts;
    std::optional<Point> nearest;
    std::vector<KeyCall> calls;
  };
  // Equal distances go to the later entry: {-4, -3} and {5, 0} both have a squared distance of 25,
  // so {5, 0} wins. An offset with x of 0 turns left, even {0, 0}, and an empty list presses
  // nothing.
  const Case cases[] = {
      {{}, std::nullopt, {}},
      {{{5, -15}}, Point{5, -15}, kSteerRight},
      {{{1, 30}}, Point{1, 30}, kSteerRight},
      {{{0, -15}}, Point{0, -15}, kSteerLeft},
      {{{0, 15}}, Point{0, 15}, kSteerLeft},
      {{{0, 0}}, Point{0, 0}, kSteerLeft},
      {{{-1, 0}}, Point{-1, 0}, kSteerLeft},
      {{{-3, 4}, {3, 4}}, Point{3, 4}, kSteerRight},
      {{{3, 4}, {-3, 4}}, Point{-3, 4}, kSteerLeft},
      {{{-4, -3}, {5, 0}}, Point{5, 0}, kSteerRight},
      {{{0, -2}, {3, 3}}, Point{0, -2}, kSteerLeft},
      {{{20, 20}, {-1, 1}, {-30, 0}, {2, 2}}, Point{-1, 1}, kSteerLeft},
      {{{-34, 34}, {34, -34}, {-34, -34}}, Point{-34, -34}, kSteerLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.contacts));
    EXPECT_EQ(NearestContact(c.contacts), c.nearest);
    SteeringStep(state.powerUpHold, c.contacts, keys);
    EXPECT_EQ(TakeCalls(), c.calls);
  }
}

TEST_F(SteeringTest, NoSteeringWhileTheHoldRuns) {
  // A counter of 0 still holds the course; steering starts at -1.
  const std::pair<std::int64_t, std::vector<KeyCall>> cases[] = {
      {0, {}}, {1, {}}, {10, {}}, {-1, kSteerRight}, {-2, kSteerRight}};
  const std::vector<Point> contacts{{5, 0}};
  for (const auto& [counter, calls] : cases) {
    SCOPED_TRACE(counter);
    SteeringStep(PowerUpHold{counter}, contacts, keys);
    EXPECT_EQ(TakeCalls(), calls);
  }
}

TEST(SideOf, LeftUnlessTheOffsetLiesRightOfTheColumn) {
  // Only the sign of x decides, y plays no part: 1 is right, 0 and below are left.
  const std::pair<Point, Side> cases[] = {
      {{0, 0}, Side::Left},   {{-1, 0}, Side::Left},   {{1, -20}, Side::Right}, {{0, 30}, Side::Left},
      {{34, 34}, Side::Right}, {{-35, -35}, Side::Left}, {{1, 0}, Side::Right},
  };
  for (const auto& [offset, side] : cases) {
    EXPECT_EQ(SideOf(offset), side) << testing::PrintToString(offset);
  }
}

}  // namespace
}  // namespace skarnel
