#pragma once

#include <cstdint>

namespace skarnel {

// Naming: the key codes here and the colours in colors.h keep the UPPER_CASE names they are known
// by in the game and the keystroke library; every other constant is kCamelCase.

// The game's keys, as Windows virtual-key codes.
inline constexpr std::int32_t SPACEBAR = 32;  // fire
inline constexpr std::int32_t LEFT = 37;      // turn left
inline constexpr std::int32_t UP = 38;        // forward, held for the whole run
inline constexpr std::int32_t RIGHT = 39;     // turn right
inline constexpr std::int32_t DOWN = 40;      // reverse

// The keystroke library's three routines as Skarnel binds them. Hold times are in units of 10 ms.
struct KeyRoutines {
  std::int32_t (*SendInput)(std::int32_t keycode, std::int32_t repeat) = nullptr;
  std::int32_t (*HoldDown)(std::int32_t keycode) = nullptr;
  std::int32_t (*Release)(std::int32_t keycode) = nullptr;
};

}  // namespace skarnel
