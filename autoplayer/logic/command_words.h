#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarnel {

// The words of a process command line, without the program name that it begins with. Words are
// separated by blanks, tabs and line feeds. A word that begins with a double quote runs to the
// next double quote (or the end), separators included, with \" standing for a double quote;
// any other word keeps its double quotes and backslashes as they stand.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace skarnel
