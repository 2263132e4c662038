/*
 * Key calls and the final release share one lock; down_ records what each call left held, and
 * ReleaseHeld uses it to let go exactly once.
 */
#include "game_keys.h"

namespace skarnel {

void GameKeys::PressFor(std::int32_t key, std::int32_t repeat) {
  const std::lock_guard guard(lock_);
  if (released_) return;
  presswick_.SendInput(key, repeat);
  down_[Slot(key)] = false;
}

void GameKeys::HoldDown(std::int32_t key) {
  const std::lock_guard guard(lock_);
  if (released_) return;
  presswick_.HoldDown(key);
  down_[Slot(key)] = true;
}

void GameKeys::Release(std::int32_t key) {
  const std::lock_guard guard(lock_);
  if (released_) return;
  presswick_.Release(key);
  down_[Slot(key)] = false;
}

void GameKeys::ReleaseHeld() {
  const std::lock_guard guard(lock_);
  if (released_) return;
  // Set before the releases, so a nested call on this thread returns at once.
  released_ = true;
  // Forward first: the vehicle stops driving before it stops turning.
  if (down_[Slot(UP)]) presswick_.Release(UP);
  // Cleared here so the loop does not release UP again.
  down_[Slot(UP)] = false;
  for (std::size_t slot = 0; slot < down_.size(); ++slot) {
    if (down_[slot]) presswick_.Release(static_cast<std::int32_t>(slot));
    down_[slot] = false;
  }
}

}  // namespace skarnel
