// One frame (PlayFrame) over prepared captures, with key routines that do nothing.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "colors.h"
#include "frame.h"
#include "frame_state.h"
#include "frame_test_support.h"
#include "key_codes.h"
#include "pixel_buffer.h"

namespace skarnel {
namespace {

// Every pixel (x, y) of the image for which `pick` holds gets `color`.
Image Paint(Image image, const ColorTriple& color, const std::function<bool(std::int32_t, std::int32_t)>& pick) {
  const PixelBuffer view = image.View();
  for (std::int32_t y = 0; y < view.height; ++y) {
    for (std::int32_t x = 0; x < view.width; ++x) {
      if (pick(x, y)) image.Set(x, y, color);
    }
  }
  return image;
}

class PreparedCapture : public FrameCapture {
 public:
  PreparedCapture(const Image& aim, const Image& radar)
      : aim_(aim.View()), radar_(radar.View()) {}
  PixelBuffer CaptureAimSquare() override { return aim_; }
  PixelBuffer CaptureRadar() override { return radar_; }

 private:
  PixelBuffer aim_;
  PixelBuffer radar_;
};


void RunFrames(benchmark::State& bench, const Image& aim, const Image& radar) {
  PreparedCapture capture(aim, radar);
  GameKeys keys{IdleKeys()};
  FrameState state;
  for (auto _ : bench) {
    PlayFrame(state, keys, capture);
    benchmark::DoNotOptimize(state);
  }
  bench.counters["contacts"] = static_cast<double>(state.contacts.List().size());
}

void Empty(benchmark::State& bench) { RunFrames(bench, AimImage(), RadarImage()); }

void TargetInLastAimRow(benchmark::State& bench) {
  RunFrames(bench, AimImage({{20, 49, TARGET_COLOR}}), RadarImage());
}

// At the end of each row, so that every row is walked in full before its sighting.
void PowerUpInEveryAimRow(benchmark::State& bench) {
  RunFrames(bench, Paint(AimImage(), POWERUP_COLOR, [](std::int32_t x, std::int32_t) { return x == 34; }),
            RadarImage());
}

// Two 3 x 3 marks, a 2 x 2 mark, a single pixel and a wider mark that makes two contacts.
void FewRadarContacts(benchmark::State& bench) {
  const Image radar = Paint(RadarImage(), TARGET_COLOR, [](std::int32_t x, std::int32_t y) {
    return (x >= 10 && x < 13 && y >= 8 && y < 11) || (x >= 50 && x < 53 && y >= 20 && y < 23) ||
           (x >= 30 && x < 32 && y >= 55 && y < 57) || (x == 60 && y == 60) ||
           (x >= 20 && x < 25 && y >= 40 && y < 42);
  });
  RunFrames(bench, AimImage(), radar);
}

void AllGreenRadar(benchmark::State& bench) {
  RunFrames(bench, AimImage(), Paint(RadarImage(), TARGET_COLOR, [](std::int32_t, std::int32_t) { return true; }));
}

void ContactGridRadar(benchmark::State& bench) {
  RunFrames(bench, AimImage(), Paint(RadarImage(), TARGET_COLOR, [](std::int32_t x, std::int32_t y) {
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
