#pragma once

// What the frame tests and benchmarks share: a recording of key calls, the calls the frame's
// decisions make, and capture images to walk.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "colors.h"
#include "point.h"
#include "game_keys.h"
#include "pixel_buffer.h"

namespace skarnel {

// One call of a key routine: {"SendInput", key, repeat}, {"HoldDown", key} or {"Release", key}.
// Test code may add other entries (a capture, say) to the same recording.
struct KeyCall {
  std::string routine;
  std::int32_t key = 0;
  std::int32_t repeat = 0;

  friend bool operator==(const KeyCall&, const KeyCall&) = default;
};

inline void PrintTo(const KeyCall& call, std::ostream* out) {
  *out << "{" << call.routine << " " << call.key;
  if (call.routine == "SendInput") *out << " " << call.repeat;
  *out << "}";
}

inline void PrintTo(const Point& point, std::ostream* out) {
  *out << "{" << point.x << ", " << point.y << "}";
}

inline std::vector<KeyCall> recordedCalls;

// Key routines that append to recordedCalls.
inline KeyRoutines RecordingKeys() {
  KeyRoutines keys;
  keys.SendInput = [](std::int32_t key, std::int32_t repeat) -> std::int32_t {
    recordedCalls.push_back({"SendInput", key, repeat});
    return 0;
  };
  keys.HoldDown = [](std::int32_t key) -> std::int32_t {
    recordedCalls.push_back({"HoldDown", key});
    return 0;
  };
  keys.Release = [](std::int32_t key) -> std::int32_t {
    recordedCalls.push_back({"Release", key});
    return 0;
  };
  return keys;
}

// Key routines that do nothing and record nothing (a recording would allocate and cost time).
inline KeyRoutines IdleKeys() {
  KeyRoutines keys;
  keys.SendInput = [](std::int32_t, std::int32_t) -> std::int32_t { return 0; };
  keys.HoldDown = [](std::int32_t) -> std::int32_t { return 0; };
  keys.Release = [](std::int32_t) -> std::int32_t { return 0; };
  return keys;
}

// The calls recorded so far; the recording starts afresh.
inline std::vector<KeyCall> TakeCalls() { return std::exchange(recordedCalls, {}); }

// The calls of the frame's decisions.
inline const KeyCall kShot{"SendInput", SPACEBAR, 6};
inline const std::vector<KeyCall> kSighting{{"Release", RIGHT}, {"Release", LEFT}};
inline const std::vector<KeyCall> kSteerLeft{{"Release", RIGHT}, {"HoldDown", LEFT}};
inline const std::vector<KeyCall> kSteerRight{{"Release", LEFT}, {"HoldDown", RIGHT}};

// The six calls of one going-around manoeuvre turning with `turnKey`.
inline std::vector<KeyCall> Manoeuvre(std::int32_t turnKey) {
  return {{"Release", UP},          {"Release", RIGHT},        {"Release", LEFT},
          {"SendInput", DOWN, 20},  {"SendInput", turnKey, 45}, {"HoldDown", UP}};
}

// The parts' calls one after the other.
inline std::vector<KeyCall> Join(std::initializer_list<std::vector<KeyCall>> parts) {
  std::vector<KeyCall> calls;
  for (const std::vector<KeyCall>& part : parts) calls.insert(calls.end(), part.begin(), part.end());
  return calls;
}

// The colours the frame looks for, written out here rather than taken from colors.h.
inline constexpr ColorTriple kBlack{0, 0, 0};
inline constexpr ColorTriple kGreen{0, 255, 0};
inline constexpr ColorTriple kAltGreen{51, 255, 153};
inline constexpr ColorTriple kPowerUp{255, 153, 153};
inline constexpr ColorTriple kWhite{255, 255, 255};

// A capture's pixel memory laid out as a capture bitmap's: black pixels and every filler byte 255,
// so that reading filler would show up as white.
class Image {
 public:
  Image(std::int32_t width, std::int32_t height)
      : width_(width), height_(height), bytes_(Offset(0, height), 0) {
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::size_t i = Offset(width, y); i < Offset(0, y + 1); ++i) bytes_[i] = 255;
    }
  }

  // Byte offset of pixel (x, y).
  std::size_t Offset(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(BytesPerLine(width_)) +
           3 * static_cast<std::size_t>(x);
  }

  Image& Set(std::int32_t x, std::int32_t y, const ColorTriple& color) {
    for (std::size_t i = 0; i < 3; ++i) bytes_[Offset(x, y) + i] = color[i];
    return *this;
  }

  std::vector<std::uint8_t>& Bytes() { return bytes_; }

  PixelBuffer View() const {
    const std::int32_t line = BytesPerLine(width_);
    return {bytes_.data(), width_, height_, line, line - 3 * width_};
  }

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint8_t> bytes_;
};

struct Pixel {
  std::int32_t x;
  std::int32_t y;
  ColorTriple color;
};

inline Image AimImage(const std::vector<Pixel>& pixels = {}) {
  Image image(35, 50);
  for (const Pixel& p : pixels) image.Set(p.x, p.y, p.color);
  return image;
}

inline Image RadarImage(const std::vector<Pixel>& pixels = {}) {
  Image image(70, 70);
  for (const Pixel& p : pixels) image.Set(p.x, p.y, p.color);
  return image;
}

}  // namespace skarnel
