/*
 * Expands a format in one pass, where the letter only marks a placeholder and the stored type of
 * the next value decides how it prints.
 */
#include "print_format.h"

namespace skarnel {

namespace {

void AppendValue(std::string& out, const FormatValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*number);
  } else {
    out += std::get<std::string_view>(value);
  }
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values) {
  std::string out;
  const FormatValue* next = values.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A final '%' gets '\0' here, so it is copied as text.
    const char following = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c != '%' || (following != 'd' && following != 's' && following != '%')) {
      out += c;
      continue;
    }
    // Consumes the second character too: "%%d" gives "%d" and uses no value.
    ++i;
    if (following == '%') {
      out += '%';
    } else if (next != values.end()) {
      AppendValue(out, *next++);
    }
  }
  return out;
}

}  // namespace skarnel
