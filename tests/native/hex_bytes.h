/*
 * Turns space-separated hexadecimal text into bytes, stopping at the first token that does not
 * read as a number.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace skarnel {

using Bytes = std::vector<std::uint8_t>;

// "FE 04 6D" as bytes.
inline Bytes Hex(const std::string& text) {
  std::istringstream in(text);
  Bytes bytes;
  for (unsigned byte = 0; in >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}

}  // namespace skarnel
