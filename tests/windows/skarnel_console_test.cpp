// Runs Skarnel.exe in a console that it shares with the test, as when started from a command
// prompt: a fatal stop then never waits for a key.
#include <gtest/gtest.h>

#include <functional>

#include "support/arena.h"
#include "support/key_recorder.h"
#include "support/pointer.h"
#include "support/redirection.h"
#include "support/screen_text.h"
#include "support/skarnel_session.h"

namespace {

// The redirected-output test spells out the same three lines with \r\n endings, so a change of
// wording has to be made in both places.
constexpr const char* kStartMessages =
    "Automated game playing starting in 2 seconds... \n"
    "Please click in game window and sit back! \n"
    "Game starting now! Click back to this window and press any key to exit... \n";

// The help on an 80-column console: the long line continues on the next ones.
constexpr const char* kHelpScreen =
    "\n\n Help for using Skarnel:\n"
    "--manual  Enter in the location of the game window (aim and radar) on the comman\n"
    "d line in a comma seperated list: X1,Y1,X2,Y2\n"
    "--file    Read the game window locations from file, .gameInfo\n"
    "--mouse   Use the mouse to designate the two locations (default)\n"
    "--help,-h Display this help";

// {760, 160, 860, 300} in the calibration file's encoding: the arena's aim square and radar.
constexpr std::string_view kGameInfo{"\xFE\x04\xF9\xF8\x82\xA9\xF9\x5C\x83\xF9\x2C\x81", 12};

// Each test prepares a workspace, starts Skarnel in it and follows the run through the text on the
// shared console, typing keys where the run asks for them. WaitForScreen is the means of
// synchronising: a test acts only once the prompt it answers is visible, and then checks the exit
// code, the whole screen and the files left in the workspace.
class SkarnelTest : public ::testing::Test {
 protected:
  // A renewed console lets a test compare the entire screen with the output of its own run. SetUp
  // runs once per test, so tests that loop over several runs renew the console again for each one.
  void SetUp() override { TheConsole().Renew(); }

  // A workspace with the real libraries, unless a test leaves one out.
  static Workspace MakeWorkspace(const std::string& name, bool presswick = true, bool pointwell = true) {
    Workspace workspace(name);
    if (presswick) workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
    if (pointwell) workspace.InstallLibrary(POINTWELL_PATH, "Pointwell.dll");
    return workspace;
  }

  static const SharedConsole& console() { return TheConsole(); }
};

// Asking for help ends with code 1, just as a fatal stop does, so only the screen tells the two
// apart. The help also appears for an incomplete --manual list. The separator matters there:
// "1,2,3" gives the help, while "1e999 2 3" in the fatal cases below gets as far as the range
// check.
TEST_F(SkarnelTest, HelpIsPrintedAndTheRunEndsWithCodeOne) {
  for (const char* arguments : {"--help", "-h", "nonsense --help", "-H --HELP --Help --help=1", "--manual 1 2",
                                "--manual 1,2,3"}) {
    SCOPED_TRACE(arguments);
    TheConsole().Renew();
    const Workspace workspace = MakeWorkspace("help");
    SkarnelProcess skarnel(workspace, console(), arguments);
    ASSERT_TRUE(skarnel.started());
    EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
    EXPECT_EQ(console().Screen(), kHelpScreen);
  }
}

TEST_F(SkarnelTest, PrintingOnTheLastLineScrollsTheConsole) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  ASSERT_TRUE(GetConsoleScreenBufferInfo(console().output(), &info));
  const SHORT lastRow = static_cast<SHORT>(info.dwSize.Y - 1);
  // Starting on the last row makes the first line feed scroll already.
  SetConsoleCursorPosition(console().output(), COORD{0, lastRow});
  const Workspace workspace = MakeWorkspace("scroll");
  SkarnelProcess skarnel(workspace, console(), "-h");
  EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
  // Every line feed on the last row moved the text up; the row the help ended on is empty.
  const std::string rowsAbove(static_cast<std::size_t>(lastRow - 6), '\n');
  // The help has six lines of text and ends with a line feed, so they fill the six rows above the
  // empty last one. In a buffer of 25 rows lastRow is 24, the text stands on rows 18 to 23, and 18
  // line feeds come before it. The help's own two leading line feeds are part of those blank rows,
  // so substr(2) drops them. The buffer needs at least 7 rows, or the subtraction goes negative
  // before the cast.
  EXPECT_EQ(console().Screen(), rowsAbove + std::string(kHelpScreen).substr(2));
}

TEST_F(SkarnelTest, FatalStopsReportOnTheConsoleAndInTheCrashReport) {
  struct Case {
    const char* name;
    // Runs after both libraries are installed, so a case only has to remove, replace or add what
    // makes it fail.
    std::function<void(const Workspace&)> prepare;
    const char* arguments;
    std::string message;
  };
  // Some arguments also pin down which check wins: a missing Presswick.dll is reported even when
  // --help is given, and "--file -h" fails on the absent file instead of showing the help.
  const Case cases[] = {
      {"no-presswick", [](const Workspace& w) { std::filesystem::remove_all(w.path() / "library"); }, "--help",
       "ERROR: Couldn't Presswick.dll \n"},
      {"presswick-without-holddown",
       [](const Workspace& w) { w.InstallLibrary(PRESSWICK_WITHOUT_HOLDDOWN_PATH, "Presswick.dll"); }, "--file",
       "ERROR: Could not find a Presswick routine \n"},
      {"no-pointwell", [](const Workspace& w) { std::filesystem::remove(w.path() / "library" / "Pointwell.dll"); },
       "", "ERROR: Couldn't open Pointwell.dll !\n"},
      {"pointwell-without-findmouse",
       [](const Workspace& w) { w.InstallLibrary(POINTWELL_WITHOUT_FINDMOUSE_PATH, "Pointwell.dll"); }, "--mouse",
       "ERROR: Could not find a Pointwelll routine \n"},
      {"no-gameinfo", [](const Workspace&) {}, "--file -h", "bad file number (-1)"},
      {"empty-gameinfo", [](const Workspace& w) { w.WriteFile(".gameInfo", ""); }, "--file",
       "ERROR: .gameInfo holds no calibration record \n"},
      {"short-gameinfo", [](const Workspace& w) { w.WriteFile(".gameInfo", "\xFE\x03\x09\x09\x09"); }, "--file",
       "ERROR: .gameInfo holds no calibration record \n"},
      {"nan-gameinfo",
       [](const Workspace& w) {
         // The length is given because the bytes contain zeros; a view made from the bare literal
         // would end after the first five.
         w.WriteFile(".gameInfo", std::string_view("\xFE\x04\x09\x09\xFD\x00\x00\x00\x00\x00\x00\xF8\x7F\x09", 14));
       },
       "--file", "ERROR: calibration value out of range \n"},
      {"huge-manual", [](const Workspace&) {}, "--manual 1e999 2 3", "ERROR: calibration value out of range \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheConsole().Renew();
    const Workspace workspace = MakeWorkspace(c.name);
    c.prepare(workspace);
    SkarnelProcess skarnel(workspace, console(), c.arguments);
    ASSERT_TRUE(skarnel.started());
    EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
    EXPECT_EQ(console().Screen(), AsScreen("\nFatal run-time error:\n" + c.message + "\n\n"));

    // The report has no leading blank line, one line feed fewer at its end than the console text,
    // and \r\n for each \n. "bad file number (-1)" thus becomes "Fatal run-time error:\r\nbad file
    // number (-1)\r\n", and a message that already ends in \n leaves an empty line at the end.
    std::string report = "Fatal run-time error:\r\n";
    for (const char ch : c.message + "\n") report += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(workspace.ReadFile("skarnel-crash.txt"), report);
  }
}

// Without a .gameInfo, --file is a fatal stop, and a directory cannot be opened as the report
// file. The message and the exit code must come out as usual.
TEST_F(SkarnelTest, AFatalStopGoesOnWhereNoCrashReportCanBeCreated) {
  const Workspace workspace = MakeWorkspace("no-crash-report");
  workspace.MakeDirectory("skarnel-crash.txt");  // takes the file's place
  SkarnelProcess skarnel(workspace, console(), "--file");
  EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
  EXPECT_EQ(console().Screen(), AsScreen("\nFatal run-time error:\nbad file number (-1)\n\n"));
  EXPECT_TRUE(std::filesystem::is_directory(workspace.path() / "skarnel-crash.txt"));
}

TEST_F(SkarnelTest, MouseCalibrationReadsThePointerAtEachKeyAndWritesTheFile) {
  const Workspace workspace = MakeWorkspace("mouse");
  Arena game;
  SkarnelProcess skarnel(workspace, console(), "");
  ASSERT_TRUE(console().WaitForScreen("aiming square", 10000)) << console().Screen();
  // The pointer has to be in place before the key is typed, because the key is the moment at which
  // its position is read. Waiting for the second prompt likewise keeps the second move from
  // disturbing the first reading.
  ASSERT_TRUE(MovePointer(640, 512));
  console().Type('a');
  ASSERT_TRUE(console().WaitForScreen("center of radar", 10000)) << console().Screen();
  ASSERT_TRUE(MovePointer(1180, 200));
  console().Type('b');
  ASSERT_TRUE(console().WaitForScreen("Please click", 10000)) << console().Screen();
  // Stands in for the user's click during the pause: the arena, not the console, then has the
  // focus when Skarnel starts sending keys.
  EXPECT_TRUE(game.TakeFocus());
  ASSERT_TRUE(console().WaitForScreen("Game starting now!", 10000)) << console().Screen();
  console().Type('q');
  EXPECT_EQ(skarnel.WaitForExit(10000), 0u);

  EXPECT_EQ(console().Screen(), AsScreen(std::string(" Place mouse in center of the aiming square and press any key \n"
                                                     "Selection 1 is:     640,512 \n"
                                                     " Place mouse in center of radar and press any key\n"
                                                     "Selection 2 is:     1180,200 \n") +
                                         kStartMessages));
  // The explicit length of 12 keeps the zero byte in the middle from cutting the expected text
  // short.
  EXPECT_EQ(workspace.ReadFile(".gameInfo"), std::string("\xFE\x04\xF9\x80\x82\xF9\x00\x82\xF9\x9C\x84\xD1", 12));
}

TEST_F(SkarnelTest, StartMessagesPauseTwoSecondsThenForwardIsHeldUntilAKeyIsTyped) {
  const Workspace workspace = MakeWorkspace("start");
  workspace.WriteFile(".gameInfo", kGameInfo);
  Arena game;  // all black: nothing to react to
  ASSERT_TRUE(game.Show());
  // The recorder must exist before Skarnel starts, so that its first key event cannot be missed.
  KeyRecorder keys;
  SkarnelProcess skarnel(workspace, console(), "--file");
  ASSERT_TRUE(console().WaitForScreen("Please click in game window", 10000)) << console().Screen();
  const double shown = KeyRecorder::NowMilliseconds();
  EXPECT_TRUE(game.TakeFocus());
  // Comparing the whole screen here proves that the third line is held back until the pause is
  // over.
  EXPECT_EQ(console().Screen(), AsScreen("Automated game playing starting in 2 seconds... \n"
                                         "Please click in game window and sit back! \n"));
  ASSERT_TRUE(console().WaitForScreen("Game starting now!", 10000)) << console().Screen();
  const double started = KeyRecorder::NowMilliseconds();
  // The first time is taken only after the text has been noticed on the screen, so the measured
  // pause can come out a little under 2000 ms. The upper limit leaves room for a slow machine.
  EXPECT_GT(started - shown, 1900.0);
  EXPECT_LT(started - shown, 3500.0);

  const auto pressed = keys.WaitFor(1, 5000);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0].vkCode, 38u);
  EXPECT_FALSE(pressed[0].up);
  // Event times and NowMilliseconds are compared directly, so both must come from the same clock.
  // The key, too, may go down only after the pause.
  EXPECT_GT(pressed[0].milliseconds - shown, 1900.0);

  Sleep(300);
  EXPECT_TRUE(skarnel.Running());
  console().Type('q');
  EXPECT_EQ(skarnel.WaitForExit(10000), 0u);
  const auto events = keys.Events();
  ASSERT_EQ(events.size(), 2u);  // forward down and up: no other key
  EXPECT_EQ(events[1].vkCode, 38u);
  EXPECT_TRUE(events[1].up);
  EXPECT_EQ(console().Screen(), AsScreen(kStartMessages));  // nothing printed at the end
}

TEST_F(SkarnelTest, StartMessagesReachARedirectedStandardOutput) {
  const Workspace workspace = MakeWorkspace("redirected");
  HANDLE file = InheritableOutputFile(workspace.path() / "out.txt");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  console().Type('q');  // typed before the run: still waiting at the first poll
  SkarnelProcess skarnel(workspace, console(), "--manual 10,20.5,#1F,-4", {.output = file});
  CloseHandle(file);
  EXPECT_EQ(skarnel.WaitForExit(10000), 0u);
  EXPECT_EQ(workspace.ReadFile("out.txt"),
            "Automated game playing starting in 2 seconds... \r\n"
            "Please click in game window and sit back! \r\n"
            "Game starting now! Click back to this window and press any key to exit... \r\n");
  EXPECT_EQ(console().Screen(), "");
}

TEST_F(SkarnelTest, FatalTextsGoToTheConsoleWhenStandardOutputIsRedirected) {
  const Workspace workspace = MakeWorkspace("redirected-fatal");
  HANDLE file = InheritableOutputFile(workspace.path() / "out.txt");
  SkarnelProcess skarnel(workspace, console(), "--file", {.output = file});
  CloseHandle(file);
  EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
  EXPECT_EQ(console().Screen(), AsScreen("\nFatal run-time error:\nbad file number (-1)\n\n"));
  EXPECT_EQ(workspace.ReadFile("out.txt"), "");
}

TEST_F(SkarnelTest, WithStandardInputFromAPipeAWaitingByteEndsTheRun) {
  const Workspace workspace = MakeWorkspace("piped");
  const auto pipe = InheritableInputPipe();
  ASSERT_TRUE(pipe);
  SkarnelProcess skarnel(workspace, console(), "--manual 1,2,3,4", {.input = pipe->readEnd});
  CloseHandle(pipe->readEnd);
  ASSERT_TRUE(console().WaitForScreen("Game starting now!", 10000)) << console().Screen();
  Sleep(300);
  EXPECT_TRUE(skarnel.Running());  // an empty pipe is no key
  DWORD written;
  WriteFile(pipe->writeEnd, "x", 1, &written, nullptr);
  EXPECT_EQ(skarnel.WaitForExit(5000), 0u);
  CloseHandle(pipe->writeEnd);
}

// The library faults in HoldDownKey, which is first called after the start messages, so these are
// on the screen. The run ends without a fatal text or a crash report, and its exit code is that of
// the exception.
TEST_F(SkarnelTest, AProcessorExceptionEndsTheRunAtOnceWithItsCode) {
  const Workspace workspace = MakeWorkspace("fault");
  workspace.InstallLibrary(PRESSWICK_FAULTING_PATH, "Presswick.dll");
  SkarnelProcess skarnel(workspace, console(), "100 200 300 --manual");
  EXPECT_EQ(skarnel.WaitForExit(10000), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
  EXPECT_EQ(console().Screen(), AsScreen(kStartMessages));
  EXPECT_FALSE(workspace.ReadFile("skarnel-crash.txt"));
}

}  // namespace
