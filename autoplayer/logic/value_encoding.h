#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "calibration_record.h"

namespace skarnel {

// One value of the ".gameInfo" byte format: an integer, a real or a list of values. Lists nest to
// any depth; copying, moving and destroying never recurse, so a deeply nested value cannot
// exhaust the stack. Comparison does recurse and is meant for shallow values.
class Value {
 public:
  using List = std::vector<Value>;

  Value() = default;  // the integer 0
  static Value Integer(std::int32_t number);
  static Value Real(double number);
  static Value MakeList(List elements);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  bool IsInteger() const { return std::holds_alternative<std::int32_t>(data_); }
  bool IsReal() const { return std::holds_alternative<double>(data_); }
  bool IsNumber() const { return !IsList(); }
  bool IsList() const { return std::holds_alternative<List>(data_); }

  // Each accessor throws std::bad_variant_access when the value is of another kind.
  std::int32_t AsInteger() const { return std::get<std::int32_t>(data_); }
  double Number() const;  // an integer or a real, as a double
  const List& Elements() const { return std::get<List>(data_); }
  List& Elements() { return std::get<List>(data_); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::int32_t, double, List> data_{std::int32_t{0}};
};

// The bytes of a value: integers in their shortest form, lists as a count and their elements,
// reals as tag 253 and eight bytes.
std::vector<std::uint8_t> EncodeValue(const Value& value);

struct Decoded {
  Value value;
  std::size_t next;  // just past the value's last byte
};

// Decodes the value that starts at `position`. Nothing when the position is at or past the end or
// the bytes end inside the value, or when a list claims more elements than bytes remain.
std::optional<Decoded> DecodeValue(std::span<const std::uint8_t> bytes, std::size_t position);

// The bytes that a mouse calibration writes: a list of the four integers in order.
std::vector<std::uint8_t> EncodeCalibrationPoints(const std::array<std::int32_t, 4>& fields);

// The record held in the bytes of a ".gameInfo": the first four elements of the list at the start,
// all numbers. Bytes after the list and elements after the fourth are ignored. Nothing when the
// bytes hold no such list.
std::optional<CalibrationRecord> DecodeCalibrationRecord(std::span<const std::uint8_t> bytes);

}  // namespace skarnel
