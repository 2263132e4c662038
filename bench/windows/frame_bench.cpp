// Under Wine: how fast Skarnel's production frame path runs against a bare loop of the same
// platform calls, and how quickly the real Skarnel.exe fires once a target appears.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dib.h"
#include "frame.h"
#include "screen_capture.h"
#include "services.h"
#include "support/arena.h"
#include "support/key_recorder.h"
#include "support/skarnel_session.h"

namespace {

using skarnel::Point;

// The arena's aim square and radar, as the play tests calibrate them.
constexpr Point kAimCorner{742, 135}, kRadarCorner{825, 265};
constexpr int kFramesPerBlock = 100, kBlocks = 30;

std::int32_t NoKey(std::int32_t) { return 0; }
std::int32_t NoPress(std::int32_t, std::int32_t) { return 0; }

double Now() { return KeyRecorder::NowMilliseconds(); }

// The platform's floor: two screen copies into DIB sections held by DCs kept for the run, and one
// look at the console's pending input, with no logic at all.
class BareLoop {
 public:
  BareLoop() : desktop_(GetDC(nullptr)) {
    for (const auto& [size, index] : {std::pair{skarnel::kAimSize, 0}, std::pair{skarnel::kRadarSize, 1}}) {
      BITMAPINFO info{};
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.x, -size.y, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
      void* memory;
      bitmaps_[index] = CreateDIBSection(desktop_, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
      dcs_[index] = CreateCompatibleDC(nullptr);
      SelectObject(dcs_[index], bitmaps_[index]);
    }
  }
  void Frame(HANDLE input) {
    INPUT_RECORD record;
    DWORD pending;
    PeekConsoleInputA(input, &record, 1, &pending);
    BitBlt(dcs_[0], 0, 0, 36, 51, desktop_, kAimCorner.x, kAimCorner.y, SRCCOPY);
    GdiFlush();
    BitBlt(dcs_[1], 0, 0, 71, 71, desktop_, kRadarCorner.x, kRadarCorner.y, SRCCOPY);
    GdiFlush();
  }

 private:
  HDC desktop_;
  HBITMAP bitmaps_[2];
  HDC dcs_[2];
};

struct Rates {
  double production, bare;
};

// Blocks of production and bare frames, alternating, so that the machine's noise falls on both.
Rates MeasureFrameRates(skarnel::ScreenCapture& screen, BareLoop& bare, HANDLE input) {
  skarnel::GameKeys keys{{NoPress, NoKey, NoKey}};
  skarnel::FrameState frame;
  double productionTime = 0, bareTime = 0;
  for (int block = 0; block < kBlocks; ++block) {
    double start = Now();
    for (int i = 0; i < kFramesPerBlock; ++i) {
      if (skarnel::PollConsoleKey() >= 0) break;
      skarnel::PlayFrame(frame, keys, screen);
    }
    productionTime += Now() - start;
    start = Now();
    for (int i = 0; i < kFramesPerBlock; ++i) bare.Frame(input);
    bareTime += Now() - start;
  }
  const double frames = kFramesPerBlock * kBlocks;
  return {frames * 1000 / productionTime, frames * 1000 / bareTime};
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

// Trials of a target pixel appearing in the aim square while Skarnel.exe plays: the time from the
// moment the pixel is on the screen to the space bar going down.
std::vector<double> MeasureReactions(Arena& arena, SharedConsole& console, int trials) {
  Workspace workspace("bench");
  workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
  KeyRecorder keys;
  arena.Clear();
  arena.Show();
  SkarnelProcess skarnel(workspace, console, "--manual 760,160,860,300");
  console.WaitForScreen("Please click", 10000);
  arena.TakeFocus();
  console.WaitForScreen("Game starting now!", 10000);
  Sleep(200);

  std::vector<double> latencies;
  HDC screen = GetDC(nullptr);
  const int x = kAimCorner.x + 17, y = kAimCorner.y + 25;
  for (int trial = 0; trial < trials; ++trial) {
    keys.Clear();
    arena.Set(x, y, {0, 255, 0});
    arena.Paint();
    while (GetPixel(screen, x, y) != RGB(0, 255, 0)) {
    }
    const double shown = Now();
    const auto events = keys.WaitFor(1, 2000);
    if (!events.empty()) latencies.push_back(events[0].milliseconds - shown);
    arena.Clear();
    arena.Show();
    Sleep(100);  // the last shot ends
  }
  ReleaseDC(nullptr, screen);
  console.Type('q');
  skarnel.WaitForExit(10000);
  return latencies;
}

}  // namespace

int main() {
  SharedConsole console;
  SetStdHandle(STD_INPUT_HANDLE, console.input());
  SetStdHandle(STD_OUTPUT_HANDLE, console.output());
  Arena arena;

  const auto dibAim = skarnel::newDib(skarnel::kAimSize.x, skarnel::kAimSize.y);
  const auto dibRadar = skarnel::newDib(skarnel::kRadarSize.x, skarnel::kRadarSize.y);
  if (!dibAim || !dibRadar) return 1;
  skarnel::ScreenCapture screen(*dibAim, kAimCorner, *dibRadar, kRadarCorner);
  BareLoop bare;

  std::printf("%-34s %14s %14s %8s\n", "scene (under Wine)", "production fps", "bare fps", "ratio");
  arena.Clear();
  arena.Show();
  const Rates empty = MeasureFrameRates(screen, bare, console.input());
  std::printf("%-34s %14.0f %14.0f %8.2f\n", "empty aim square and radar", empty.production, empty.bare,
              empty.production / empty.bare);
  for (int y = 0; y < skarnel::kRadarSize.y; ++y) {
    for (int x = 0; x < skarnel::kRadarSize.x; ++x) arena.Set(kRadarCorner.x + x, kRadarCorner.y + y, {0, 255, 0});
  }
  arena.Show();
  const Rates green = MeasureFrameRates(screen, bare, console.input());
  std::printf("%-34s %14.0f %14.0f %8.2f\n", "every radar pixel green", green.production, green.bare,
              green.production / green.bare);

  const auto latencies = MeasureReactions(arena, console, 60);
  if (latencies.empty()) return 1;
  std::printf("reaction of Skarnel.exe to a target: median %.2f ms, 95th percentile %.2f ms over %zu trials; "
              "frame period %.2f ms\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.95), latencies.size(), 1000 / empty.production);
  return 0;
}
