/*
 * Checks that FormatText fills %d and %s from its arguments in order, turns %% into one percent
 * sign, copies other percent sequences unchanged, puts nothing where arguments run out and ignores
 * spare ones.
 */
#include "print_format.h"

#include <gtest/gtest.h>

namespace skarnel {
namespace {

TEST(FormatText, ReplacesPlaceholdersInOrder) {
  EXPECT_EQ(FormatText(" %s", {"Place mouse \n"}), " Place mouse \n");
  EXPECT_EQ(FormatText("Selection %d is:    ", {std::int64_t{2}}), "Selection 2 is:    ");
  EXPECT_EQ(FormatText(" %d,%d \n", {std::int64_t{-640}, std::int64_t{512}}), " -640,512 \n");
  EXPECT_EQ(FormatText("%d%%", {std::int64_t{-2147483648}}), "-2147483648%");
}

TEST(FormatText, LeavesWhatIsNoPlaceholderAlone) {
  EXPECT_EQ(FormatText("100% %x %", {}), "100% %x %");
  EXPECT_EQ(FormatText("[%d][%s]", {}), "[][]");
  EXPECT_EQ(FormatText("%d", {std::int64_t{1}, std::int64_t{2}}), "1");
}

}  // namespace
}  // namespace skarnel
