// The number that a command-line word reads as: the input as a word, with a sign before it, and
// as a run of decimal digits.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"
#include "number_word.h"

namespace {

// Blanks and signs right after the sign make the word no number, so the sign properties hold
// only for words that begin otherwise.
bool MaySign(std::string_view word) {
  return word.empty() || std::string_view(" \t\n\r+-").find(word[0]) == std::string_view::npos;
}

// A run of decimal digits reads as std::from_chars reads it, or as infinity beyond its range.
void CheckDigits(std::string_view bytes) {
  if (bytes.empty()) return;
  std::string digits;
  for (const char c : bytes) {
    digits += c >= '0' && c <= '9' ? c : static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
  }
  double expected = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), expected);
  FUZZ_CHECK(result.ptr == digits.data() + digits.size());
  if (result.ec == std::errc::result_out_of_range) expected = std::numeric_limits<double>::infinity();
  FUZZ_CHECK(result.ec == std::errc() || result.ec == std::errc::result_out_of_range);
  FUZZ_CHECK(skarnel::WordToNumber(digits) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string word(reinterpret_cast<const char*>(data), size);
  const double number = skarnel::WordToNumber(word);
  FUZZ_CHECK(!std::isnan(number));

  if (MaySign(word)) {
    FUZZ_CHECK(skarnel::WordToNumber("+" + word) == number);
    FUZZ_CHECK(skarnel::WordToNumber("-" + word) == -number);
  }
  CheckDigits(word);
  return 0;
}
