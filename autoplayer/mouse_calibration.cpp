#include <cstdint>
#include <cstdio>

#include "services.h"
#include "startup.h"
#include "tracked_library.h"
#include "value_encoding.h"

namespace skarnel::startup {

namespace {

using FindMouseFn = std::int32_t (*)(std::int32_t* x, std::int32_t* y);

constexpr const char* kPrompts[2] = {
    "Place mouse in center of the aiming square and press any key \n",
    "Place mouse in center of radar and press any key\n",
};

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
  if (!library) FatalStop("ERROR: Couldn't open Pointwell.dll !\n");
  const auto findMouse =
      reinterpret_cast<FindMouseFn>(reinterpret_cast<void*>(GetProcAddress(library, "FindMouse")));
  if (!findMouse) FatalStop("ERROR: Could not find a Pointwelll routine \n");

  std::array<std::int32_t, 4> record{0, 0, 0, 0};
  for (int point = 1; point <= 2; ++point) {
    PrintFormatted(" %s", {kPrompts[point - 1]});
    WaitConsoleKey();
    PrintFormatted("Selection %d is:    ", {std::int64_t{point}});
    // A failed read-out prints nothing more and leaves the point at 0, 0.
    if (findMouse(&xp, &yp) > 0) {
      PrintFormatted(" %d,%d \n", {std::int64_t{xp}, std::int64_t{yp}});
      record[static_cast<std::size_t>(2 * point - 2)] = xp;
      record[static_cast<std::size_t>(2 * point - 1)] = yp;
    }
  }
  WriteGameInfo(EncodeCalibrationPoints(record));
}

}  // namespace skarnel::startup
