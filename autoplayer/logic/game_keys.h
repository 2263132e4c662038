#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "key_codes.h"

namespace skarnel {

// The keys Skarnel presses in the game, and which of them are down. Every key event of the run
// goes through here to the keystroke library, so that whichever way the run ends, it can let go
// of what it holds: UP for the whole run and at most one turn key (a timed press comes up again
// by itself). The calls may come from two threads: the frame loop's, and the system's thread
// that reports the console being closed or Ctrl+C.
class GameKeys {
 public:
  explicit GameKeys(const KeyRoutines& presswick) : presswick_(presswick) {}
  GameKeys(const GameKeys&) = delete;
  GameKeys& operator=(const GameKeys&) = delete;

  // A timed press: the key goes down, stays down for `repeat` times 10 ms and comes up again.
  void PressFor(std::int32_t key, std::int32_t repeat);
  // The key goes down and stays down.
  void HoldDown(std::int32_t key);
  // The key goes up, whether or not it was held.
  void Release(std::int32_t key);

  // The end of the run: lets go of UP, if held, then of the other held key; nothing goes up
  // that is not held, and from then on no call presses or releases anything. A press in
  // progress on the other thread ends first.
  void ReleaseHeld();

 private:
  static std::size_t Slot(std::int32_t key) { return static_cast<std::uint8_t>(key); }

  KeyRoutines presswick_;
  // Recursive: a processor exception inside a key call ends in ReleaseHeld on the same thread.
  std::recursive_mutex lock_;
  // Only the key code's low byte reaches the system, so that is what tells keys apart.
  std::array<bool, 256> down_{};
  bool released_ = false;
};

}  // namespace skarnel
