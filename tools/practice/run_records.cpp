/*
 * Turns recorded key events and scene samples into CSV text, and writes text to disk by way of a
 * temporary name.
 */
#include "run_records.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "key_codes.h"

namespace practice {

namespace {

const char* KeyName(int vk) {
  switch (vk) {
    case skarnel::SPACEBAR: return "SPACE";
    case skarnel::LEFT: return "LEFT";
    case skarnel::UP: return "UP";
    case skarnel::RIGHT: return "RIGHT";
    case skarnel::DOWN: return "DOWN";
    default: return "OTHER";
  }
}

}  // namespace

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path part = path;
  part += ".part";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the rename.
  std::ofstream(part, std::ios::binary) << text;
  std::error_code error;
  // This overload reports failure through error instead of throwing.
  std::filesystem::rename(part, path, error);
}

std::string KeysCsv(const std::vector<KeyEvent>& events) {
  std::string csv = "ms,vk,key,event\n";
  char line[96];
  for (const KeyEvent& e : events) {
    // A release of the left key at 1234.5 ms gives "1234.500", its code, "LEFT" and "up".
    std::snprintf(line, sizeof line, "%.3f,%d,%s,%s\n", e.ms, e.vk, KeyName(e.vk), e.up ? "up" : "down");
    csv += line;
  }
  return csv;
}

std::string SceneCsv(const std::vector<Sample>& samples) {
  std::string csv =
      "seconds,x,y,heading,up,down,left,right,fire,target_in_aim,powerup_in_aim,wall_in_zone,contacts,"
      "nearest_distance,nearest_bearing,wall_distance\n";
  char line[256];
  for (const Sample& s : samples) {
    // The flags are promoted to int as variadic arguments, so %d prints them as 0 or 1. Arguments
    // must keep the order of the header's columns.
    std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.2f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.2f,%.2f,%.2f\n", s.seconds,
                  s.position.x, s.position.y, s.headingDegrees, s.keys.up, s.keys.down, s.keys.left, s.keys.right,
                  s.keys.fire, s.targetInAim, s.powerUpInAim, s.wallInZone, s.contacts, s.nearestDistance,
                  s.nearestBearing, s.wallDistance);
    csv += line;
  }
  return csv;
}

}  // namespace practice
