#include "value_encoding.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

namespace skarnel {

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);

// ---- Value ----------------------------------------------------------------------------------

Value Value::Integer(std::int32_t number) {
  Value value;
  value.data_ = number;
  return value;
}

Value Value::Real(double number) {
  Value value;
  value.data_ = number;
  return value;
}

Value Value::MakeList(List elements) {
  Value value;
  value.data_ = std::move(elements);
  return value;
}

Value::Value(const Value& other) {
  // Each target list is sized once before its elements are filled, so the pointers stay valid.
  std::vector<std::pair<const Value*, Value*>> pending{{&other, this}};
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    if (const List* elements = std::get_if<List>(&from->data_)) {
      List& copy = to->data_.emplace<List>(elements->size());
      for (std::size_t i = 0; i < elements->size(); ++i) pending.push_back({&(*elements)[i], &copy[i]});
    } else if (const auto* integer = std::get_if<std::int32_t>(&from->data_)) {
      to->data_ = *integer;
    } else {
      to->data_ = std::get<double>(from->data_);
    }
  }
}

// A moved-from value is the integer 0, so it owns nothing when it is destroyed.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, std::int32_t{0})) {}

Value& Value::operator=(const Value& other) {
  Value copy(other);
  return *this = std::move(copy);
}

Value& Value::operator=(Value&& other) noexcept {
  // Taking `other` first keeps this safe when it lies inside *this; the old content leaves
  // with `taken`.
  Value taken(std::move(other));
  data_.swap(taken.data_);
  return *this;
}

Value::~Value() {
  List* elements = std::get_if<List>(&data_);
  if (!elements || elements->empty()) return;
  // Flatten the tree into a work list: every value destroyed here holds no non-empty list.
  List pending = std::move(*elements);
  while (!pending.empty()) {
    Value last = std::move(pending.back());
    pending.pop_back();
    if (List* children = std::get_if<List>(&last.data_)) {
      for (Value& child : *children) pending.push_back(std::move(child));
      children->clear();
    }
  }
}

double Value::Number() const {
  if (const auto* integer = std::get_if<std::int32_t>(&data_)) return *integer;
  return std::get<double>(data_);
}

// ---- Encoding -------------------------------------------------------------------------------

namespace {

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t number, int byteCount) {
  for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

void AppendInteger(std::vector<std::uint8_t>& out, std::int32_t v) {
  if (v >= -9 && v <= 239) {
    out.push_back(static_cast<std::uint8_t>(v + 9));
  } else if (v >= -32768 && v <= 32767) {
    out.push_back(249);
    AppendLittleEndian(out, static_cast<std::uint32_t>(v + 32768), 2);
  } else if (v >= -8388608 && v <= 8388607) {
    out.push_back(250);
    AppendLittleEndian(out, static_cast<std::uint32_t>(v + 8388608), 3);
  } else {
    out.push_back(251);
    // v + 2^31 in unsigned arithmetic: flips the sign bit of the two's-complement form.
    AppendLittleEndian(out, static_cast<std::uint32_t>(v) ^ 0x80000000u, 4);
  }
}

void AppendListHeader(std::vector<std::uint8_t>& out, std::size_t count) {
  if (count <= 255) {
    out.push_back(254);
    out.push_back(static_cast<std::uint8_t>(count));
    return;
  }
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("list too long to encode");
  }
  out.push_back(255);
  AppendLittleEndian(out, count, 4);
}

}  // namespace

std::vector<std::uint8_t> EncodeValue(const Value& value) {
  std::vector<std::uint8_t> out;
  // Values still to write, the next one last.
  std::vector<const Value*> pending{&value};
  while (!pending.empty()) {
    const Value& next = *pending.back();
    pending.pop_back();
    if (next.IsList()) {
      const Value::List& elements = next.Elements();
      AppendListHeader(out, elements.size());
      for (auto it = elements.rbegin(); it != elements.rend(); ++it) pending.push_back(&*it);
    } else if (next.IsInteger()) {
      AppendInteger(out, next.AsInteger());
    } else {
      out.push_back(253);
      AppendLittleEndian(out, std::bit_cast<std::uint64_t>(next.Number()), 8);
    }
  }
  return out;
}

std::vector<std::uint8_t> EncodeCalibrationPoints(const std::array<std::int32_t, 4>& fields) {
  Value::List elements;
  for (const std::int32_t field : fields) elements.push_back(Value::Integer(field));
  return EncodeValue(Value::MakeList(std::move(elements)));
}

// ---- Decoding -------------------------------------------------------------------------------

namespace {

// Reads bytes from a span, never past its end.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::size_t position)
      : bytes_(bytes), position_(position) {}

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

  std::optional<std::uint8_t> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return bytes_[position_++];
  }

  // `byteCount` bytes, least significant first.
  std::optional<std::uint64_t> LittleEndian(std::size_t byteCount) {
    if (Remaining() < byteCount) return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < byteCount; ++i) {
      number |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
    }
    position_ += byteCount;
    return number;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
};

// Each integer form: the bytes after the tag and the offset subtracted from them.
struct IntegerForm {
  std::size_t byteCount;
  std::int64_t offset;
};
constexpr IntegerForm kIntegerForms[] = {{2, 32768}, {3, 8388608}, {4, 2147483648}};

// A list whose elements are still being read.
struct OpenList {
  Value::List elements;
  std::uint32_t missing;  // elements still to come, at least 1
};

}  // namespace

std::optional<Decoded> DecodeValue(std::span<const std::uint8_t> bytes, std::size_t position) {
  if (position >= bytes.size()) return std::nullopt;
  Reader reader(bytes, position);
  std::vector<OpenList> open;  // the innermost list last

  for (;;) {
    const std::optional<std::uint8_t> tag = reader.Byte();
    if (!tag) return std::nullopt;

    Value item;
    if (*tag <= 248) {
      item = Value::Integer(*tag - 9);
    } else if (*tag <= 251) {
      const IntegerForm form = kIntegerForms[*tag - 249];
      const auto raw = reader.LittleEndian(form.byteCount);
      if (!raw) return std::nullopt;
      // Every form's range lies within 32 bits.
      item = Value::Integer(static_cast<std::int32_t>(static_cast<std::int64_t>(*raw) - form.offset));
    } else if (*tag == 252) {
      const auto raw = reader.LittleEndian(4);
      if (!raw) return std::nullopt;
      item = Value::Real(std::bit_cast<float>(static_cast<std::uint32_t>(*raw)));
    } else if (*tag == 253) {
      const auto raw = reader.LittleEndian(8);
      if (!raw) return std::nullopt;
      item = Value::Real(std::bit_cast<double>(*raw));
    } else {
      const auto count = reader.LittleEndian(*tag == 254 ? 1 : 4);
      if (!count) return std::nullopt;
      // Every element takes at least a byte: a larger count cannot be met.
      if (*count > reader.Remaining()) return std::nullopt;
      if (*count > 0) {
        open.push_back({{}, static_cast<std::uint32_t>(*count)});
        continue;
      }
      item = Value::MakeList({});
    }

    // Hand the finished item to its list; a list thereby completed is itself an item.
    for (;;) {
      if (open.empty()) return Decoded{std::move(item), reader.Position()};
      OpenList& innermost = open.back();
      innermost.elements.push_back(std::move(item));
      if (--innermost.missing > 0) break;
      item = Value::MakeList(std::move(innermost.elements));
      open.pop_back();
    }
  }
}

std::optional<CalibrationRecord> DecodeCalibrationRecord(std::span<const std::uint8_t> bytes) {
  const std::optional<Decoded> decoded = DecodeValue(bytes, 0);
  if (!decoded || !decoded->value.IsList()) return std::nullopt;
  const Value::List& elements = decoded->value.Elements();
  if (elements.size() < 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!elements[i].IsNumber()) return std::nullopt;
  }
  return CalibrationRecord{elements[0].Number(), elements[1].Number(), elements[2].Number(),
                           elements[3].Number()};
}

}  // namespace skarnel
