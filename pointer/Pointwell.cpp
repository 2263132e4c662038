// Pointwell: tells where the mouse pointer is on the screen.
//
// Both functions are plain cdecl exports with undecorated names; they keep no state and keep no
// reference to the cells they are given.
#include <windows.h>

#include <cstdint>

extern "C" {

// Writes the pointer's screen position into the two cells, or -1 into both when the position
// cannot be read, and returns GetCursorPos's result unchanged (nonzero on success).
__declspec(dllexport) std::int32_t FindMouse(std::int32_t* x, std::int32_t* y) {
  POINT point;
  const BOOL result = GetCursorPos(&point);
  if (result > 0) {
    *x = point.x;
    *y = point.y;
  } else {
    *x = -1;
    *y = -1;
  }
  return result;
}

// The low 32 bits of a * b. The product is formed unsigned so that it wraps instead of
// overflowing.
__declspec(dllexport) std::int32_t TestMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Loading and unloading do nothing of the library's own.
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

}  // extern "C"
