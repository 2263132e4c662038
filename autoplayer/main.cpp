// Skarnel: plays the game in the window that has the focus, from what the screen shows.
#include <windows.h>

#include <string>
#include <vector>

#include "capture_geometry.h"
#include "command_words.h"
#include "dib.h"
#include "game_keys.h"
#include "grell_routines.h"
#include "run_state.h"
#include "screen_capture.h"
#include "services.h"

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
  if (!dib) FatalStop("ERROR: couldn't create a capture bitmap \n");
  return *dib;
}

[[noreturn]] void Run(const std::vector<std::string>& commandLine) {
  grellRoutines::BindPresswick();
  GameKeys keys(grellRoutines::presswick.keys);

  RunState run;
  run.vals = grellRoutines::HandleCmdLine(commandLine);
  run.gunOffsetPos = {run.vals.aimX, run.vals.aimY};
  run.radarOffsetPos = {run.vals.radarX, run.vals.radarY};
  // A centre whose capture corner is no screen point (NaN, infinite, huge) cannot be captured.
  const auto gunLoc = CaptureCorner(run.gunOffsetPos.x, run.gunOffsetPos.y, run.aim);
  const auto radarLoc = CaptureCorner(run.radarOffsetPos.x, run.radarOffsetPos.y, run.radar_size);
  if (!gunLoc || !radarLoc) FatalStop("ERROR: calibration value out of range \n");
  run.gunLoc = *gunLoc;
  run.radarLoc = *radarLoc;
  run.dibAim = CaptureBitmap(run.aim);
  run.dibRadar = CaptureBitmap(run.radar_size);
  ScreenCapture screen(run.dibAim, run.gunLoc, run.dibRadar, run.radarLoc);

  PrintText("Automated game playing starting in 2 seconds... \n");
  PrintText("Please click in game window and sit back! \n");
  SleepSeconds(2);  // time for the user to give the game window the focus
  PrintText("Game starting now! Click back to this window and press any key to exit... \n");
  ReleaseKeysOnAbruptEnd(keys);
  keys.HoldDown(UP);

  // The frame loop: runs flat out until a character is typed in the console.
  while (PollConsoleKey() < 0) {
    PlayFrame(run.frame, keys, screen);
  }

  killDib(run.dibAim);
  killDib(run.dibRadar);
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
