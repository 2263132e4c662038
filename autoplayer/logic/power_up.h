#pragma once

#include <cstdint>

namespace skarnel {

// The power-up sighting of the current frame and the hold counter: steering pauses while TTL is 0
// or more. TTL only ever counts down between sightings, so 64 bits never wrap.
struct PowerUpRecord {
  std::int32_t POWER = 0;
  std::int64_t TTL = -1;
};

}  // namespace skarnel
