#pragma once

// Every text that Skarnel shows its user, on the console or in the crash-report file.
// Their wording and trailing blanks are kept exactly as users and their scripts know them.

#include <array>
#include <string_view>

namespace skarnel {

// The start of play.
inline constexpr std::string_view kStartingSoonText = "Automated game playing starting in 2 seconds... \n";
inline constexpr std::string_view kClickIntoGameText = "Please click in game window and sit back! \n";
inline constexpr std::string_view kGameStartingText =
    "Game starting now! Click back to this window and press any key to exit... \n";

// The mouse calibration: a prompt for each of the two points, then the point the mouse was at.
inline constexpr std::array<std::string_view, 2> kCalibrationPrompts = {
    "Place mouse in center of the aiming square and press any key \n",
    "Place mouse in center of radar and press any key\n",
};
inline constexpr std::string_view kPromptFormat = " %s";
inline constexpr std::string_view kSelectionFormat = "Selection %d is:    ";
inline constexpr std::string_view kPointFormat = " %d,%d \n";

// The messages of the fatal stops.
inline constexpr std::string_view kNoPresswickMessage = "ERROR: Couldn't Presswick.dll \n";
inline constexpr std::string_view kNoPresswickRoutineMessage = "ERROR: Could not find a Presswick routine \n";
inline constexpr std::string_view kNoPointwellMessage = "ERROR: Couldn't open Pointwell.dll !\n";
inline constexpr std::string_view kNoPointwellRoutineMessage = "ERROR: Could not find a Pointwelll routine \n";
inline constexpr std::string_view kNoGameInfoMessage = "bad file number (-1)";
inline constexpr std::string_view kNoCalibrationRecordMessage = "ERROR: .gameInfo holds no calibration record \n";
inline constexpr std::string_view kCalibrationOutOfRangeMessage = "ERROR: calibration value out of range \n";
inline constexpr std::string_view kNoCaptureBitmapMessage = "ERROR: couldn't create a capture bitmap \n";

// What frames a fatal stop's message: on the console, then in the crash-report file.
inline constexpr std::string_view kFatalHeading = "\nFatal run-time error:\n";
inline constexpr std::string_view kFatalEnding = "\n\n";
inline constexpr std::string_view kPressEnterPrompt = "\n\nPress Enter...\n";
inline constexpr std::string_view kCrashReportHeading = "Fatal run-time error:\n";

// The help, printed one after the other; every description starts in the eleventh column.
inline constexpr std::array<std::string_view, 5> kHelpText = {
    "\n\n Help for using Skarnel: \n",
    "--manual  Enter in the location of the game window (aim and radar) on the command line in a "
    "comma seperated list: X1,Y1,X2,Y2 \n",
    "--file    Read the game window locations from file, .gameInfo \n",
    "--mouse   Use the mouse to designate the two locations (default) \n",
    "--help,-h Display this help \n",
};

}  // namespace skarnel
