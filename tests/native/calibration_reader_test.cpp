#include "calibration_reader.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "hex_bytes.h"

namespace skarnel {
namespace {

struct Reading {
  std::optional<CalibrationRecord> record;
  std::size_t bytesTaken;
};

// Reads the record from the bytes as from a file, counting the bytes the reader asks for.
Reading Read(const Bytes& bytes) {
  std::size_t taken = 0;
  const auto record = ReadCalibrationRecord([&]() -> std::optional<std::uint8_t> {
    if (taken == bytes.size()) return std::nullopt;
    return bytes[taken++];
  });
  return {record, taken};
}

TEST(CalibrationReader, TakesTheFirstFourNumbersAndReadsNoFurther) {
  struct Case {
    const char* bytes;
    CalibrationRecord record;
    std::size_t recordLength;  // up to the end of the fourth number
  };
  const Case cases[] = {
      {"FE 04 6D D1 F9 2C 81 FA 00 80 80", {100, 200, 300, 32768}, 11},
      {"FE 04 6D D1 F9 2C 81 FA 00 80 80 FF 00 01", {100, 200, 300, 32768}, 11},  // bytes after
      {"FF 04 00 00 00 6D D1 F9 2C 81 FA 00 80 80", {100, 200, 300, 32768}, 14},
      {"FE 05 6D D1 F9 2C 81 FA 00 80 80 09", {100, 200, 300, 32768}, 11},
      {"FE 05 09 09 09 09 FE 01 09", {0, 0, 0, 0}, 6},  // a list after the fourth is dropped
      {"FE 05 09 09 09 09 FD 00", {0, 0, 0, 0}, 6},     // and so is a fifth element cut short
      {"FF FF FF FF FF 09 09 09 0A", {0, 0, 0, 1}, 9},  // a count far beyond the file's end
      {"FE 04 FC 00 00 C0 3F 0E F9 05 80 FB 00 00 00 80", {1.5, 5, 5, 0}, 16},
      {"FE 04 FD 00 00 00 00 00 00 02 C0 08 09 0A", {-2.25, -1, 0, 1}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Reading reading = Read(Hex(c.bytes));
    EXPECT_EQ(reading.record, c.record);
    EXPECT_EQ(reading.bytesTaken, c.recordLength);
  }
}

TEST(CalibrationReader, RejectsFilesWithoutFourNumbers) {
  for (const char* bytes : {
           "",                          // empty
           "FE",                        // ends inside the list's count
           "FF 04 00 00",
           "FE 04 6D D1 F9 2C 81 FA",  // ends inside a value
           "FE 04 6D D1 F9",           // ends inside a number
           "FE 04 6D D1 F9 2C 81",     // ends after the third
           "6D",                       // a single number
           "FC 00 00 C0 3F",           // a single real
           "FE 03 09 09 09",           // too short a list
           "FE 00",                    // an empty one
           "FE 04 09 09 FE 00 09",     // a list among the first four
           "FE 04 FE 01 09 09 09 09",
       }) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(Read(Hex(bytes)).record);
  }
}

}  // namespace
}  // namespace skarnel
