// A Pointwell that lacks "FindMouse".
extern "C" __declspec(dllexport) int TestMultiply(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
