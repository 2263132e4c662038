#pragma once

#include <string>

// ctest hands the tests Unix paths of the built files; under Wine the Unix root is drive Z:.
inline std::string WindowsPath(std::string path) {
  if (!path.empty() && path.front() == '/') path.insert(0, "Z:");
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}
