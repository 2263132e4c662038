#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "services.h"
#include "startup.h"
#include "tracked_library.h"
#include "user_texts.h"
#include "value_encoding.h"

namespace skarnel::startup {

namespace {

using FindMouseFn = std::int32_t (*)(std::int32_t* x, std::int32_t* y);

void WriteGameInfo(const std::vector<std::uint8_t>& bytes) {
  // A failed write goes unnoticed: reading the file back decides.
  std::FILE* file = std::fopen(".gameInfo", "wb");
  if (!file) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

void CalibrateWithMouse() {
  // The pointer cells live as long as the process.
  static std::int32_t xp = 0;
  static std::int32_t yp = 0;

  HMODULE library = LoadTrackedLibrary("./library/Pointwell.dll");
  if (!library) FatalStop(kNoPointwellMessage);
  const auto findMouse =
      reinterpret_cast<FindMouseFn>(reinterpret_cast<void*>(GetProcAddress(library, "FindMouse")));
  if (!findMouse) FatalStop(kNoPointwellRoutineMessage);

  std::array<std::int32_t, 4> record{0, 0, 0, 0};
  for (std::size_t point = 0; point < kCalibrationPrompts.size(); ++point) {
    PrintFormatted(kPromptFormat, {kCalibrationPrompts[point]});
    WaitConsoleKey();
    PrintFormatted(kSelectionFormat, {static_cast<std::int64_t>(point + 1)});  // counted from 1
    // A failed read-out prints nothing more and leaves the point at 0, 0.
    if (findMouse(&xp, &yp) > 0) {
      PrintFormatted(kPointFormat, {std::int64_t{xp}, std::int64_t{yp}});
      record[2 * point] = xp;
      record[2 * point + 1] = yp;
    }
  }
  WriteGameInfo(EncodeCalibrationPoints(record));
}

}  // namespace skarnel::startup
