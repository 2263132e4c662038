// The command line: the input split into words and the calibration chosen from them, and command
// lines built from the input whose words are known beforehand.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

CalibrationRecord RecordOf(std::string_view a, std::string_view b, std::string_view c,
                           std::string_view d) {
  return {skarnel::WordToNumber(a), skarnel::WordToNumber(b), skarnel::WordToNumber(c),
          skarnel::WordToNumber(d)};
}

// The choice follows the first option word; "--manual" needs four words, or two of which the
// other holds four comma-separated fields.
void CheckChoice(const Words& words) {
  const skarnel::CommandLineChoice choice = skarnel::ChooseCalibration(words);
  if (choice.source != CalibrationSource::Manual) FUZZ_CHECK(choice.record == CalibrationRecord{});
  if (words.empty()) {
    FUZZ_CHECK(choice.source == CalibrationSource::Mouse);
    return;
  }
  const auto first = std::find_if(words.begin(), words.end(),
                                  [](const std::string& w) { return skarnel::OptionIndex(w) != 0; });
  const int option = first == words.end() ? 0 : skarnel::OptionIndex(*first);
  switch (option) {
    case 1:
      if (words.size() == 4) {
        FUZZ_CHECK(choice.source == CalibrationSource::Manual);
        FUZZ_CHECK(choice.record == RecordOf(words[0], words[1], words[2], words[3]));
      } else if (words.size() == 2) {
        const std::string_view list = first == words.begin() ? words[1] : words[0];
        if (std::count(list.begin(), list.end(), ',') != 3) {
          FUZZ_CHECK(choice.source == CalibrationSource::Help);
          break;
        }
        std::array<std::size_t, 3> commas{};
        commas[0] = list.find(',');
        commas[1] = list.find(',', commas[0] + 1);
        commas[2] = list.find(',', commas[1] + 1);
        FUZZ_CHECK(choice.source == CalibrationSource::Manual);
        FUZZ_CHECK(choice.record == RecordOf(list.substr(0, commas[0]),
                                             list.substr(commas[0] + 1, commas[1] - commas[0] - 1),
                                             list.substr(commas[1] + 1, commas[2] - commas[1] - 1),
                                             list.substr(commas[2] + 1)));
      } else {
        FUZZ_CHECK(choice.source == CalibrationSource::Help);
      }
      break;
    case 2: FUZZ_CHECK(choice.source == CalibrationSource::File); break;
    case 3: FUZZ_CHECK(choice.source == CalibrationSource::Mouse); break;
    default: FUZZ_CHECK(choice.source == CalibrationSource::Help); break;
  }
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
  return 0;
}
