#include <cstdio>
#include <vector>

#include "console_layout.h"
#include "service_state.h"
#include "services.h"

namespace skarnel {

namespace {

// Places the text into the screen buffer at the cursor, in the console's current colours, and
// moves the cursor on; a line feed on the last line scrolls the buffer up by one line.
void WriteToConsole(std::string_view text) {
  ServiceState& state = Services();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(state.consoleOutput, &info)) return;
  const WORD colours = info.wAttributes;
  const SHORT lastRow = static_cast<SHORT>(info.dwSize.Y - 1);
  SHORT row = info.dwCursorPosition.Y;

  const ConsoleLayout layout = LayOutText(text, state.currentColumn, state.consoleWidth);
  for (const ConsoleStep& step : layout.steps) {
    switch (step.kind) {
      case ConsoleStep::Kind::Write: {
        std::vector<CHAR_INFO> cells(step.text.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
          cells[i].Char.AsciiChar = step.text[i];
          cells[i].Attributes = colours;
        }
        const SHORT width = static_cast<SHORT>(cells.size());
        SMALL_RECT target{static_cast<SHORT>(step.column), row,
                          static_cast<SHORT>(step.column + width - 1), row};
        WriteConsoleOutputA(state.consoleOutput, cells.data(), COORD{width, 1}, COORD{0, 0}, &target);
        break;
      }
      case ConsoleStep::Kind::LineFeed:
        if (row < lastRow) {
          ++row;
        } else {
          const SMALL_RECT whole{0, 0, static_cast<SHORT>(info.dwSize.X - 1), lastRow};
          SMALL_RECT below = whole;
          below.Top = 1;
          CHAR_INFO blank;
          blank.Char.AsciiChar = ' ';
          blank.Attributes = colours;
          ScrollConsoleScreenBufferA(state.consoleOutput, &below, &whole, COORD{0, 0}, &blank);
        }
        break;
      case ConsoleStep::Kind::CarriageReturn:
        break;
    }
  }
  state.currentColumn = layout.column;
  // The cursor cannot stand beyond the last column; a full line keeps it on that column until the
  // next character wraps.
  const int cursorColumn = layout.column < state.consoleWidth ? layout.column : state.consoleWidth - 1;
  SetConsoleCursorPosition(state.consoleOutput, COORD{static_cast<SHORT>(cursorColumn), row});
}

}  // namespace

void WriteErrorText(std::string_view text) {
  SetUpConsole();
  WriteToConsole(text);
}

void PrintText(std::string_view text) {
  SetUpConsole();
  if (Services().stdoutIsConsole) {
    WriteToConsole(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
}

void PrintFormatted(std::string_view format, std::initializer_list<FormatValue> values) {
  PrintText(FormatText(format, values));
}

}  // namespace skarnel
