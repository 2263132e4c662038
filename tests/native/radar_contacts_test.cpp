#include "radar_contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_test_support.h"
#include "wall_check.h"

namespace skarnel {
namespace {

constexpr ColorTriple kGreen{0, 255, 0};

const std::vector<KeyCall> kSteerLeft{{"Release", RIGHT}, {"HoldDown", LEFT}};
const std::vector<KeyCall> kSteerRight{{"Release", LEFT}, {"HoldDown", RIGHT}};

class RadarTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  // The contacts of one radar walk; the walk itself presses no key.
  std::vector<Point> Contacts(const Image& image) {
    RadarReset(state);
    WalkRadar(image.View(), state, keys);
    EXPECT_EQ(TakeCalls(), std::vector<KeyCall>{});
    EXPECT_EQ(state.neighbors, static_cast<std::int32_t>(state.nbr.size()));
    return state.nbr;
  }

  // The steering step over contacts in the given order.
  std::vector<KeyCall> Steer(const std::vector<Point>& contacts) {
    RadarReset(state);
    state.nbr = contacts;
    state.neighbors = static_cast<std::int32_t>(contacts.size());
    SteeringStep(state, keys);
    return TakeCalls();
  }

  FrameState state;
  GameKeys keys{RecordingKeys()};
};

std::vector<Pixel> Green(const std::vector<std::pair<std::int32_t, std::int32_t>>& points) {
  std::vector<Pixel> pixels;
  for (const auto& [x, y] : points) pixels.push_back({x, y, kGreen});
  return pixels;
}

TEST_F(RadarTest, GreenPixelsNearNoContactsFirstPixelStartAContact) {
  struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    std::vector<Point> contacts;
  };
  const Case cases[] = {
      {"one pixel", Green({{40, 20}}), {{5, -15}}},
      {"the corners", Green({{0, 0}, {69, 69}}), {{-35, -35}, {34, 34}}},
      {"a 3 x 3 square",
       Green({{40, 10}, {41, 10}, {42, 10}, {40, 11}, {41, 11}, {42, 11}, {40, 12}, {41, 12}, {42, 12}}),
       {{5, -25}}},
      {"a row of ten",
       Green({{35, 35}, {36, 35}, {37, 35}, {38, 35}, {39, 35}, {40, 35}, {41, 35}, {42, 35}, {43, 35}, {44, 35}}),
       {{0, 0}, {3, 0}, {6, 0}, {9, 0}}},
      {"near a pixel that is no first pixel", Green({{10, 10}, {12, 10}, {14, 10}}),
       {{-25, -25}, {-21, -25}}},
      {"3 apart across", Green({{30, 30}, {33, 30}}), {{-5, -5}, {-2, -5}}},
      {"3 apart down", Green({{30, 30}, {30, 33}}), {{-5, -5}, {-5, -2}}},
      {"2 apart on both axes", Green({{30, 30}, {32, 32}}), {{-5, -5}}},
      {"2 left and 2 down", Green({{30, 30}, {28, 32}}), {{-5, -5}}},
      {"3 left", Green({{30, 30}, {27, 31}}), {{-5, -5}, {-8, -4}}},
      {"near-miss greens, the second target colour and white",
       {{1, 1, {0, 255, 1}}, {5, 1, {1, 255, 0}}, {9, 1, {0, 254, 0}}, {13, 1, {51, 255, 153}},
        {50, 50, {255, 255, 255}}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Contacts(RadarImage(c.pixels)), c.contacts);
  }
}

TEST_F(RadarTest, AGreenGridEveryThreePixelsGivesTheMostContacts) {
  std::vector<std::pair<std::int32_t, std::int32_t>> grid;
  for (std::int32_t y = 0; y < 70; y += 3) {
    for (std::int32_t x = 0; x < 70; x += 3) grid.emplace_back(x, y);
  }
  const auto contacts = Contacts(RadarImage(Green(grid)));
  ASSERT_EQ(contacts.size(), 576u);
  EXPECT_EQ(contacts[0], (Point{-35, -35}));
  EXPECT_EQ(contacts[1], (Point{-32, -35}));
  EXPECT_EQ(contacts[24], (Point{-35, -32}));
  EXPECT_EQ(contacts[575], (Point{34, 34}));

  SteeringStep(state, keys);
  EXPECT_EQ(state.nbr[static_cast<std::size_t>(state.closestID - 1)], (Point{1, 1}));
  EXPECT_EQ(TakeCalls(), kSteerRight);
}

TEST_F(RadarTest, SteersTowardsTheNearestContactTheLaterOfEquallyNearOnes) {
  struct Case {
    std::vector<Point> contacts;
    std::int32_t closestID;
    std::vector<KeyCall> calls;
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{{5, -15}}, 1, kSteerRight},
      {{{1, 30}}, 1, kSteerRight},
      {{{0, -15}}, 1, kSteerLeft},
      {{{0, 15}}, 1, kSteerLeft},
      {{{0, 0}}, 1, kSteerLeft},
      {{{-1, 0}}, 1, kSteerLeft},
      {{{-3, 4}, {3, 4}}, 2, kSteerRight},
      {{{3, 4}, {-3, 4}}, 2, kSteerLeft},
      {{{-4, -3}, {5, 0}}, 2, kSteerRight},
      {{{0, -2}, {3, 3}}, 1, kSteerLeft},
      {{{20, 20}, {-1, 1}, {-30, 0}, {2, 2}}, 2, kSteerLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.contacts));
    EXPECT_EQ(Steer(c.contacts), c.calls);
    EXPECT_EQ(state.closestID, c.closestID);
  }
}

TEST_F(RadarTest, NoSteeringWhileTheHoldRuns) {
  const std::pair<std::int64_t, std::vector<KeyCall>> cases[] = {
      {0, {}}, {1, {}}, {10, {}}, {-1, kSteerRight}, {-2, kSteerRight}};
  for (const auto& [ttl, calls] : cases) {
    SCOPED_TRACE(ttl);
    state.PowerUpInfo.TTL = ttl;
    EXPECT_EQ(Steer({{5, 0}}), calls);
  }
}

TEST(DotProduct, LeftUnlessTheOffsetLiesRightOfTheColumn) {
  struct Case {
    Point heading, offset;
    std::int32_t side;
  };
  const Case cases[] = {
      {{0, -1}, {0, 0}, -1},  {{0, -1}, {-1, 0}, -1}, {{0, -1}, {1, -20}, 1},
      {{0, -1}, {0, 30}, -1}, {{0, -1}, {34, 34}, 1}, {{5, 5}, {1, 0}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DotProduct(c.heading, c.offset).side, c.side)
        << testing::PrintToString(c.heading) << testing::PrintToString(c.offset);
  }
}

}  // namespace
}  // namespace skarnel
