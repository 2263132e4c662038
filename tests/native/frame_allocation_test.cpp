// A frame allocates no memory once the first frame has run. Its own program, since it replaces the
// global operator new.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "frame.h"
#include "frame_test_support.h"

namespace {

std::size_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// libstdc++'s nothrow forms call these too. Aligned new is left alone: nothing in a frame uses it.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace skarnel {
namespace {

struct FrameImages {
  const Image* aim;
  const Image* radar;
};

// Hands out the prepared images of one frame after the other, in turn.
class CyclingCapture : public FrameCapture {
 public:
  explicit CyclingCapture(const std::vector<FrameImages>& frames) : frames_(frames) {}
  PixelBuffer CaptureAimSquare() override { return frames_[next_].aim->View(); }
  PixelBuffer CaptureRadar() override {
    const PixelBuffer radar = frames_[next_].radar->View();
    next_ = (next_ + 1) % frames_.size();
    return radar;
  }

 private:
  std::vector<FrameImages> frames_;
  std::size_t next_ = 0;
};

TEST(FrameAllocation, TheCountingOperatorNewIsInUse) {
  const std::size_t before = allocations;
  const auto probe = std::make_unique<std::int32_t>(1);
  EXPECT_EQ(allocations, before + 1);
}

TEST(FrameAllocation, NoneOnceTheFirstFrameHasRun) {
  const Image shot = AimImage({{0, 0, kGreen}});
  // A shot and a power-up sighting in every row; this starts the hold that pauses steering.
  std::vector<Pixel> sightings{{0, 0, kGreen}};
  for (std::int32_t y = 0; y < 50; ++y) sightings.push_back({34, y, kPowerUp});
  const Image shotAndSightings = AimImage(sightings);

  std::vector<Pixel> allGreen, grid;
  for (std::int32_t y = 0; y < 70; ++y) {
    for (std::int32_t x = 0; x < 70; ++x) {
      allGreen.push_back({x, y, kGreen});
      if (x % 3 == 0 && y % 3 == 0) grid.push_back({x, y, kGreen});
    }
  }
  // The grid with all six wall pixels of the zone, each of which runs a manoeuvre.
  std::vector<Pixel> gridAndWalls = grid;
  for (std::int32_t y = 34; y <= 35; ++y) {
    for (std::int32_t x = 34; x <= 36; ++x) gridAndWalls.push_back({x, y, kWhite});
  }
  const Image radars[] = {RadarImage(allGreen), RadarImage(grid), RadarImage(gridAndWalls)};

  // Steering frames first, then frames of the hold.
  std::vector<FrameImages> frames;
  for (const Image* aim : {&shot, &shotAndSightings}) {
    for (const Image& radar : radars) frames.push_back({aim, &radar});
  }
  CyclingCapture capture(frames);
  GameKeys keys{IdleKeys()};
  FrameState state;
  PlayFrame(state, keys, capture);

  const std::size_t before = allocations;
  std::size_t contacts = 0;
  for (std::size_t frame = 0; frame < 2 * frames.size(); ++frame) {
    PlayFrame(state, keys, capture);
    contacts += state.contacts.List().size();
  }
  EXPECT_EQ(allocations - before, 0u);
  EXPECT_EQ(contacts, 2 * frames.size() * 576);
}

}  // namespace
}  // namespace skarnel
