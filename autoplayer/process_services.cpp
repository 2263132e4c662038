#include <cstdio>
#include <cstdlib>

#include "service_state.h"
#include "services.h"
#include "tracked_library.h"
#include "user_texts.h"

namespace skarnel {

namespace {

// The crash-report file, written anew in text mode so that its lines end in CR LF. A file that
// cannot be created is passed over.
void WriteCrashReport(std::string_view message) {
  std::FILE* file = std::fopen(kCrashReportFile, "w");
  if (!file) return;
  std::fwrite(kCrashReportHeading.data(), 1, kCrashReportHeading.size(), file);
  std::fwrite(message.data(), 1, message.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

// Waits for a key only when nobody else shares the console (a program started in a window of its
// own would otherwise vanish with its message) and only when there is a console to read.
void ApplyPressEnterRule() {
  const ServiceState& state = Services();
  if (state.consoleShared || state.userStop || !state.stdinIsConsole) return;
  WriteErrorText(kPressEnterPrompt);
  SetConsoleMode(state.consoleInput, kRawInputMode);
  char c;
  DWORD read;
  ReadConsoleA(state.consoleInput, &c, 1, &read, nullptr);
}

}  // namespace

void SleepSeconds(std::int32_t seconds) {
  if (seconds >= 1) Sleep(static_cast<DWORD>(seconds) * 1000);
}

HMODULE LoadTrackedLibrary(const char* path) {
  HMODULE library = LoadLibraryA(path);
  if (library) Services().loadedLibraries.push_back(library);
  return library;
}

void EndSequence(int code) {
  ServiceState& state = Services();
  SetConsoleMode(state.consoleOutput, kEndOutputMode);
  for (HMODULE library : state.loadedLibraries) FreeLibrary(library);
  std::exit(code);  // writes out the buffered standard output
}

void FatalStop(std::string_view message) {
  SetUpConsole();
  WriteErrorText(kFatalHeading);
  WriteErrorText(message);
  WriteErrorText(kFatalEnding);
  WriteCrashReport(message);
  _fcloseall();
  ApplyPressEnterRule();
  EndSequence(1);
}

void StopWithCode(int code) {
  Services().userStop = true;
  _fcloseall();
  EndSequence(code);
}

void NormalEnd() {
  _fcloseall();
  EndSequence(0);
}

}  // namespace skarnel
