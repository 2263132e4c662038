#include "number_word.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace skarnel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit (upper-case letters only), or nothing.
std::optional<int> HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The number of digits from `from` on.
std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// The hexadecimal digits at the start of the text (after the "#"). In double, so that any number
// of digits is safe.
std::optional<double> Hexadecimal(std::string_view text) {
  double value = 0;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const std::optional<int> digit = HexDigit(text[i]);
    if (!digit) break;
    value = value * 16 + *digit;
  }
  if (i == 0) return std::nullopt;
  return value;
}

// The code of the character constant that the text starts with, at its opening quote.
std::optional<double> CharacterConstant(std::string_view text) {
  if (text.size() >= 3 && text[1] != '\'' && text[1] != '\\' && text[2] == '\'') {
    return static_cast<unsigned char>(text[1]);
  }
  if (text.size() >= 4 && text[1] == '\\' && text[3] == '\'') {
    switch (text[2]) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case '\\': return '\\';
      case '\'': return '\'';
      case '"': return '"';
      default: break;
    }
  }
  return std::nullopt;
}

// Whether a decimal number too large or too small for a double is too large: its decimal order
// (the power of ten just above its value) is positive. The digits are at least one non-zero.
bool OrderIsPositive(std::string_view integerPart, std::string_view fraction,
                     std::string_view exponent) {
  // Counts are capped far beyond any real word, so the sums below cannot overflow.
  constexpr std::int64_t kCap = 1'000'000'000'000'000;
  const auto capped = [](std::size_t n) {
    return n < static_cast<std::size_t>(kCap) ? static_cast<std::int64_t>(n) : kCap;
  };

  std::int64_t order = 0;
  const std::size_t firstInteger = integerPart.find_first_not_of('0');
  if (firstInteger != std::string_view::npos) {
    order = capped(integerPart.size() - firstInteger);
  } else {
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    order = -capped(firstFraction == std::string_view::npos ? fraction.size() : firstFraction);
  }

  std::int64_t power = 0;
  const bool negativePower = !exponent.empty() && exponent[0] == '-';
  for (const char c : exponent) {
    if (IsDigit(c) && power < kCap) power = power * 10 + (c - '0');
  }
  return order + (negativePower ? -power : power) > 0;
}

// The decimal number at the start of the text, correctly rounded.
std::optional<double> Decimal(std::string_view text) {
  const std::size_t integerDigits = DigitRun(text, 0);
  std::size_t end = integerDigits;
  std::size_t fractionDigits = 0;
  if (end < text.size() && text[end] == '.') {
    fractionDigits = DigitRun(text, end + 1);
    end += 1 + fractionDigits;
  }
  if (integerDigits + fractionDigits == 0) return std::nullopt;
  const std::size_t mantissaEnd = end;

  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t digitsStart = end + 1;
    if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) {
      ++digitsStart;
    }
    const std::size_t exponentDigits = DigitRun(text, digitsStart);
    if (exponentDigits == 0) return std::nullopt;  // "12e" is no number at all
    end = digitsStart + exponentDigits;
  }

  const std::string_view number = text.substr(0, end);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view integerPart = number.substr(0, integerDigits);
    const std::string_view fraction =
        fractionDigits > 0 ? number.substr(integerDigits + 1, fractionDigits) : std::string_view();
    const std::string_view exponent =
        mantissaEnd < end ? number.substr(mantissaEnd + 1) : std::string_view();
    return OrderIsPositive(integerPart, fraction, exponent)
               ? std::numeric_limits<double>::infinity()
               : 0.0;
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

double WordToNumber(std::string_view word) {
  std::size_t i = 0;
  for (;;) {
    while (i < word.size() && IsBlank(word[i])) ++i;
    if (!word.substr(i).starts_with("--")) break;
    // A comment: reading restarts at the line end, and there is no number without one.
    i = word.find_first_of("\n\r", i + 2);
    if (i == std::string_view::npos) return 0;
  }

  std::string_view rest = word.substr(i);
  bool negative = false;
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return 0;

  std::optional<double> magnitude;
  if (rest[0] == '#') {
    magnitude = Hexadecimal(rest.substr(1));
  } else if (rest[0] == '\'') {
    magnitude = CharacterConstant(rest);
  } else {
    magnitude = Decimal(rest);  // nothing for any other first character, "{" and '"' among them
  }
  if (!magnitude) return 0;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace skarnel
