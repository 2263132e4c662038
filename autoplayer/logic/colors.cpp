/*
 * Tests two colours for exact equality, with no tolerance for near shades.
 */
#include "colors.h"

#include <cstddef>

namespace skarnel {

std::int32_t ColorMatch(const ColorTriple& a, const ColorTriple& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return 0;
  }
  return 1;
}

}  // namespace skarnel
