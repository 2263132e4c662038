#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calibration_record.h"

namespace skarnel {

enum class CalibrationSource { Mouse, File, Manual, Help };

struct CommandLineChoice {
  CalibrationSource source = CalibrationSource::Help;
  CalibrationRecord record;  // only for Manual
};

// 1 "--manual", 2 "--file", 3 "--mouse", 4 "-h", 5 "--help", 0 any other word. Exact and
// case-sensitive.
int OptionIndex(std::string_view word);

// Where the calibration comes from, given the command-line words without the program name. No
// words: the mouse. Otherwise the first option word decides, and without one the help is shown.
// "--manual" takes the record from the words: with four words in all, from the four in order
// ("--manual" reading as 0); with two, from the other word's four comma-separated fields. Any
// other form shows the help.
CommandLineChoice ChooseCalibration(std::span<const std::string> words);

}  // namespace skarnel
