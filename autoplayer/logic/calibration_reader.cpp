#include "calibration_reader.h"

#include <array>
#include <cstddef>

#include "value_encoding.h"

namespace skarnel {

namespace {

constexpr std::uint8_t kShortListTag = 254;  // a one-byte count follows
constexpr std::uint8_t kLongListTag = 255;   // a four-byte count follows
constexpr std::uint32_t kRecordFields = 4;

// The bytes that follow a number's tag; nothing for a list's tag.
std::optional<std::size_t> NumberBytesAfter(std::uint8_t tag) {
  if (tag <= 248) return 0;
  switch (tag) {
    case 249: return 2;
    case 250: return 3;
    case 251: return 4;
    case 252: return 4;
    case 253: return 8;
    default: return std::nullopt;
  }
}

// One number, read byte by byte and decoded by the value codec.
std::optional<double> ReadNumber(const NextByte& next) {
  std::array<std::uint8_t, 9> bytes{};
  const auto tag = next();
  if (!tag) return std::nullopt;
  const auto length = NumberBytesAfter(*tag);
  if (!length) return std::nullopt;
  bytes[0] = *tag;
  for (std::size_t i = 1; i <= *length; ++i) {
    const auto byte = next();
    if (!byte) return std::nullopt;
    bytes[i] = *byte;
  }
  const auto decoded = DecodeValue(std::span(bytes).first(*length + 1), 0);
  if (!decoded) return std::nullopt;
  return decoded->value.Number();
}

// The element count of the list that must start the file.
std::optional<std::uint32_t> ReadListCount(const NextByte& next) {
  const auto tag = next();
  if (!tag || (*tag != kShortListTag && *tag != kLongListTag)) return std::nullopt;
  const int countBytes = *tag == kShortListTag ? 1 : 4;
  std::uint32_t count = 0;
  for (int i = 0; i < countBytes; ++i) {
    const auto byte = next();
    if (!byte) return std::nullopt;
    count |= std::uint32_t{*byte} << (8 * i);
  }
  return count;
}

}  // namespace

std::optional<CalibrationRecord> ReadCalibrationRecord(const NextByte& next) {
  const auto count = ReadListCount(next);
  if (!count || *count < kRecordFields) return std::nullopt;
  std::array<double, kRecordFields> fields{};
  for (double& field : fields) {
    const auto number = ReadNumber(next);
    if (!number) return std::nullopt;
    field = *number;
  }
  return CalibrationRecord{fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace skarnel
