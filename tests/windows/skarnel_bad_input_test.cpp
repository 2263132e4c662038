// Skarnel given calibration files and command lines that it cannot use: each ends the way the
// user was promised (a fatal message and exit code 1, or the help), or, where the input still
// reads as numbers, plays; never a crash, a hang or a key left down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/arena.h"
#include "support/key_recorder.h"
#include "support/screen_text.h"
#include "support/skarnel_session.h"

namespace {

using namespace std::string_literals;

constexpr const char* kNoRecord = "ERROR: .gameInfo holds no calibration record \n";
constexpr const char* kOutOfRange = "ERROR: calibration value out of range \n";

// The calibration file of a mouse calibration at (640, 512) and (1180, 200).
const std::string kValidFile = "\xFE\x04\xF9\x80\x82\xF9\x00\x82\xF9\x9C\x84\xD1"s;

struct Case {
  std::string name;
  std::string arguments;
  std::optional<std::string> gameInfo;  // the file's bytes, if there is one
  enum class Outcome { Fatal, Help, Plays } outcome;
  std::string message;  // for Fatal
};

std::vector<Case> Cases() {
  using O = Case::Outcome;
  std::vector<Case> cases;
  for (std::size_t length = 0; length < kValidFile.size(); ++length) {
    cases.push_back({"cut at " + std::to_string(length), "--file", kValidFile.substr(0, length), O::Fatal, kNoRecord});
  }
  const auto file = [&](std::string name, std::string bytes, O outcome, std::string message = kNoRecord) {
    cases.push_back({std::move(name), "--file", std::move(bytes), outcome, std::move(message)});
  };
  // String literals with "s": the bytes hold zeros.
  file("lone number", "\x0E"s, O::Fatal);
  file("short list", "\xFE\x03\x09\x09\x09"s, O::Fatal);
  file("list of lists", "\xFE\x04\xFE\x00\xFE\x00\xFE\x00\xFE\x00"s, O::Fatal);
  // Nothing after the fourth number is read: neither a count that the file cannot meet nor a
  // fifth element cut short keeps the record from playing.
  file("count beyond the file", "\xFF\xFF\xFF\xFF\xFF\x09\x09\x09\x09"s, O::Plays);
  file("fifth element cut short", "\xFE\x05\x09\x09\x09\x09\xFD\x00"s, O::Plays);
  file("infinity", "\xFE\x04\x09\x09\xFD\x00\x00\x00\x00\x00\x00\xF0\x7F\x09"s, O::Fatal, kOutOfRange);
  file("minus infinity", "\xFE\x04\xFC\x00\x00\x80\xFF\x09\x09\x09"s, O::Fatal, kOutOfRange);
  file("trailing bytes", kValidFile + "\xFF\xFF", O::Plays);
  const auto manual = [&](std::string arguments, O outcome, std::string message = kOutOfRange) {
    cases.push_back({arguments, std::move(arguments), std::nullopt, outcome, std::move(message)});
  };
  manual("--manual 1e999,2,3,4", O::Fatal);
  manual("--manual 1,-1e999,3,4", O::Fatal);
  manual("--manual 1,2,#FFFFFFFFFFFF,4", O::Fatal);
  manual("--manual 1,2,3,3000000000", O::Fatal);
  manual("--manual 1,2,3", O::Help);
  manual("--manual 1,2,3,4,5", O::Help);
  manual("--manual ,,,", O::Plays);
  manual("--manual \xE9,2,3,\xFF", O::Plays);
  return cases;
}

TEST(SkarnelBadInput, EveryInputEndsAsPromised) {
  KeyRecorder keys;
  Arena arena;  // black, and it takes the keys when a run plays
  ASSERT_TRUE(arena.Show());
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TheConsole().Renew();
    keys.Clear();
    Workspace workspace("bad-input");
    workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
    if (c.gameInfo) workspace.WriteFile(".gameInfo", *c.gameInfo);
    SkarnelProcess skarnel(workspace, TheConsole(), c.arguments);
    ASSERT_TRUE(skarnel.started());

    switch (c.outcome) {
      case Case::Outcome::Fatal:
        EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
        EXPECT_EQ(TheConsole().Screen(), AsScreen("\nFatal run-time error:\n" + c.message + "\n\n"));
        EXPECT_TRUE(keys.Events().empty());
        break;
      case Case::Outcome::Help:
        EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
        EXPECT_TRUE(TheConsole().Screen().starts_with("\n\n Help for using Skarnel:")) << TheConsole().Screen();
        EXPECT_TRUE(keys.Events().empty());
        break;
      case Case::Outcome::Plays: {
        ASSERT_TRUE(TheConsole().WaitForScreen("Please click", 10000)) << TheConsole().Screen();
        ASSERT_TRUE(arena.TakeFocus());
        ASSERT_TRUE(TheConsole().WaitForScreen("Game starting now!", 10000));
        TheConsole().Type('q');
        EXPECT_EQ(skarnel.WaitForExit(10000), 0u);
        // Forward went down for the run and up at its end; the last word on every key is "up".
        const auto events = keys.Events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().vkCode, 38u);
        EXPECT_TRUE(events.back().up);
        break;
      }
    }
  }
}

TEST(SkarnelBadInput, ACalibrationFileThatIsADirectoryCannotBeRead) {
  KeyRecorder keys;
  for (const char* arguments : {"--file", ""}) {
    SCOPED_TRACE(arguments);
    TheConsole().Renew();
    Workspace workspace("gameinfo-directory");
    workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
    workspace.InstallLibrary(POINTWELL_PATH, "Pointwell.dll");
    workspace.MakeDirectory(".gameInfo");  // also keeps a mouse calibration from writing it
    SkarnelProcess skarnel(workspace, TheConsole(), arguments);
    if (*arguments == '\0') {
      // The mouse calibration asks for both points, then cannot read its file back.
      ASSERT_TRUE(TheConsole().WaitForScreen("aiming square", 10000)) << TheConsole().Screen();
      TheConsole().Type('a');
      ASSERT_TRUE(TheConsole().WaitForScreen("center of radar", 10000)) << TheConsole().Screen();
      TheConsole().Type('b');
    }
    EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
    EXPECT_TRUE(TheConsole().Screen().ends_with("\nFatal run-time error:\nbad file number (-1)"))
        << TheConsole().Screen();
  }
  EXPECT_TRUE(keys.Events().empty());
}

// The record is read from the file's start only: a gigabyte behind it costs neither memory nor
// time.
TEST(SkarnelBadInput, ARecordWithAGigabyteBehindItPlaysAtOnce) {
  KeyRecorder keys;
  Arena arena;
  ASSERT_TRUE(arena.Show());
  TheConsole().Renew();
  Workspace workspace("large-gameinfo");
  workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
  workspace.WriteFile(".gameInfo", kValidFile);
  // A sparse tail: the file is a gigabyte long without taking the disk space.
  const std::string path = (workspace.path() / ".gameInfo").string();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER size;
  size.QuadPart = 1LL << 30;
  ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file));
  CloseHandle(file);

  const DWORD start = GetTickCount();
  SkarnelProcess skarnel(workspace, TheConsole(), "--file");
  ASSERT_TRUE(TheConsole().WaitForScreen("Please click", 10000)) << TheConsole().Screen();
  EXPECT_LT(GetTickCount() - start, 1500u);  // a plain run takes a few hundred milliseconds here
  ASSERT_TRUE(arena.TakeFocus());
  ASSERT_TRUE(TheConsole().WaitForScreen("Game starting now!", 10000));
  TheConsole().Type('q');
  EXPECT_EQ(skarnel.WaitForExit(10000), 0u);
  const auto events = keys.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events.back().up);
}

}  // namespace
