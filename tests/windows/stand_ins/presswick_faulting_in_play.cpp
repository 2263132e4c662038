// A Presswick that holds and releases keys like the real one, but whose timed press (a shot, for
// instance) writes through a null pointer: an access violation in the middle of play. With
// SKARNEL_TEST_RELEASE_FAULTS set, every key release after that fault is an illegal instruction.
#include <windows.h>

#include <cstdlib>

namespace {

bool faulted = false;

void Key(int keycode, DWORD flags) {
  const BYTE key = static_cast<BYTE>(keycode & 0xFF);
  keybd_event(key, key, flags, 0);
}

}  // namespace

__declspec(dllexport) int SendInput(int, int) {
  faulted = true;
  volatile int* volatile nowhere = nullptr;  // volatile: the store must really happen
  *nowhere = 1;
  return 0;
}

__declspec(dllexport) int HoldDownKey(int keycode) {
  Key(keycode, 0);
  return 0;
}

__declspec(dllexport) int ReleaseKey(int keycode) {
  if (faulted && std::getenv("SKARNEL_TEST_RELEASE_FAULTS")) __builtin_trap();
  Key(keycode, KEYEVENTF_KEYUP);
  return 0;
}
