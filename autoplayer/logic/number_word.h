#pragma once

#include <string_view>

namespace skarnel {

// The number that a word begins with, 0 when it begins with none. Leading blanks, tabs, line
// feeds and carriage returns are skipped, and so are "--" comments up to the next line feed or
// carriage return. Then one optional sign and: "#" and upper-case hexadecimal digits; a decimal
// number with optional point, fraction and exponent; or a character constant such as 'A' or '\n'.
// Whatever follows the number is ignored. A decimal beyond the range of double gives an infinity,
// one too small for it gives zero.
double WordToNumber(std::string_view word);

}  // namespace skarnel
