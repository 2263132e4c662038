#pragma once

#include <string>
#include <string_view>

// How a text printed from the top-left corner of a cleared console reads back through
// Console::Screen(): each line without its trailing blanks, empty lines at the end dropped. For
// texts whose lines fit the console width.
inline std::string AsScreen(std::string_view text) {
  std::string screen, line;
  std::size_t keep = 0;  // length of screen up to the last line that holds anything
  const auto endLine = [&](bool more) {
    line.erase(line.find_last_not_of(' ') + 1);
    screen += line;
    if (!line.empty()) keep = screen.size();
    if (more) screen += '\n';
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n') {
      endLine(true);
    } else {
      line += c;
    }
  }
  endLine(false);
  screen.resize(keep);
  return screen;
}
