/*
 * Checks how a centre and a capture size become the capture's top-left corner, and which results
 * are refused.
 */
#include "capture_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace skarnel {
namespace {

TEST(CaptureCorner, FloorsTheCentreLessHalfTheSize) {
  struct Case {
    double x, y;
    ScreenPoint size, corner;
  };
  // The floor matters below zero: -0.25 - 17.5 is -17.75, which gives -18, where truncation would
  // give -17.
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
  // With half the radar size being 35, 2147483683 gives 2147483648 and -2147483614 gives
  // -2147483649, each one step outside the 32-bit range; -2147483613 below still fits exactly.
  for (const double bad : {inf, -inf, nan, 2147483683.0, -2147483614.0, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CaptureCorner(bad, 0, kRadarSize));
    EXPECT_FALSE(CaptureCorner(0, bad, kRadarSize));
  }
  EXPECT_TRUE(CaptureCorner(-2147483613.0, 0, kRadarSize));
}

}  // namespace
}  // namespace skarnel
