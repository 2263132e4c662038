#pragma once

// The routines of Skarnel's start-up: the key library bound, the calibration record obtained.

#include <windows.h>

#include <string>
#include <vector>

#include "calibration_record.h"
#include "key_codes.h"

namespace skarnel::startup {

// Presswick, bound once at start-up and kept for the whole run.
struct PresswickBinding {
  HMODULE dll = nullptr;
  KeyRoutines keys;  // SendInput, HoldDown, Release
};
extern PresswickBinding presswick;

// Loads "./library/Presswick.dll" and binds its three routines, or stops the run.
void BindPresswick();

// The calibration record, as the command line asks for it: calibrated with the mouse, read from
// ".gameInfo" or given on the command line. Ends the run itself after the help.
CalibrationRecord HandleCmdLine(const std::vector<std::string>& commandLine);

// Prints the help and ends the run with exit code 1.
[[noreturn]] void ShowHelp();

// The mouse calibration: asks for the two points and writes them to ".gameInfo".
void CalibrateWithMouse();

// The calibration record held by ".gameInfo", or a fatal stop.
CalibrationRecord ReadGameInfo();

}  // namespace skarnel::startup
