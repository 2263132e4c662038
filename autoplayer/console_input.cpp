#include "service_state.h"
#include "services.h"

namespace skarnel {

namespace {

constexpr std::int32_t kNoKey = -1;
constexpr std::int32_t kEnter = 13;

std::int32_t AsSignedByte(char c) { return static_cast<signed char>(c); }

// One character from the console, without line editing or echo. This read passes over key presses
// that yield no character and waits for one that does.
std::int32_t ReadKeyCharacter() {
  const HANDLE input = Services().consoleInput;
  SetConsoleMode(input, kKeyReadInputMode);
  char c = 0;
  DWORD read = 0;
  ReadConsoleA(input, &c, 1, &read, nullptr);
  SetConsoleMode(input, kNormalInputMode);
  return AsSignedByte(c);
}

// Standard input that is no console: a waiting byte is the typed character and the end of the
// input counts as Enter, so that neither the poll nor the wait can block for ever.
std::int32_t ReadInputByte() {
  char c = 0;
  DWORD read = 0;
  if (!ReadFile(Services().consoleInput, &c, 1, &read, nullptr) || read == 0) return kEnter;
  return AsSignedByte(c);
}

std::int32_t PollStandardInput() {
  const HANDLE input = Services().consoleInput;
  if (GetFileType(input) == FILE_TYPE_PIPE) {
    DWORD waiting = 0;
    if (!PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr)) return kEnter;  // closed
    if (waiting == 0) return kNoKey;
  }
  return ReadInputByte();  // files and devices answer at once
}

}  // namespace

std::int32_t PollConsoleKey() {
  SetUpConsole();
  if (!Services().stdinIsConsole) return PollStandardInput();
  const HANDLE input = Services().consoleInput;
  for (;;) {
    INPUT_RECORD record;
    DWORD pending = 0;
    if (!PeekConsoleInputA(input, &record, 1, &pending) || pending == 0) return kNoKey;
    // Only a key press that yields a character is read, so the read returns at once and the frame
    // loop never waits: Shift, Ctrl, Alt, the arrow and function keys, and the arrow keys that
    // Skarnel itself presses while its own console has the focus, are passed over like key
    // releases, mouse, focus, menu and size events.
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        record.Event.KeyEvent.uChar.AsciiChar != 0) {
      return ReadKeyCharacter();
    }
    ReadConsoleInputA(input, &record, 1, &pending);
  }
}

std::int32_t WaitConsoleKey() {
  SetUpConsole();
  if (!Services().stdinIsConsole) return ReadInputByte();
  return ReadKeyCharacter();
}

}  // namespace skarnel
