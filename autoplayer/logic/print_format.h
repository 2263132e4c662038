#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace skarnel {

// One value for a placeholder: "%d" takes an integer, "%s" a text.
using FormatValue = std::variant<std::int64_t, std::string_view>;

// The format with its placeholders replaced by the values in order: "%d" prints a signed decimal
// integer, "%s" a text, "%%" one percent sign. A value of the other kind is printed in its own
// form; a placeholder without a value prints nothing; any other "%" stands for itself.
std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values);

}  // namespace skarnel
