/*
 * Decides from the command-line words where the calibration comes from. ChooseCalibration looks
 * for the first option word, and only "--manual" goes on to ManualChoice, which reads the numbers
 * out of the same words. Forms that fit nothing end as Help.
 */
#include "command_line.h"

#include <array>
#include <cstddef>
#include <optional>

#include "number_word.h"

namespace skarnel {

namespace {

// The order is fixed: OptionIndex returns position plus 1, and the case labels in
// ChooseCalibration and the test for 1 in ManualChoice rely on it.
constexpr std::array<std::string_view, 5> kOptions = {"--manual", "--file", "--mouse", "-h",
                                                      "--help"};

CalibrationRecord RecordOf(const std::array<std::string_view, 4>& fields) {
  return {WordToNumber(fields[0]), WordToNumber(fields[1]), WordToNumber(fields[2]),
          WordToNumber(fields[3])};
}

// The word split at every comma, when that gives exactly four fields.
std::optional<std::array<std::string_view, 4>> FourFields(std::string_view word) {
  std::array<std::string_view, 4> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t comma = word.find(',');
    const bool last = i + 1 == fields.size();
    // The first three fields need a comma after them and the fourth must have none: "1,2,3" fails
    // at the third field, "1,2,3,4,5" at the fourth. Empty fields pass, as in "1,,3,4".
    if ((comma == std::string_view::npos) != last) return std::nullopt;
    fields[i] = word.substr(0, comma);
    if (!last) word.remove_prefix(comma + 1);
  }
  return fields;
}

CommandLineChoice ManualChoice(std::span<const std::string> words) {
  if (words.size() == 4) {
    return {CalibrationSource::Manual, RecordOf({words[0], words[1], words[2], words[3]})};
  }
  if (words.size() == 2) {
    // "--manual" is one of the two; the list is the other.
    const std::string& list = OptionIndex(words[0]) == 1 ? words[1] : words[0];
    if (const auto fields = FourFields(list)) return {CalibrationSource::Manual, RecordOf(*fields)};
  }
  return {CalibrationSource::Help, {}};
}

}  // namespace

int OptionIndex(std::string_view word) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (word == kOptions[i]) return static_cast<int>(i + 1);
  }
  return 0;
}

CommandLineChoice ChooseCalibration(std::span<const std::string> words) {
  if (words.empty()) return {CalibrationSource::Mouse, {}};
  // Words before the first option are skipped and later options are ignored, so "--file --manual"
  // reads the file.
  for (const std::string& word : words) {
    switch (OptionIndex(word)) {
      case 1: return ManualChoice(words);
      case 2: return {CalibrationSource::File, {}};
      case 3: return {CalibrationSource::Mouse, {}};
      case 4:
      case 5: return {CalibrationSource::Help, {}};
      default: break;
    }
  }
  return {CalibrationSource::Help, {}};
}

}  // namespace skarnel
