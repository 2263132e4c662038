#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace skarnel {

// The crash-report file, in the current directory.
inline constexpr const char* kCrashReportFile = "skarnel-crash.txt";

// Console input modes: line editing with echo between key reads, one raw-ish character during a
// key read, and fully raw (Ctrl+C as character 3) while the Press Enter prompt waits.
inline constexpr DWORD kNormalInputMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
inline constexpr DWORD kKeyReadInputMode = ENABLE_PROCESSED_INPUT;
inline constexpr DWORD kRawInputMode = 0;
inline constexpr DWORD kEndOutputMode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;

// What the services keep for the whole process.
struct ServiceState {
  bool setUp = false;
  bool consoleShared = false;
  bool userStop = false;
  std::vector<HMODULE> loadedLibraries;  // in load order

  bool stdoutIsConsole = true;
  bool stdinIsConsole = true;
  HANDLE consoleOutput = INVALID_HANDLE_VALUE;  // the console itself, also when stdout is redirected
  HANDLE consoleInput = INVALID_HANDLE_VALUE;   // standard input
  int consoleWidth = 80;
  int currentColumn = 0;  // from 0; equals the width after a full line, until the next character
};

ServiceState& Services();

// Runs once, at the first use of the console.
void SetUpConsole();

// Error texts go onto the console itself, whatever is redirected.
void WriteErrorText(std::string_view text);

// The end of every stop: output mode reset, libraries released in load order, runtime exit.
[[noreturn]] void EndSequence(int code);

}  // namespace skarnel
