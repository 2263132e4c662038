/*
 * Reads the whole of .gameInfo from the current directory and decodes it; both failures end the
 * process in FatalStop, so returning means a record was found.
 */
#include <cstdint>
#include <cstdio>
#include <vector>

#include "grell_routines.h"
#include "services.h"
#include "value_encoding.h"

namespace skarnel::grellRoutines {

CalibrationRecord ReadGameInfo() {
  std::FILE* file = std::fopen(".gameInfo", "rb");
  if (!file) FatalStop("bad file number (-1)");
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  // A 5000-byte file arrives as 4096, then 904 bytes; the next read gives 0 and ends the loop.
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);

  const auto record = DecodeCalibrationRecord(bytes);
  if (!record) FatalStop("ERROR: .gameInfo holds no calibration record \n");
  return *record;
}

}  // namespace skarnel::grellRoutines
