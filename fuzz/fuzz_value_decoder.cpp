// The ".gameInfo" bytes as ReadGameInfo reads them, and values built from the input that must
// survive encoding and decoding.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "value_encoding.h"

namespace {

using skarnel::Value;
using Bytes = std::vector<std::uint8_t>;

bool SameNumber(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whether two values are alike, reals bit for bit (a NaN is like itself). Without recursion, as
// decoded values may nest deeply.
bool Same(const Value& a, const Value& b) {
  std::vector<std::pair<const Value*, const Value*>> pending{{&a, &b}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x->IsList() != y->IsList() || x->IsInteger() != y->IsInteger()) return false;
    if (x->IsList()) {
      const Value::List& xs = x->Elements();
      const Value::List& ys = y->Elements();
      if (xs.size() != ys.size()) return false;
      for (std::size_t i = 0; i < xs.size(); ++i) pending.push_back({&xs[i], &ys[i]});
    } else if (x->IsInteger()) {
      if (x->AsInteger() != y->AsInteger()) return false;
    } else if (!SameNumber(x->Number(), y->Number())) {
      return false;
    }
  }
  return true;
}

// Decoding the encoding of `value` placed between other bytes gives it back and ends right
// after it.
void CheckRoundTrip(const Value& value, std::span<const std::uint8_t> around) {
  const Bytes encoded = skarnel::EncodeValue(value);
  Bytes bytes(around.begin(), around.end());
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  bytes.insert(bytes.end(), around.begin(), around.end());
  const auto decoded = skarnel::DecodeValue(bytes, around.size());
  FUZZ_CHECK(decoded);
  FUZZ_CHECK(decoded->next == around.size() + encoded.size());
  FUZZ_CHECK(Same(decoded->value, value));
}

// Integers near each form's range, drawn from the input.
std::int32_t Integer(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: return data.ConsumeIntegralInRange<std::int32_t>(-9, 239);
    case 1: return data.ConsumeIntegralInRange<std::int32_t>(-32769, 32768);
    case 2: return data.ConsumeIntegralInRange<std::int32_t>(-8388609, 8388608);
    default: return data.ConsumeIntegral<std::int32_t>();
  }
}

// A value of integers and lists drawn from the input: each step opens a list, closes the
// innermost one or adds an integer to it.
Value Generate(FuzzedDataProvider& data) {
  std::vector<Value::List> open(1);
  const auto close = [&open] {
    Value list = Value::MakeList(std::move(open.back()));
    open.pop_back();
    open.back().push_back(std::move(list));
  };
  while (data.remaining_bytes() > 0) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
      case 0: open.emplace_back(); break;
      case 1:
        if (open.size() > 1) close();
        break;
      default: open.back().push_back(Value::Integer(Integer(data))); break;
    }
  }
  while (open.size() > 1) close();
  if (open[0].size() == 1) return std::move(open[0][0]);
  return Value::MakeList(std::move(open[0]));
}

void CheckDecoding(std::span<const std::uint8_t> bytes) {
  const auto first = skarnel::DecodeValue(bytes, 0);
  if (first) {
    FUZZ_CHECK(first->next > 0 && first->next <= bytes.size());
    // The encoding may be shorter than the source, which need not use the shortest forms.
    CheckRoundTrip(first->value, {});
  }

  // A record exactly when the first value is a list that begins with four numbers.
  const auto record = skarnel::DecodeCalibrationRecord(bytes);
  const Value::List* elements = first && first->value.IsList() ? &first->value.Elements() : nullptr;
  bool fourNumbers = elements && elements->size() >= 4;
  for (std::size_t i = 0; fourNumbers && i < 4; ++i) fourNumbers = (*elements)[i].IsNumber();
  FUZZ_CHECK(record.has_value() == fourNumbers);
  if (record) {
    FUZZ_CHECK(SameNumber(record->aimX, (*elements)[0].Number()));
    FUZZ_CHECK(SameNumber(record->aimY, (*elements)[1].Number()));
    FUZZ_CHECK(SameNumber(record->radarX, (*elements)[2].Number()));
    FUZZ_CHECK(SameNumber(record->radarY, (*elements)[3].Number()));
  }
}

// What a mouse calibration writes reads back as the same four numbers.
void CheckCalibrationPoints(FuzzedDataProvider& data) {
  const std::array<std::int32_t, 4> fields{Integer(data), Integer(data), Integer(data),
                                           Integer(data)};
  const auto record = skarnel::DecodeCalibrationRecord(skarnel::EncodeCalibrationPoints(fields));
  FUZZ_CHECK(record);
  FUZZ_CHECK(*record == (skarnel::CalibrationRecord{static_cast<double>(fields[0]),
                                                    static_cast<double>(fields[1]),
                                                    static_cast<double>(fields[2]),
                                                    static_cast<double>(fields[3])}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckDecoding(bytes);

  FuzzedDataProvider provider(data, size);
  CheckCalibrationPoints(provider);
  CheckRoundTrip(Generate(provider), bytes.first(size < 8 ? size : 8));
  return 0;
}
