/*
 * Checks how text is cut into console steps, given a start column and a line width. LayOutText
 * returns the steps together with the column where the cursor ends, and that column is what a
 * following call would start from.
 */
#include "console_layout.h"

#include <gtest/gtest.h>

namespace skarnel {
namespace {

using Kind = ConsoleStep::Kind;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, so it stands in skarnel itself,
// between the two unnamed namespaces.
void PrintTo(const ConsoleStep& step, std::ostream* out) {
  // The names are picked by the enum's numeric value, so their order must follow that of Kind.
  const char* kinds[] = {"Write", "LineFeed", "CarriageReturn"};
  *out << kinds[static_cast<int>(step.kind)] << "(" << step.column << ", \"" << step.text << "\")";
}

namespace {

ConsoleStep Write(int column, std::string text) { return {Kind::Write, column, std::move(text)}; }
const ConsoleStep kLineFeed{Kind::LineFeed, 0, {}};
const ConsoleStep kReturn{Kind::CarriageReturn, 0, {}};

TEST(LayOutText, LineFeedsAndCarriageReturnsMoveToColumnZero) {
  const auto layout = LayOutText("ab\ncd\rX", 3, 80);
  EXPECT_EQ(layout.steps, (std::vector{Write(3, "ab"), kLineFeed, Write(0, "cd"), kReturn, Write(0, "X")}));
  EXPECT_EQ(layout.column, 1);
}

TEST(LayOutText, WrapsOnlyWhenACharacterWouldLandBeyondTheWidth) {
  // Filling the line leaves the cursor at the width; the next character wraps, a line feed doesn't
  // make an empty line.
  auto layout = LayOutText("abcd", 1, 5);
  EXPECT_EQ(layout.steps, (std::vector{Write(1, "abcd")}));
  EXPECT_EQ(layout.column, 5);
  // The cursor already stands at the width, so "e" needs a line feed before it.
  layout = LayOutText("e\nf", 5, 5);
  EXPECT_EQ(layout.steps, (std::vector{kLineFeed, Write(0, "e"), kLineFeed, Write(0, "f")}));
  layout = LayOutText("abcdefghijkl", 0, 5);
  EXPECT_EQ(layout.steps, (std::vector{Write(0, "abcde"), kLineFeed, Write(0, "fghij"), kLineFeed, Write(0, "kl")}));
}

TEST(LayOutText, TabsReachTheNextMultipleOfFourButNotPastTheWidth) {
  struct Case {
    int column, width;
    const char* text;
    std::vector<ConsoleStep> steps;
    int end;
  };
  // From column 7 a tab reaches 8 with one space. From 6 in a width of 7 it would also reach 8 but
  // is cut to one space, and "x" wraps. At the width itself the tab wraps first and then fills
  // four columns from 0.
  const Case cases[] = {
      {0, 80, "\tx", {Write(0, "    x")}, 5},
      {2, 80, "\tx", {Write(2, "  x")}, 5},
      {4, 80, "\t", {Write(4, "    ")}, 8},
      {7, 9, "\tx", {Write(7, " x")}, 9},
      {6, 7, "\tx", {Write(6, " "), kLineFeed, Write(0, "x")}, 1},
      {9, 9, "\t", {kLineFeed, Write(0, "    ")}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " width " << c.width);
    const auto layout = LayOutText(c.text, c.column, c.width);
    EXPECT_EQ(layout.steps, c.steps);
    EXPECT_EQ(layout.column, c.end);
  }
}

}  // namespace
}  // namespace skarnel
