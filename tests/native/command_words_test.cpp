#include "command_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skarnel {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, CutsTheProgramName) {
  struct Case {
    std::string line;
    Words words;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"skarnel.exe", {}},
      {"skarnel.exe  \t ", {}},
      {" \t skarnel.exe --file", {"--file"}},
      {"\"C:\\Program Files\\skarnel.exe\" --mouse", {"--mouse"}},
      {"\"C:\\Program Files\\skarnel.exe\"--mouse", {"--mouse"}},
      {"\"C:\\Program Files\\skarnel.exe\"", {}},
      {"\"C:\\Program Files\\skarnel.exe --mouse", {}},  // the name runs to the end
      {"C:\\Skarnel\\skarnel.exe -h", {"-h"}},
      {"skarnel\"a b\" c", {"b\"", "c"}},  // a quote inside the name ends nothing
      {"skarnel.exe\n--file", {}},          // a line feed does not end the name
      {"skarnel.exe \n --file", {"--file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line: " + c.line);
    EXPECT_EQ(SplitCommandLine(c.line), c.words);
  }
}

TEST(SplitCommandLine, SplitsTheWords) {
  struct Case {
    std::string arguments;
    Words words;
  };
  const std::vector<Case> cases = {
      {"a b", {"a", "b"}},
      {"a \t\n  b\t\tc\n", {"a", "b", "c"}},
      {"a\rb c\r", {"a\rb", "c\r"}},  // a carriage return is an ordinary character
      {"\"ab\"cd", {"ab", "cd"}},
      {"a\"b c\"", {"a\"b", "c\""}},
      {"\"--file\"", {"--file"}},
      {"\"a b\tc\nd\" e", {"a b\tc\nd", "e"}},
      {"\"\"", {""}},
      {"\"\" \"\"", {"", ""}},
      {"x \"\"y", {"x", "", "y"}},
      {"\"a \\\"b\\\" c\"", {"a \"b\" c"}},
      {"\"a\\\"\" b", {"a\"", "b"}},  // \" right before the closing quote
      {"\"a\\b\\c\"", {"a\\b\\c"}},  // other backslashes stay
      {"\"a\\\\\" b", {"a\\\" b"}},  // "\\" is no escape: the second backslash takes the quote
      {"a\\\"b \\\"", {"a\\\"b", "\\\""}},
      {"\"a\"b\"c d\"", {"a", "b\"c", "d\""}},
      {"\"ab c", {"ab c"}},  // unterminated
      {"\"ab\\\"", {"ab\""}},
      {"\"ab\\", {"ab\\"}},
      {"\"", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("arguments: " + c.arguments);
    EXPECT_EQ(SplitCommandLine("skarnel.exe " + c.arguments), c.words);
  }
}

}  // namespace
}  // namespace skarnel
