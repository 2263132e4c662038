#include "services.h"
#include "startup.h"
#include "tracked_library.h"
#include "user_texts.h"

namespace skarnel::startup {

PresswickBinding presswick;

namespace {

// Binds one export by its exact (decorated) name; the first missing name ends the run.
template <typename Function>
void BindRoutine(Function& routine, const char* exportName) {
  routine = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(presswick.dll, exportName)));
  if (!routine) FatalStop(kNoPresswickRoutineMessage);
}

}  // namespace

void BindPresswick() {
  presswick.dll = LoadTrackedLibrary("./library/Presswick.dll");
  if (!presswick.dll) FatalStop(kNoPresswickMessage);
  BindRoutine(presswick.keys.SendInput, "_Z9SendInputii");
  BindRoutine(presswick.keys.HoldDown, "_Z11HoldDownKeyi");
  BindRoutine(presswick.keys.Release, "_Z10ReleaseKeyi");
}

}  // namespace skarnel::startup
