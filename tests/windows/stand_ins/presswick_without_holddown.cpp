// A Presswick that lacks "_Z11HoldDownKeyi". When it is loaded it sets the event
// "SkarnelTestPresswickLoaded", if a test made one: by then Skarnel's own start-up checks are done.
#include <windows.h>

__declspec(dllexport) int SendInput(int, int) { return 0; }

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (HANDLE loaded = OpenEventA(EVENT_MODIFY_STATE, FALSE, "SkarnelTestPresswickLoaded")) {
      SetEvent(loaded);
      CloseHandle(loaded);
    }
  }
  return TRUE;
}
