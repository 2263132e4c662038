#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarnel {

// What printing a text to a console does, step by step: characters written on the cursor's line
// from a column on, and moves to the start of the next line (scrolling at the bottom) or of the
// same line. Columns count from 0.
struct ConsoleStep {
  enum class Kind { Write, LineFeed, CarriageReturn };
  Kind kind;
  int column = 0;    // Write: where the text begins
  std::string text;  // Write: the characters, tabs already expanded

  friend bool operator==(const ConsoleStep&, const ConsoleStep&) = default;
};

struct ConsoleLayout {
  std::vector<ConsoleStep> steps;
  int column = 0;  // where the next character lands; may equal the width until it wraps
};

// Lays a text out from the given column of a console `width` columns wide: a line feed goes to the
// next line, a carriage return to the line's start, a character that would land beyond the width
// first continues the text on the next line, and a tab becomes blanks up to the next multiple of
// 4 (never past the width).
ConsoleLayout LayOutText(std::string_view text, int column, int width);

}  // namespace skarnel
