#pragma once

// The console and process services through which Skarnel talks to its user and ends.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "print_format.h"

namespace skarnel {

// Process start, before anything else: processor exceptions that nothing handles end the process
// at once with the exception's code.
void InstallExceptionFilter();

class GameKeys;

// From the start of play: the console's close, Ctrl+C, Ctrl+Break, logoff and shutdown events and
// a processor exception let go of the keys held in `keys` before they end the process.
void ReleaseKeysOnAbruptEnd(GameKeys& keys);

// Process start: whether other processes share this console, which spares them the Press Enter
// prompt of a fatal stop.
void CheckSharedConsole();

// -1 at once when no key press is waiting; otherwise the typed character as a signed byte.
std::int32_t PollConsoleKey();

// Waits for a typed character and returns it as a signed byte.
std::int32_t WaitConsoleKey();

// Standard output: straight onto the console when it is one, else through the buffered stream.
void PrintText(std::string_view text);
void PrintFormatted(std::string_view format, std::initializer_list<FormatValue> values);

void SleepSeconds(std::int32_t seconds);

// Reports the message on the console and in the crash-report file, then ends with exit code 1.
[[noreturn]] void FatalStop(std::string_view message);
// Ends with the code, without any prompt.
[[noreturn]] void StopWithCode(int code);
// Ends with exit code 0, printing nothing.
[[noreturn]] void NormalEnd();

}  // namespace skarnel
