#pragma once

#include <array>
#include <string_view>

namespace skarnel {

// Printed one after the other; every description starts in the eleventh column.
inline constexpr std::array<std::string_view, 5> kHelpText = {
    "\n\n Help for using Skarnel: \n",
    "--manual  Enter in the location of the game window (aim and radar) on the command line in a "
    "comma seperated list: X1,Y1,X2,Y2 \n",
    "--file    Read the game window locations from file, .gameInfo \n",
    "--mouse   Use the mouse to designate the two locations (default) \n",
    "--help,-h Display this help \n",
};

}  // namespace skarnel
