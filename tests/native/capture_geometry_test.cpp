/*
 * Checks the arithmetic that places a capture on the screen. The first two tests turn a centre
 * into a top-left corner and refuse results outside the 32-bit range; the third clips a
 * radar-sized capture at such a corner to the screen and finds where the visible part belongs
 * inside the capture.
 */
#include "capture_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace skarnel {
namespace {

TEST(CaptureCorner, FloorsTheCentreLessHalfTheSize) {
  struct Case {
    double x, y;
    Point size, corner;
  };
  // The aim square is 35 wide, so x 100 gives 82.5 and floors to 82. A centre of 0 gives -17.5,
  // which must become -18; truncation would give -17.
  const Case cases[] = {
      {100, 200, kAimSize, {82, 175}},      {100.5, 200.5, kAimSize, {83, 175}},
      {300, 400, kRadarSize, {265, 365}},   {300.5, 400.5, kRadarSize, {265, 365}},
      {0, 0, kAimSize, {-18, -25}},         {0, 0, kRadarSize, {-35, -35}},
      {-0.25, 10, kAimSize, {-18, -15}},    {2147483682.0, 35, kRadarSize, {2147483647, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(CaptureCorner(c.x, c.y, c.size), c.corner);
  }
}

TEST(CaptureCorner, RejectsCornersThatAreNoScreenPoint) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // With half the radar size, 35, taken off, the two large finite values land one past either end
  // of the 32-bit range: 2147483648 and -2147483649.
  for (const double bad : {inf, -inf, nan, 2147483683.0, -2147483614.0, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CaptureCorner(bad, 0, kRadarSize));
    EXPECT_FALSE(CaptureCorner(0, bad, kRadarSize));
  }
  EXPECT_TRUE(CaptureCorner(-2147483613.0, 0, kRadarSize));
}

TEST(PartOnScreen, KeepsWhatLiesOnTheScreenAndWhereItLandsInTheCapture) {
  const ScreenRect screen{{0, 0}, {1280, 1024}};
  // The second point is a size, not a corner: -1920 + 3200 puts the right edge at 1280, and -200 +
  // 1224 the bottom at 1024.
  const ScreenRect secondMonitorLeft{{-1920, -200}, {3200, 1224}};
  struct Case {
    const char* name;
    Point corner;
    ScreenRect screen;
    std::optional<OnScreenPart> part;
  };
  // A corner at y -230 under a screen top of -200 loses 30 rows, leaving 40 that start at row 30
  // of the capture. The far-off corners catch narrowed or overflowing sums: 66261 cut to 16 bits
  // would be 725, which is on the screen, and 2147483647 + 70 does not fit 32 bits.
  const Case cases[] = {
      {"inside", {825, 265}, screen, OnScreenPart{{{825, 265}, {70, 70}}, {0, 0}}},
      {"touching the bottom-right corner", {1210, 954}, screen, OnScreenPart{{{1210, 954}, {70, 70}}, {0, 0}}},
      {"ten past the right and bottom", {1220, 964}, screen, OnScreenPart{{{1220, 964}, {60, 60}}, {0, 0}}},
      {"half off the left", {-35, 100}, screen, OnScreenPart{{{0, 100}, {35, 70}}, {35, 0}}},
      {"off the top by one", {10, -1}, screen, OnScreenPart{{{10, 0}, {70, 69}}, {0, 1}}},
      {"the last column only", {1279, 0}, screen, OnScreenPart{{{1279, 0}, {1, 70}}, {0, 0}}},
      {"just off the right", {1280, 0}, screen, std::nullopt},
      {"just off the top", {0, -70}, screen, std::nullopt},
      {"where 16-bit coordinates would wrap", {66261, 265}, screen, std::nullopt},
      {"65536 to the left", {-64711, 265}, screen, std::nullopt},
      {"at the top of the 32-bit range", {2147483647, 2147483647}, screen, std::nullopt},
      {"at the bottom of the 32-bit range", {-2147483647 - 1, 0}, screen, std::nullopt},
      {"on a monitor left of the main one", {-1900, -190}, secondMonitorLeft,
       OnScreenPart{{{-1900, -190}, {70, 70}}, {0, 0}}},
      {"above a monitor left of the main one", {-1900, -230}, secondMonitorLeft,
       OnScreenPart{{{-1900, -200}, {70, 40}}, {0, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PartOnScreen(c.corner, kRadarSize, c.screen), c.part);
  }
}

}  // namespace
}  // namespace skarnel
