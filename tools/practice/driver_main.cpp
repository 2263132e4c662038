// The player at the keyboard for a practice run:
//
//   practice_driver.exe AX,AY,RX,RY
//
// runs the built Skarnel.exe with --manual AX,AY,RX,RY in a console of this program's, gives the
// practice arena the focus during Skarnel's start-up pause, waits for the arena's script to end,
// then types q into the console and waits for Skarnel to exit. Exit code 0 when all of it went as
// planned; it tells the arena to finish in any case.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "arena_messages.h"
#include "support/skarnel_session.h"

namespace {

int Fail(const char* what, HWND arena) {
  std::fprintf(stderr, "practice driver: %s\n", what);
  if (arena) PostMessageA(arena, kFinish, 0, 0);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: practice_driver.exe AX,AY,RX,RY\n");
    return 2;
  }
  HWND arena = FindWindowA(kArenaClass, nullptr);
  if (!arena) return Fail("no arena window", nullptr);
  HANDLE done = OpenEventA(SYNCHRONIZE, FALSE, kScriptDoneEvent);
  if (!done) return Fail("no script event", arena);

  Workspace workspace("practice");
  workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
  SharedConsole console;
  auto skarnel = std::make_unique<SkarnelProcess>(workspace, console, std::string("--manual ") + argv[1]);
  if (!skarnel->started()) return Fail("Skarnel.exe did not start", arena);
  if (!console.WaitForScreen("Please click", 15000)) return Fail("Skarnel did not reach its start-up pause", arena);

  // The click into the game window during the pause.
  PostMessageA(arena, kTakeFocus, 0, 0);
  bool focused = false;
  for (int attempt = 0; attempt < 400 && !focused; ++attempt) {
    focused = GetForegroundWindow() == arena;
    if (!focused) Sleep(5);
  }
  if (!focused) return Fail("the arena did not get the focus", arena);

  if (WaitForSingleObject(done, 60000) != WAIT_OBJECT_0) return Fail("the arena's script did not end", arena);
  console.Type('q');
  const auto code = skarnel->WaitForExit(10000);
  const std::string screen = console.Screen();
  PostMessageA(arena, kFinish, 0, 0);
  CloseHandle(done);
  if (!code) return Fail("Skarnel did not exit after the key", nullptr);
  std::fprintf(stderr, "Skarnel exited with code %lu.\nIts console read:\n%s\n", static_cast<unsigned long>(*code),
               screen.c_str());
  return *code == 0 ? 0 : 1;
}
