#include "command_words.h"

#include <cstddef>
#include <utility>

namespace skarnel {

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the words begin: after the program name and the blanks and tabs around it.
std::size_t ArgumentsStart(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlankOrTab(line[i])) ++i;
  if (i < line.size() && line[i] == '"') {
    const std::size_t closing = line.find('"', i + 1);
    i = closing == std::string_view::npos ? line.size() : closing + 1;
  } else {
    while (i < line.size() && !IsBlankOrTab(line[i])) ++i;
  }
  while (i < line.size() && IsBlankOrTab(line[i])) ++i;
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> words;
  std::size_t i = ArgumentsStart(commandLine);
  for (;;) {
    while (i < commandLine.size() && IsSeparator(commandLine[i])) ++i;
    if (i == commandLine.size()) return words;

    std::string word;
    if (commandLine[i] == '"') {
      // Up to the closing quote, which ends the word even when text follows it directly.
      for (++i; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '\\' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
          word += '"';
          ++i;
        } else if (c == '"') {
          ++i;
          break;
        } else {
          word += c;
        }
      }
    } else {
      for (; i < commandLine.size() && !IsSeparator(commandLine[i]); ++i) word += commandLine[i];
    }
    words.push_back(std::move(word));
  }
}

}  // namespace skarnel
