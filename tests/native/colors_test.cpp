/*
 * Checks that ColorMatch returns 1 for triples equal channel by channel and 0 for the rest.
 */
#include "colors.h"

#include <gtest/gtest.h>

namespace skarnel {
namespace {

TEST(ColorMatch, OnlyEqualTriplesMatch) {
  struct Case {
    ColorTriple a, b;
    std::int32_t match;
  };
  // One case for each channel differs by a single step, so no channel can be left out of the
  // comparison; the reversed triple shows that order counts.
  const Case cases[] = {
      {{0, 255, 0}, {0, 255, 0}, 1},       {{255, 255, 255}, {255, 255, 255}, 1},
      {{1, 255, 0}, {0, 255, 0}, 0},       {{0, 254, 0}, {0, 255, 0}, 0},
      {{0, 255, 1}, {0, 255, 0}, 0},       {{153, 255, 51}, {51, 255, 153}, 0},
      {{0, 0, 0}, {255, 255, 255}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << +c.a[0] << "," << +c.a[1] << "," << +c.a[2] << " vs "
                                    << +c.b[0] << "," << +c.b[1] << "," << +c.b[2]);
    EXPECT_EQ(ColorMatch(c.a, c.b), c.match);
  }
}

}  // namespace
}  // namespace skarnel
