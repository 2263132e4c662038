/*
 * Checks the byte form of integers, reals and nested lists in both directions, and the calibration
 * record built on it. Expected bytes are written as hexadecimal text and converted by Hex.
 * DecodeValue takes a start position and returns the value with the position just after it, or an
 * empty result when the bytes end too soon. Integers and list counts have several forms, told
 * apart by the first byte; the encoder picks the shortest, while the decoder accepts longer ones
 * too.
 */
#include "value_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "hex_bytes.h"

namespace skarnel {
namespace {


TEST(CalibrationFile, RecordsAndTheirBytes) {
  struct Case {
    std::array<std::int32_t, 4> fields;
    const char* bytes;
  };
  // FE 04 opens a list of four. In the first record 100 is stored as 100 + 9 = 109 = 6D and 200 as
  // 209 = D1; 300 needs two bytes, 300 + 32768 = 33068 = 812C, written low byte first as 2C 81.
  const Case cases[] = {
      {{100, 200, 300, 32768}, "FE 04 6D D1 F9 2C 81 FA 00 80 80"},
      {{-1, -100, 1920, 1080}, "FE 04 08 F9 9C 7F F9 80 87 F9 38 84"},
      {{10000000, -9, -32768, -8388608}, "FE 04 FB 80 96 98 80 00 F9 00 00 FA 00 00 00"},
      {{640, 512, 1180, 200}, "FE 04 F9 80 82 F9 00 82 F9 9C 84 D1"},
      {{0, 0, 1180, 200}, "FE 04 09 09 F9 9C 84 D1"},  // point 1 failed
      {{0, 0, 0, 0}, "FE 04 09 09 09 09"},              // both points failed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Bytes bytes = Hex(c.bytes);
    EXPECT_EQ(EncodeCalibrationPoints(c.fields), bytes);
    // The encoder takes integers but the decoded record holds doubles, hence the conversion.
    const CalibrationRecord expected{static_cast<double>(c.fields[0]),
                                     static_cast<double>(c.fields[1]),
                                     static_cast<double>(c.fields[2]),
                                     static_cast<double>(c.fields[3])};
    EXPECT_EQ(DecodeCalibrationRecord(bytes), expected);
  }
}

TEST(ValueEncoding, IntegersTakeTheShortestForm) {
  struct Case {
    std::int32_t number;
    const char* bytes;
  };
  // The pairs sit on either side of each change of form. One byte covers -9 to 239 as 00 to F8;
  // after F9, FA and FB come two, three and four bytes, low byte first, with 32768, 8388608 or
  // 2^31 added so that the smallest number becomes all zeros.
  const Case cases[] = {
      {-9, "00"},
      {0, "09"},
      {239, "F8"},
      {240, "F9 F0 80"},
      {-10, "F9 F6 7F"},
      {32767, "F9 FF FF"},
      {32768, "FA 00 80 80"},
      {-32768, "F9 00 00"},
      {-32769, "FA FF 7F 7F"},
      {8388607, "FA FF FF FF"},
      {-8388608, "FA 00 00 00"},
      {8388608, "FB 00 00 80 80"},
      {-8388609, "FB FF FF 7F 7F"},
      {std::numeric_limits<std::int32_t>::max(), "FB FF FF FF FF"},
      {std::numeric_limits<std::int32_t>::min(), "FB 00 00 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Bytes bytes = Hex(c.bytes);
    EXPECT_EQ(EncodeValue(Value::Integer(c.number)), bytes);
    const auto decoded = DecodeValue(bytes, 0);
    ASSERT_TRUE(decoded);
    ASSERT_TRUE(decoded->value.IsInteger());
    EXPECT_EQ(decoded->value.AsInteger(), c.number);
    EXPECT_EQ(decoded->next, bytes.size());
  }
}

TEST(ValueEncoding, DecodesAnyFormAtAnyPosition) {
  struct Case {
    const char* bytes;
    std::size_t position;
    Value value;
    std::size_t next;
  };
  // FC leads a four-byte real and FD an eight-byte one; FE leads a one-byte count and FF a
  // four-byte count. The next position counts from the start of the bytes, not from the value: the
  // value at 1 takes three bytes and gives 4, leaving the 0E after it unread.
  const Case cases[] = {
      {"0E", 0, Value::Integer(5), 1},
      {"F9 05 80", 0, Value::Integer(5), 3},  // longer form than needed
      {"FB 00 00 00 80", 0, Value::Integer(0), 5},
      {"09 F9 05 80 0E", 1, Value::Integer(5), 4},
      {"FC 00 00 C0 3F", 0, Value::Real(1.5), 5},
      {"FC 00 00 80 FF", 0, Value::Real(-std::numeric_limits<double>::infinity()), 5},
      {"FD 00 00 00 00 00 00 02 C0", 0, Value::Real(-2.25), 9},
      {"FE 00 09", 0, Value::MakeList({}), 2},
      {"FF 00 00 00 00", 0, Value::MakeList({}), 5},
      {"FE 03 FE 00 FE 01 0A FC 00 00 C0 3F", 0,
       Value::MakeList({Value::MakeList({}), Value::MakeList({Value::Integer(1)}), Value::Real(1.5)}),
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto decoded = DecodeValue(Hex(c.bytes), c.position);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->value, c.value);
    EXPECT_EQ(decoded->next, c.next);
  }
}

TEST(ValueEncoding, ListsAndRealsRoundTrip) {
  Value::List many;
  // 300 elements are too many for a one-byte count, and values from -150000 to 149000 use the
  // one-, two- and three-byte integer forms.
  for (std::int32_t i = 0; i < 300; ++i) many.push_back(Value::Integer(i * 1000 - 150000));
  const Value nested = Value::MakeList(
      {Value::MakeList(many), Value::Real(-0.1), Value::MakeList({}), Value::Integer(7)});

  const Bytes bytes = EncodeValue(nested);
  // The outer list keeps the short count, FE 04; the inner one has FF and 300 = 012C as four
  // bytes, low byte first.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), Hex("FE 04 FF 2C 01 00 00"));
  const auto decoded = DecodeValue(bytes, 0);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->value, nested);
  EXPECT_EQ(decoded->next, bytes.size());

  // A list of exactly 255 elements still has the one-byte count.
  const Bytes short255 = EncodeValue(Value::MakeList(Value::List(255)));
  // Two bytes of head, then one byte for each default value, which encodes as the integer 0, 09.
  EXPECT_EQ(short255.size(), 2u + 255u);
  EXPECT_EQ(Bytes(short255.begin(), short255.begin() + 3), Hex("FE FF 09"));
  EXPECT_EQ(EncodeValue(Value::MakeList(Value::List(256)))[0], 255);
}

TEST(ValueEncoding, RejectsMalformedBytes) {
  struct Case {
    const char* bytes;
    std::size_t position;
  };
  // A count that promises more elements than there are bytes must fail as well, up to the largest
  // four-byte count with five bytes behind it.
  const Case cases[] = {
      {"", 0},
      {"09", 1},                       // position at the end
      {"09", 7},                       // and past it
      {"F9 05", 0},                    // inside a two-byte integer
      {"FA 00 00", 0},                 // inside a three-byte one
      {"FB 00 00 00", 0},              // inside a four-byte one
      {"FC 00 00 C0", 0},              // inside a single
      {"FD 00 00 00 00 00 00 02", 0},  // inside a double
      {"FE", 0},                       // inside a one-byte count
      {"FF 04 00 00", 0},              // inside a four-byte count
      {"FE 02 F9 00 00", 0},           // before the last element
      {"FE 02 FE 01 F9 00 00", 0},     // after a nested list, before the last element
      {"FE 04 09 09 09 F9 00", 0},     // inside the last element
      {"FE 03 09 09", 0},              // counts larger than the bytes left
      {"FE 01 FE 02 09", 0},
      {"FF FF FF FF FF 09 09 09 09 09", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes << " at " << c.position);
    EXPECT_FALSE(DecodeValue(Hex(c.bytes), c.position));
  }
}

TEST(ValueEncoding, DeepNestingNeedsNoStack) {
  constexpr std::size_t kDepth = 200000;
  Bytes bytes;
  // Each FE 01 is a list whose one element is whatever follows, so the pairs nest 200000 deep; a
  // walk that called itself once a level could run out of stack.
  for (std::size_t i = 0; i < kDepth; ++i) bytes.insert(bytes.end(), {0xFE, 0x01});
  EXPECT_FALSE(DecodeValue(bytes, 0));  // the innermost element is missing
  bytes.push_back(0x0E);

  auto decoded = DecodeValue(bytes, 0);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->next, bytes.size());
  // Goes down by pointer in a loop, so the test itself does not recurse either.
  const Value* inner = &decoded->value;
  std::size_t depth = 0;
  for (; inner->IsList(); ++depth) {
    ASSERT_EQ(inner->Elements().size(), 1u);
    inner = &inner->Elements()[0];
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(inner->AsInteger(), 5);

  // Copying and encoding walk the same depth; both copies are destroyed at the end.
  const Value copy = decoded->value;
  EXPECT_EQ(EncodeValue(copy), bytes);
  // The child lives inside the list being replaced, so it has to be taken out before the old
  // contents are destroyed.
  decoded->value = std::move(decoded->value.Elements()[0]);  // a value taking its own child
  // One level fewer means the same bytes without the first FE 01.
  EXPECT_EQ(EncodeValue(decoded->value), Bytes(bytes.begin() + 2, bytes.end()));
}

}  // namespace
}  // namespace skarnel
