// Skarnel: plays the game in the window that has the focus, from what the screen shows.
#include <windows.h>

#include <string>
#include <vector>

#include "calibration_record.h"
#include "capture_geometry.h"
#include "command_words.h"
#include "dib.h"
#include "frame_state.h"
#include "game_keys.h"
#include "screen_capture.h"
#include "services.h"
#include "startup.h"
#include "user_texts.h"

namespace skarnel {
namespace {

// The program's full path, twice, then the words of its command line.
std::vector<std::string> CommandLineList() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
  std::vector<std::string> list{path, path};
  for (std::string& word : SplitCommandLine(GetCommandLineA())) list.push_back(std::move(word));
  return list;
}

DibRecord CaptureBitmap(Point size) {
  const auto dib = newDib(size.x, size.y);
  if (!dib) FatalStop(kNoCaptureBitmapMessage);
  return *dib;
}

[[noreturn]] void Run(const std::vector<std::string>& commandLine) {
  startup::BindPresswick();
  GameKeys keys(startup::presswick.keys);

  const CalibrationRecord calibration = startup::HandleCmdLine(commandLine);
  // A centre whose capture corner is no screen point (NaN, infinite, huge) cannot be captured.
  // The centres never change, so neither do the corners.
  const auto aimCorner = CaptureCorner(calibration.aimX, calibration.aimY, kAimSize);
  const auto radarCorner = CaptureCorner(calibration.radarX, calibration.radarY, kRadarSize);
  if (!aimCorner || !radarCorner) FatalStop(kCalibrationOutOfRangeMessage);
  const DibRecord aimDib = CaptureBitmap(kAimSize);
  const DibRecord radarDib = CaptureBitmap(kRadarSize);
  ScreenCapture screen(aimDib, *aimCorner, radarDib, *radarCorner);
  FrameState frame;  // what the frames keep for the run: the power-up hold, the contact list

  PrintText(kStartingSoonText);
  PrintText(kClickIntoGameText);
  SleepSeconds(2);  // time for the user to give the game window the focus
  PrintText(kGameStartingText);
  ReleaseKeysOnAbruptEnd(keys);
  keys.HoldDown(UP);

  // The frame loop: runs flat out until a character is typed in the console.
  while (PollConsoleKey() < 0) {
    PlayFrame(frame, keys, screen);
  }

  killDib(aimDib);
  killDib(radarDib);
  keys.ReleaseHeld();  // forward, then the turn key the last steering frame left down
  NormalEnd();
}

}  // namespace
}  // namespace skarnel

int main() {
  skarnel::InstallExceptionFilter();
  const std::vector<std::string> commandLine = skarnel::CommandLineList();
  skarnel::CheckSharedConsole();
  skarnel::Run(commandLine);
}
