// The ends of the process that the frame loop does not see coming: a processor exception, and the
// console's close, Ctrl+C, Ctrl+Break, logoff and shutdown events. Once play has begun, each of
// them first lets go of the keys Skarnel holds, so that the game does not drive and turn on
// after Skarnel has gone; then the process ends as it would have without Skarnel's help.
#include <windows.h>

#include <atomic>

#include "game_keys.h"
#include "services.h"

namespace skarnel {

namespace {

// The keys to let go of, from the moment play begins; taken by the first end that comes.
std::atomic<GameKeys*> heldKeys{nullptr};
DWORD firstExceptionCode = 0;

// A fault while the keys are being released: the process ends with the code of the exception
// that started it all.
LONG WINAPI EndWithFirstCode(EXCEPTION_POINTERS*) {
  TerminateProcess(GetCurrentProcess(), firstExceptionCode);
  return EXCEPTION_CONTINUE_SEARCH;
}

// Ends the process at once, with the exception's code as its exit code: no text, no crash file.
LONG WINAPI EndOnException(EXCEPTION_POINTERS* exception) {
  if (GameKeys* keys = heldKeys.exchange(nullptr)) {  // one attempt only
    firstExceptionCode = exception->ExceptionRecord->ExceptionCode;
    PVOID guard = AddVectoredExceptionHandler(1, EndWithFirstCode);
    keys->ReleaseHeld();
    RemoveVectoredExceptionHandler(guard);
  }
  return EXCEPTION_EXECUTE_HANDLER;
}

// Runs on a thread of the system's. A press in progress ends before the release, within the
// longest press (450 ms); afterwards the frame loop presses nothing.
BOOL WINAPI ReleaseOnConsoleEvent(DWORD) {
  if (GameKeys* keys = heldKeys.exchange(nullptr)) keys->ReleaseHeld();
  return FALSE;  // the system's default handling ends the process, with its usual exit code
}

}  // namespace

void InstallExceptionFilter() { SetUnhandledExceptionFilter(EndOnException); }

void ReleaseKeysOnAbruptEnd(GameKeys& keys) {
  heldKeys = &keys;
  SetConsoleCtrlHandler(ReleaseOnConsoleEvent, TRUE);
}

}  // namespace skarnel
