// A Presswick whose HoldDownKey writes through a null pointer: an access violation that nothing in
// Skarnel handles.
__declspec(dllexport) int SendInput(int, int) { return 0; }

__declspec(dllexport) int HoldDownKey(int) {
  volatile int* volatile nowhere = nullptr;  // volatile: the store must really happen
  *nowhere = 1;
  return 0;
}

__declspec(dllexport) int ReleaseKey(int) { return 0; }
