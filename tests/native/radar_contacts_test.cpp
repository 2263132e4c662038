/*
 * Walks radar images painted with chosen pixels and checks which of them become contacts,
 * expressed as offsets from pixel (35, 35). Contacts does the walk on the fixture's list and also
 * checks that no key call was made. The grid test goes on to hand its contacts to NearestContact
 * and SteeringStep.
 */
#include "radar_contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame.h"
#include "frame_fixture.h"
#include "steering.h"

namespace skarnel {
namespace {

class RadarContactsTest : public FrameTest {
 protected:
  // The contacts of one radar walk; the walk itself presses no key.
  std::vector<Point> Contacts(const Image& image) {
    // Without this, contacts from the previous image would swallow nearby pixels of this one.
    state.contacts.Clear();
    WalkRadar(image.View(), state.contacts, keys);
    EXPECT_EQ(TakeCalls(), std::vector<KeyCall>{});
    return state.contacts.List();
  }
};

std::vector<Pixel> Green(const std::vector<Point>& points) {
  std::vector<Pixel> pixels;
  for (const Point& point : points) pixels.push_back({point.x, point.y, kGreen});
  return pixels;
}

TEST_F(RadarContactsTest, GreenPixelsNearNoContactsFirstPixelStartAContact) {
  struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    std::vector<Point> contacts;
  };
  // A green pixel is swallowed when it lies within 2 pixels, on both axes, of a contact's first
  // pixel; 3 away on either axis starts a new contact. Swallowed pixels do not extend the reach:
  // with x at 10, 12 and 14, 12 belongs to 10, but 14 is 4 away from 10 and starts its own.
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
       {{1, 1, {0, 255, 1}}, {5, 1, {1, 255, 0}}, {9, 1, {0, 254, 0}}, {13, 1, kAltGreen},
        {50, 50, kWhite}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Contacts(RadarImage(c.pixels)), c.contacts);
  }
}

TEST_F(RadarContactsTest, AGreenGridEveryThreePixelsGivesTheMostContacts) {
  std::vector<Point> grid;
  // The steps 0, 3, ... 69 make 24 values an axis, so 24 * 24 = 576 pixels, none near enough to
  // swallow another.
  for (std::int32_t y = 0; y < 70; y += 3) {
    for (std::int32_t x = 0; x < 70; x += 3) grid.push_back({x, y});
  }
  const auto contacts = Contacts(RadarImage(Green(grid)));
  ASSERT_EQ(contacts.size(), 576u);
  EXPECT_EQ(contacts[0], (Point{-35, -35}));
  EXPECT_EQ(contacts[1], (Point{-32, -35}));
  // Index 24 opens the second grid row: the walk goes along x first, then down.
  EXPECT_EQ(contacts[24], (Point{-35, -32}));
  EXPECT_EQ(contacts[575], (Point{34, 34}));

  // Offsets run -35, -32, ... -2, 1, ... 34, so {1, 1} is nearest, with a squared distance of 2
  // against 5 for {-2, 1}.
  EXPECT_EQ(NearestContact(contacts), (Point{1, 1}));
  SteeringStep(state.powerUpHold, contacts, keys);
  EXPECT_EQ(TakeCalls(), kSteerRight);
}

TEST_F(RadarContactsTest, AClearForgetsTheContactsFirstPixels) {
  EXPECT_EQ(Contacts(RadarImage(Green({{30, 30}, {60, 60}}))), (std::vector<Point>{{-5, -5}, {25, 25}}));
  // Each pixel is one away from a contact of the first image and would vanish if that were
  // remembered.
  EXPECT_EQ(Contacts(RadarImage(Green({{31, 31}, {59, 59}}))), (std::vector<Point>{{-4, -4}, {24, 24}}));
}

}  // namespace
}  // namespace skarnel
