#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "calibration_record.h"

namespace skarnel {

// Hands out a file's bytes one at a time: the next byte, or nothing at the end.
using NextByte = std::function<std::optional<std::uint8_t>()>;

// The calibration record at the start of a ".gameInfo": a list of at least four elements whose
// first four are numbers. It reads no byte after the fourth number, so neither the rest of the
// list nor anything behind it costs time or memory, or changes the result. Nothing when the bytes
// end first or hold no such list.
std::optional<CalibrationRecord> ReadCalibrationRecord(const NextByte& next);

}  // namespace skarnel
