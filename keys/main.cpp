// Presswick: puts synthetic key events into the system's input stream.
//
// The three functions keep no state and report nothing: every call sends its events and returns 0.
// Only the low byte of a key code is used, as both the virtual-key code and the scan code, and no
// extended-key flag is ever set. Skarnel binds the functions by their C++-decorated export names
// ("_Z9SendInputii", "_Z11HoldDownKeyi", "_Z10ReleaseKeyi"), so their signatures are part of the
// interface.
#include <windows.h>

#include <cstdint>
#include <ctime>
#include <limits>

namespace {

BYTE LowByte(int keycode) { return static_cast<BYTE>(keycode & 0xFF); }

void KeyDown(int keycode) { keybd_event(LowByte(keycode), LowByte(keycode), 0, 0); }

void KeyUp(int keycode) { keybd_event(LowByte(keycode), LowByte(keycode), KEYEVENTF_KEYUP, 0); }

// The clock reading plus the hold time, or the smallest 32-bit value when the sum does not fit:
// such a deadline has always passed, so the key goes up at once.
std::int32_t Deadline(std::clock_t now, int repeat) {
  const std::int64_t sum = static_cast<std::int64_t>(now) + 10 * static_cast<std::int64_t>(repeat);
  if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace

// Presses the key, holds it for 10 * repeat ms, and releases it. The hold is a busy wait on the
// runtime's millisecond clock, so the caller's thread is occupied for exactly that long.
__declspec(dllexport) int SendInput(int keycode, int repeat) {
  KeyDown(keycode);
  const std::int32_t deadline = Deadline(std::clock(), repeat);
  while (std::clock() < deadline) {
  }
  KeyUp(keycode);
  return 0;
}

__declspec(dllexport) int HoldDownKey(int keycode) {
  KeyDown(keycode);
  return 0;
}

__declspec(dllexport) int ReleaseKey(int keycode) {
  KeyUp(keycode);
  return 0;
}
