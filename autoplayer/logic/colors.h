#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace skarnel {

// One pixel's three bytes in memory order: blue, green, red.
using ColorTriple = std::array<std::uint8_t, 3>;

// The only colours the walks look for, in memory order.
inline constexpr ColorTriple TARGET_COLOR{0, 255, 0};          // fire; radar contact
inline constexpr ColorTriple TARGET_COLOR_ALT{51, 255, 153};   // fire
inline constexpr ColorTriple POWERUP_COLOR{255, 153, 153};     // power-up sighting
inline constexpr ColorTriple WALL_COLOR{255, 255, 255};        // wall on the radar

// 1 when the two triples are equal byte for byte, else 0. Blue is compared first, then green,
// then red, stopping at the first pair that differs. Inline: every pixel of every frame comes here.
inline std::int32_t ColorMatch(const ColorTriple& a, const ColorTriple& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return 0;
  }
  return 1;
}

}  // namespace skarnel
