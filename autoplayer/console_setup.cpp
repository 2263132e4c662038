#include "service_state.h"
#include "services.h"

namespace skarnel {

ServiceState& Services() {
  static ServiceState state;
  return state;
}

void CheckSharedConsole() {
  // Looked up at run time: kernel32 before Windows XP lacks it, and a missing import stops a program loading.
  using GetConsoleProcessListFn = DWORD(WINAPI*)(LPDWORD, DWORD);
  HMODULE kernel = LoadLibraryA("kernel32.dll");
  if (!kernel) return;
  const auto getList = reinterpret_cast<GetConsoleProcessListFn>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "GetConsoleProcessList")));
  if (getList) {
    DWORD processes[3];
    // 0 means the call failed; more than 3 means the list was too small, still shared.
    Services().consoleShared = getList(processes, 3) > 1;
  }
  FreeLibrary(kernel);
}

void SetUpConsole() {
  ServiceState& state = Services();
  if (state.setUp) return;
  state.setUp = true;

  AllocConsole();  // fails, harmlessly, when the process has a console already

  // Fetched only after AllocConsole, which sets the standard handles when it creates a console.
  state.consoleOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(state.consoleOutput, &info)) {
    state.stdoutIsConsole = false;
    state.consoleOutput = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
  }

  state.consoleInput = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode;
  state.stdinIsConsole = GetConsoleMode(state.consoleInput, &mode) != 0;
  SetConsoleMode(state.consoleInput, kNormalInputMode);

  // Asked again because the handle may now be CONOUT$; if this fails too, consoleWidth keeps its
  // earlier value.
  if (GetConsoleScreenBufferInfo(state.consoleOutput, &info)) state.consoleWidth = info.dwSize.X;
  state.currentColumn = 0;
}

}  // namespace skarnel
