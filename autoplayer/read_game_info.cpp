#include <cstdio>

#include "calibration_reader.h"
#include "services.h"
#include "startup.h"
#include "user_texts.h"

namespace skarnel::startup {

CalibrationRecord ReadGameInfo() {
  std::FILE* file = std::fopen(".gameInfo", "rb");
  if (!file) FatalStop(kNoGameInfoMessage);
  // Read as a stream, only as far as the record reaches: the file's size costs nothing.
  const auto record = ReadCalibrationRecord([file]() -> std::optional<std::uint8_t> {
    const int byte = std::fgetc(file);
    if (byte == EOF) return std::nullopt;
    return static_cast<std::uint8_t>(byte);
  });
  std::fclose(file);
  if (!record) FatalStop(kNoCalibrationRecordMessage);
  return *record;
}

}  // namespace skarnel::startup
