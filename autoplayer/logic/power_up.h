#pragma once

#include <cstdint>
#include <limits>

namespace skarnel {

// A hold pauses steering in the frames with a sighting and then in this many frames without one.
inline constexpr std::int32_t kPowerUpHoldFrames = 10;

// The power-up hold, kept for the whole run: steering pauses while the counter is 0 or more. A
// sighting sets it to kPowerUpHoldFrames unless a hold runs, and each frame without a sighting
// counts it down by one. It only ever counts down between sightings, so 64 bits never wrap.
struct PowerUpHold {
  std::int64_t counter = -1;

  bool Runs() const { return counter >= 0; }

  // A running hold is never renewed or lengthened.
  void Start() {
    if (!Runs()) counter = kPowerUpHoldFrames;
  }

  // One step a frame never reaches the bottom of 64 bits; should it, the counter stays negative
  // instead of wrapping into a hold.
  void CountDown() {
    if (counter > std::numeric_limits<std::int64_t>::min()) --counter;
  }
};

}  // namespace skarnel
