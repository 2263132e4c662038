#pragma once

// The libraries Skarnel loads, held until the process ends.

#include <windows.h>

namespace skarnel {

// Loads a library by the path as given and remembers it, so that every stop releases it.
HMODULE LoadTrackedLibrary(const char* path);

}  // namespace skarnel
