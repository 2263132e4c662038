#pragma once

// Standard handles that a run of Skarnel gets in place of its console's. Each is inheritable, so
// that the started process receives it.

#include <windows.h>

#include <filesystem>
#include <optional>

// The handles to give a run; a null one leaves the console's in its place.
struct Redirection {
  HANDLE input = nullptr;
  HANDLE output = nullptr;
};

// A file for a run's standard output, created anew; INVALID_HANDLE_VALUE when it cannot be.
inline HANDLE InheritableOutputFile(const std::filesystem::path& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
}

// A pipe for a run's standard input. Only its read end is inheritable: the write end stays with the
// test alone.
struct InputPipe {
  HANDLE readEnd;
  HANDLE writeEnd;
};

inline std::optional<InputPipe> InheritableInputPipe() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  InputPipe pipe;
  if (!CreatePipe(&pipe.readEnd, &pipe.writeEnd, &inherit, 0)) return std::nullopt;
  SetHandleInformation(pipe.writeEnd, HANDLE_FLAG_INHERIT, 0);
  return pipe;
}
