/*
 * Turns text into console steps without touching a console, gathering characters into a run that
 * is flushed before each move and at the end.
 */
#include "console_layout.h"

#include <algorithm>

namespace skarnel {

ConsoleLayout LayOutText(std::string_view text, int column, int width) {
  width = std::max(width, 1);
  ConsoleLayout layout;
  std::string run;
  int runColumn = column;

  const auto flush = [&] {
    if (!run.empty()) layout.steps.push_back({ConsoleStep::Kind::Write, runColumn, run});
    run.clear();
  };
  const auto move = [&](ConsoleStep::Kind kind) {
    flush();
    layout.steps.push_back({kind, 0, {}});
    column = 0;
    runColumn = 0;
  };
  const auto place = [&](char c) {
    // Wraps only when another character comes, so a line feed after an exactly full line makes one
    // step, not two.
    if (column >= width) move(ConsoleStep::Kind::LineFeed);
    run += c;
    ++column;
  };

  for (const char c : text) {
    if (c == '\n') {
      move(ConsoleStep::Kind::LineFeed);
    } else if (c == '\r') {
      move(ConsoleStep::Kind::CarriageReturn);
    } else if (c == '\t') {
      // Without this wrap a tab at the full width would yield no blanks.
      if (column >= width) move(ConsoleStep::Kind::LineFeed);
      const int stop = std::min((column / 4 + 1) * 4, width);
      while (column < stop) place(' ');
    } else {
      place(c);
    }
  }
  flush();
  layout.column = column;
  return layout;
}

}  // namespace skarnel
