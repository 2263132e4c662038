#pragma once

// The files a practice run leaves in its directory besides the report. Portable C++.

#include <filesystem>
#include <string>
#include <vector>

#include "run_report.h"
#include "scene.h"

namespace practice {

// Writes the file whole under another name first, then renames it: the script waits for some of
// these files and must never read one half written.
void WriteText(const std::filesystem::path& path, const std::string& text);

// keys.csv: "ms,vk,key,event", a line a key event.
std::string KeysCsv(const std::vector<KeyEvent>& events);
// scene.csv: a line a sample, every field of it.
std::string SceneCsv(const std::vector<Sample>& samples);

}  // namespace practice
