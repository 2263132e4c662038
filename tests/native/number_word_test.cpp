/*
 * Checks how WordToNumber turns the start of a text into a double. The tests hand tables of words
 * and expected numbers to ExpectNumbers, which compares them one by one. The tables cover plain
 * prefixes, skipped blanks and `--` comments, signs with hexadecimal digits, decimal rounding and
 * range, and quoted characters. The function gives 0 both for a zero and for a text without a
 * number, so a 0 in a table does not tell the two apart.
 */
#include "number_word.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace skarnel {
namespace {

struct Case {
  std::string word;
  double number;
};

// EXPECT_EQ compares doubles exactly, so a result one bit off fails. It also holds -0.0 equal to
// 0.0, which hides the sign of a zero.
void ExpectNumbers(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("word: " + c.word);
    EXPECT_EQ(WordToNumber(c.word), c.number);
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(WordToNumber, ReadsTheNumberAtTheStart) {
  ExpectNumbers({
      {"12", 12},       {"-5", -5},      {"+7", 7},      {"3.5", 3.5},       {".5", 0.5},
      {"5.", 5},        {"#1F", 31},     {"#1f", 1},     {"-#10", -16},      {"1e3", 1000},
      {"25E-1", 2.5},   {"12e", 0},      {"12x", 12},    {"abc", 0},         {"x12", 0},
      {"", 0},          {"10,20,30,40", 10},             {"'A'", 65},        {"--5", 0},
      {"{1}", 0},       {"\"5\"", 0},    {"-{1}", 0},    {"0.1", 0.1},       {"007", 7},
  });
}

TEST(WordToNumber, SkipsBlanksAndComments) {
  ExpectNumbers({
      {" \t\r\n42", 42},
      {" \t\r\n", 0},
      {"-- note\n7", 7},
      {"--x\r-3", -3},
      {"--a\n --b\r\n 8", 8},   // comments one after another
      {"--a\n--b", 0},          // ending inside the second
      {"--", 0},
      {"- -5", 0},              // no comment, and no number after the sign
      {"-\n5", 0},
      {"5 --x", 5},
  });
}

TEST(WordToNumber, SignsAndHexadecimal) {
  ExpectNumbers({
      {"-", 0},
      {"+", 0},
      {"+-5", 0},
      {"-+5", 0},
      {"+#A", 10},
      {"#", 0},
      {"-#", 0},
      {"#G", 0},
      {"#0", 0},
      {"#ABCDEF", 11259375},
      {"#7FFFFFFF", 2147483647},
      {"#FFFFFFFF", 4294967295.0},
      {"#10000000000000000", 18446744073709551616.0},
      {"#1F-3", 31},
      {"#" + std::string(300, 'F'), kInf},
      {"-#" + std::string(300, 'F'), -kInf},
  });
}

// Range depends on digits and exponent together: 0.0001e312 is 1e308 and fits, while 1000e306 is
// 1e309 and becomes infinity. An exponent mark without digits makes the whole word 0 (`1e+`).
TEST(WordToNumber, DecimalsAreCorrectlyRounded) {
  ExpectNumbers({
      {".", 0},
      {"-.", 0},
      {".e5", 0},
      {"e5", 0},
      {"1.5e3x", 1500},
      {"1e3.5", 1000},
      {"1e+", 0},
      {"1E-", 0},
      {"1e+2", 100},
      {"-2.5e+2", -250},
      {"5.e1", 50},
      {".5E1", 5},
      {"1.25e-2", 0.0125},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"0.0001e312", 1e308},
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1000e306", kInf},
      {"0.001e312", kInf},
      {"1e99999999999999999999999", kInf},
      {"1e-999", 0},
      {"-1e-999", 0},
      {"0.01e-322", 0},
      {"100000e-330", 0},
      {"1e-99999999999999999999999", 0},
      {"0e999", 0},
  });
  // The table cannot see that an underflowing negative number keeps its sign, because -0.0 == 0.0.
  EXPECT_TRUE(std::signbit(WordToNumber("-1e-999")));
}

// The byte E9 must give 233, not -23, so the character counts as unsigned.
TEST(WordToNumber, CharacterConstants) {
  ExpectNumbers({
      {"'A'", 65},     {"-'A'", -65},    {"+'A'", 65},     {"' '", 32},      {"'A'xyz", 65},
      {"'\\n'", 10},   {"'\\t'", 9},     {"'\\r'", 13},    {"'\\\\'", 92},   {"'\\''", 39},
      {"'\\\"'", 34},  {"'\"'", 34},     {"'\xE9'", 233},  {"'ab'", 0},      {"''", 0},
      {"'''", 0},      {"'\\q'", 0},     {"'\\n", 0},      {"'\\'", 0},      {"'\\", 0},
      {"'A", 0},       {"'", 0},
  });
}

}  // namespace
}  // namespace skarnel
