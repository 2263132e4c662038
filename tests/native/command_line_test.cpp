/*
 * Checks how the command line's words choose where the calibration comes from and, for the manual
 * form, which four numbers it holds. OptionIndex judges one word by itself; ChooseCalibration goes
 * through the words in order and lets the first option decide. Input that fits no accepted form
 * ends at the help instead of a guessed calibration.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skarnel {
namespace {

using Words = std::vector<std::string>;

// The brackets keep empty words and stray blanks visible in a failure trace: "--mouse " and "x"
// print as "[--mouse ][x]".
std::string Joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "]";
  return text;
}

TEST(OptionIndex, MatchesWholeWordsExactly) {
  struct Case {
    std::string word;
    int index;
  };
  // Index 0 stands for no option. Case, surrounding blanks and an attached value each spoil the
  // match, and "--help,-h" shows that a list of spellings is not a word of its own.
  const std::vector<Case> cases = {
      {"--manual", 1}, {"--file", 2},   {"--mouse", 3},  {"-h", 4},       {"--help", 5},
      {"-H", 0},       {"--HELP", 0},   {"--Help", 0},   {"--help=1", 0}, {"--mouse ", 0},
      {" --mouse", 0}, {"--manua", 0},  {"--manual2", 0}, {"help", 0},    {"-", 0},
      {"", 0},         {"--help,-h", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("word: " + c.word);
    EXPECT_EQ(OptionIndex(c.word), c.index);
  }
}

TEST(ChooseCalibration, TheFirstOptionWordDecides) {
  struct Case {
    Words words;
    CalibrationSource source;
  };
  // No words at all means the mouse, while words without an option among them mean the help. Words
  // before the first option are skipped, so "x --help" still finds its option.
  const std::vector<Case> cases = {
      {{}, CalibrationSource::Mouse},
      {{"--mouse"}, CalibrationSource::Mouse},
      {{"--file"}, CalibrationSource::File},
      {{"-h"}, CalibrationSource::Help},
      {{"--help"}, CalibrationSource::Help},
      {{"--file", "--mouse"}, CalibrationSource::File},
      {{"--mouse", "--file"}, CalibrationSource::Mouse},
      {{"x", "--help"}, CalibrationSource::Help},
      {{"--file", "-h"}, CalibrationSource::File},
      {{"-H", "--HELP", "--Help", "--help=1", "--file"}, CalibrationSource::File},
      {{"--mouse ", "x", "-h"}, CalibrationSource::Help},
      {{"x"}, CalibrationSource::Help},  // no option word at all
      {{""}, CalibrationSource::Help},
      {{"-H", "--HELP", "--Help", "--help=1"}, CalibrationSource::Help},
      {{"1", "2", "3", "4"}, CalibrationSource::Help},
      {{"1", "--mouse", "3", "--manual"}, CalibrationSource::Mouse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("words: " + Joined(c.words));
    EXPECT_EQ(ChooseCalibration(c.words).source, c.source);
  }
}

TEST(ChooseCalibration, ManualTakesTheRecordFromTheWords) {
  struct Case {
    Words words;
    CalibrationRecord record;
  };
  // In the four-word form a word's position is its field, and "--manual" takes up one of the four.
  // The number reading is lenient: "-#10" is hexadecimal and gives -16, "'A'" gives the character
  // code 65, "1,2" stops at the comma and gives 1, and "x" gives 0.
  const std::vector<Case> cases = {
      // Four words in all, "--manual" reading as 0 wherever it stands.
      {{"--manual", "100", "200", "300"}, {0, 100, 200, 300}},
      {{"100", "200", "300", "--manual"}, {100, 200, 300, 0}},
      {{"1.5", "--manual", "-#10", "'A'"}, {1.5, 0, -16, 65}},
      {{"--manual", "--file", "7", "x"}, {0, 0, 7, 0}},  // later options are plain words
      {{"--manual", "--manual", "1,2", "3"}, {0, 0, 1, 3}},
      // "--manual" and one list of four comma-separated fields, in either order.
      {{"--manual", "100,200,300,400"}, {100, 200, 300, 400}},
      {{"100,200,300,400", "--manual"}, {100, 200, 300, 400}},
      {{"--manual", "-1.5,#FF,2.5e2,-7"}, {-1.5, 255, 250, -7}},
      {{"--manual", "1,,x,4"}, {1, 0, 0, 4}},
      {{"--manual", " 1, 2,\t3,4"}, {1, 2, 3, 4}},
      {{"--manual", ",,,"}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("words: " + Joined(c.words));
    const CommandLineChoice choice = ChooseCalibration(c.words);
    EXPECT_EQ(choice.source, CalibrationSource::Manual);
    EXPECT_EQ(choice.record, c.record);
  }
}

TEST(ChooseCalibration, OtherManualFormsShowTheHelp) {
  // The word count must be four, or two with a list of exactly four fields. A comma at either end
  // adds an empty field, so ",1,2,3,4" has five and is refused.
  const std::vector<Words> cases = {
      {"--manual"},
      {"--manual", "1", "2"},
      {"--manual", "1", "2", "3", "4"},
      {"--manual", "1,2,3"},
      {"--manual", "1,2,3,4,5"},
      {"--manual", "1,2,3,4,"},
      {"--manual", ",1,2,3,4"},
      {"--manual", "1 2 3 4"},
      {"--manual", "--manual"},
      {"--manual", "1,2", "3,4"},
      {"x", "--manual", "1,2,3,4"},
  };
  for (const Words& words : cases) {
    SCOPED_TRACE("words: " + Joined(words));
    EXPECT_EQ(ChooseCalibration(words).source, CalibrationSource::Help);
  }
}

}  // namespace
}  // namespace skarnel
