// One frame (PlayFrame) over prepared captures, with key routines that do nothing.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "colors.h"
#include "frame.h"
#include "frame_state.h"
#include "key_codes.h"
#include "pixel_buffer.h"

namespace skarnel {
namespace {

// Pixel memory laid out as a capture bitmap's: black pixels, rows padded to BytesPerLine.
class Capture {
 public:
  Capture(std::int32_t width, std::int32_t height)
      : width_(width),
        height_(height),
        bytes_(static_cast<std::size_t>(BytesPerLine(width)) * static_cast<std::size_t>(height)) {}

  void Set(std::int32_t x, std::int32_t y, const ColorTriple& color) {
    const std::size_t line = static_cast<std::size_t>(BytesPerLine(width_));
    const std::size_t at = static_cast<std::size_t>(y) * line + 3 * static_cast<std::size_t>(x);
    for (std::size_t i = 0; i < 3; ++i) bytes_[at + i] = color[i];
  }

  // Every pixel (x, y) for which `pick` holds gets `color`.
  Capture& Paint(const ColorTriple& color,
                 const std::function<bool(std::int32_t, std::int32_t)>& pick) {
    for (std::int32_t y = 0; y < height_; ++y) {
      for (std::int32_t x = 0; x < width_; ++x) {
        if (pick(x, y)) Set(x, y, color);
      }
    }
    return *this;
  }

  PixelBuffer View() const {
    const std::int32_t line = BytesPerLine(width_);
    return {bytes_.data(), width_, height_, line, line - 3 * width_};
  }

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint8_t> bytes_;
};

class PreparedCapture : public FrameCapture {
 public:
  PreparedCapture(const Capture& aim, const Capture& radar)
      : aim_(aim.View()), radar_(radar.View()) {}
  PixelBuffer CaptureAimSquare() override { return aim_; }
  PixelBuffer CaptureRadar() override { return radar_; }

 private:
  PixelBuffer aim_;
  PixelBuffer radar_;
};

KeyRoutines IdleKeys() {
  KeyRoutines keys;
  keys.SendInput = [](std::int32_t, std::int32_t) -> std::int32_t { return 0; };
  keys.HoldDown = [](std::int32_t) -> std::int32_t { return 0; };
  keys.Release = [](std::int32_t) -> std::int32_t { return 0; };
  return keys;
}

Capture Aim() { return Capture(35, 50); }
Capture Radar() { return Capture(70, 70); }

void RunFrames(benchmark::State& bench, const Capture& aim, const Capture& radar) {
  PreparedCapture capture(aim, radar);
  const KeyRoutines keys = IdleKeys();
  FrameState state;
  for (auto _ : bench) {
    PlayFrame(state, keys, capture);
    benchmark::DoNotOptimize(state.neighbors);
  }
  bench.counters["contacts"] = state.neighbors;
}

void Empty(benchmark::State& bench) { RunFrames(bench, Aim(), Radar()); }

void TargetInLastAimRow(benchmark::State& bench) {
  Capture aim = Aim();
  aim.Set(20, 49, TARGET_COLOR);
  RunFrames(bench, aim, Radar());
}

// At the end of each row, so that every row is walked in full before its sighting.
void PowerUpInEveryAimRow(benchmark::State& bench) {
  RunFrames(bench, Aim().Paint(POWERUP_COLOR, [](std::int32_t x, std::int32_t) { return x == 34; }),
            Radar());
}

// Two 3 x 3 marks, a 2 x 2 mark, a single pixel and a wider mark that makes two contacts.
void FewRadarContacts(benchmark::State& bench) {
  Capture radar = Radar();
  radar.Paint(TARGET_COLOR, [](std::int32_t x, std::int32_t y) {
    return (x >= 10 && x < 13 && y >= 8 && y < 11) || (x >= 50 && x < 53 && y >= 20 && y < 23) ||
           (x >= 30 && x < 32 && y >= 55 && y < 57) || (x == 60 && y == 60) ||
           (x >= 20 && x < 25 && y >= 40 && y < 42);
  });
  RunFrames(bench, Aim(), radar);
}

void AllGreenRadar(benchmark::State& bench) {
  RunFrames(bench, Aim(),
            Radar().Paint(TARGET_COLOR, [](std::int32_t, std::int32_t) { return true; }));
}

void ContactGridRadar(benchmark::State& bench) {
  RunFrames(bench, Aim(), Radar().Paint(TARGET_COLOR, [](std::int32_t x, std::int32_t y) {
    return x % 3 == 0 && y % 3 == 0;
  }));
}

BENCHMARK(Empty);
BENCHMARK(TargetInLastAimRow);
BENCHMARK(PowerUpInEveryAimRow);
BENCHMARK(FewRadarContacts);
BENCHMARK(AllGreenRadar);
BENCHMARK(ContactGridRadar);

}  // namespace
}  // namespace skarnel

BENCHMARK_MAIN();
