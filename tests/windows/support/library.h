#pragma once

#include <windows.h>

#include <string>

#include "windows_path.h"

// A DLL loaded by its path for the length of a test, with exports bound by name as Skarnel binds
// them.
class Library {
 public:
  explicit Library(const std::string& path) : handle_(LoadLibraryA(WindowsPath(path).c_str())) {}
  ~Library() {
    if (handle_) FreeLibrary(handle_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  HMODULE handle() const { return handle_; }

  template <typename Function>
  Function Bind(const char* name) const {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle_, name)));
  }

 private:
  HMODULE handle_;
};
