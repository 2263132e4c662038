#include <span>

#include "command_line.h"
#include "services.h"
#include "startup.h"
#include "user_texts.h"

namespace skarnel::startup {

CalibrationRecord HandleCmdLine(const std::vector<std::string>& commandLine) {
  // The list starts with the program's path twice; the words follow.
  const std::span<const std::string> words =
      commandLine.size() > 2 ? std::span(commandLine).subspan(2) : std::span<const std::string>();
  const CommandLineChoice choice = ChooseCalibration(words);
  switch (choice.source) {
    case CalibrationSource::Mouse:
      CalibrateWithMouse();
      return ReadGameInfo();  // the record as read back, not as measured
    case CalibrationSource::File:
      return ReadGameInfo();
    case CalibrationSource::Manual:
      return choice.record;
    case CalibrationSource::Help:
      break;
  }
  ShowHelp();
}

void ShowHelp() {
  for (const std::string_view text : kHelpText) PrintText(text);
  StopWithCode(1);
}

}  // namespace skarnel::startup
