// The command line: the input split into words and the calibration chosen from them, and command
// lines built from the input whose words are known beforehand.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line.h"
#include "command_words.h"
#include "fuzz_check.h"
#include "number_word.h"

namespace {

using skarnel::CalibrationRecord;
using skarnel::CalibrationSource;
using Words = std::vector<std::string>;

constexpr std::string_view kSeparators = " \t\n";

// The words read as a record's four numbers, in order.
CalibrationRecord RecordOf(const Words& four) {
  return {skarnel::WordToNumber(four[0]), skarnel::WordToNumber(four[1]),
          skarnel::WordToNumber(four[2]), skarnel::WordToNumber(four[3])};
}

bool SameChoice(const skarnel::CommandLineChoice& a, const skarnel::CommandLineChoice& b) {
  return a.source == b.source && a.record == b.record;
}

// What holds of the choice whatever the words.
void CheckChoice(const Words& words) {
  const skarnel::CommandLineChoice choice = skarnel::ChooseCalibration(words);
  // Only "--manual" gives a record.
  if (choice.source != CalibrationSource::Manual) FUZZ_CHECK(choice.record == CalibrationRecord{});

  const auto first = std::find_if(words.begin(), words.end(),
                                  [](const std::string& w) { return skarnel::OptionIndex(w) != 0; });
  if (first == words.end()) {
    FUZZ_CHECK(choice.source == (words.empty() ? CalibrationSource::Mouse : CalibrationSource::Help));
    return;
  }
  if (*first != "--manual") {
    // The first option word decides alone.
    FUZZ_CHECK(SameChoice(choice, skarnel::ChooseCalibration(Words{*first})));
    return;
  }
  if (words.size() == 4) {
    // Each word a field, "--manual" reading as 0.
    FUZZ_CHECK(choice.source == CalibrationSource::Manual);
    FUZZ_CHECK(choice.record == RecordOf(words));
  } else if (words.size() == 2) {
    // The other word a list of the four fields; unless it is an option word too, the two words
    // in either order.
    const std::string& list = first == words.begin() ? words[1] : words[0];
    FUZZ_CHECK((choice.source == CalibrationSource::Manual) == (std::count(list.begin(), list.end(), ',') == 3));
    if (skarnel::OptionIndex(list) == 0) {
      FUZZ_CHECK(SameChoice(choice, skarnel::ChooseCalibration(Words{words[1], words[0]})));
    }
  } else {
    FUZZ_CHECK(choice.source == CalibrationSource::Help);
  }
}

// "--manual" with a list built from four fields drawn from the input reads as those fields.
void CheckManualList(FuzzedDataProvider& data) {
  Words fields;
  std::string list;
  for (int i = 0; i < 4; ++i) {
    std::string field = data.ConsumeRandomLengthString(12);
    std::erase(field, ',');
    list += (i == 0 ? "" : ",") + field;
    fields.push_back(std::move(field));
  }
  const skarnel::CommandLineChoice choice = skarnel::ChooseCalibration(Words{"--manual", list});
  FUZZ_CHECK(choice.source == CalibrationSource::Manual);
  FUZZ_CHECK(choice.record == RecordOf(fields));
  // One field more is no calibration.
  const skarnel::CommandLineChoice longer = skarnel::ChooseCalibration(Words{"--manual", list + ","});
  FUZZ_CHECK(longer.source == CalibrationSource::Help);
}

void Erase(std::string& text, std::string_view characters) {
  std::erase_if(text, [characters](char c) { return characters.find(c) != std::string_view::npos; });
}

// A run of characters from `characters`, at least `least` long.
std::string Run(FuzzedDataProvider& data, std::string_view characters, std::size_t least) {
  const std::size_t length = least + data.ConsumeIntegralInRange<std::size_t>(0, 3);
  std::string run;
  for (std::size_t i = 0; i < length; ++i) {
    run += characters[data.ConsumeIntegralInRange<std::size_t>(0, characters.size() - 1)];
  }
  return run;
}

struct Built {
  std::string line;
  Words words;
};

// A command line and its words: a program name, then plain words (no separator, not beginning
// with a double quote), option words and quoted words with \" for each double quote inside.
Built Build(FuzzedDataProvider& data) {
  Built built;
  built.line = Run(data, " \t", 0);
  std::string name = data.ConsumeRandomLengthString(24);
  const bool quotedName = data.ConsumeBool();
  if (quotedName) {
    Erase(name, "\"");
    built.line += '"' + name + '"';
  } else {
    Erase(name, " \t");
    if (name.empty() || name[0] == '"') name.insert(0, "s");
    built.line += name;
  }
  // A word that is not quoted needs a separator after it, and only blanks and tabs end a name
  // that is not quoted; a closing quote ends a word by itself.
  bool needSeparator = !quotedName;
  bool open = false;  // the last word is a quoted one without its closing quote

  const int count = data.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < count; ++i) {
    const std::size_t least = needSeparator ? 1 : 0;
    if (i == 0) {
      built.line += Run(data, " \t", least);
      built.line += Run(data, kSeparators, 0);
    } else {
      built.line += Run(data, kSeparators, least);
    }
    const int kind = data.ConsumeIntegralInRange(0, 2);
    std::string word = data.ConsumeRandomLengthString(24);
    if (kind == 0) {
      constexpr std::array<const char*, 5> kOptions = {"--manual", "--file", "--mouse", "-h",
                                                       "--help"};
      word = kOptions[word.size() % kOptions.size()];
    }
    if (kind < 2) {
      Erase(word, kSeparators);
      if (word.empty() || word[0] == '"') word.insert(0, "w");
      built.line += word;
      needSeparator = true;
    } else {
      // A backslash right before the closing quote would make it part of the word.
      while (!word.empty() && word.back() == '\\') word.pop_back();
      built.line += '"';
      for (const char c : word) built.line += c == '"' ? std::string("\\\"") : std::string(1, c);
      open = i + 1 == count && data.ConsumeBool();
      if (!open) built.line += '"';
      needSeparator = false;
    }
    built.words.push_back(word);
  }
  if (!open) built.line += Run(data, kSeparators, 0);
  return built;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckChoice(skarnel::SplitCommandLine(text));

  FuzzedDataProvider provider(data, size);
  const Built built = Build(provider);
  const Words words = skarnel::SplitCommandLine(built.line);
  FUZZ_CHECK(words == built.words);
  CheckChoice(words);
  CheckManualList(provider);
  return 0;
}
