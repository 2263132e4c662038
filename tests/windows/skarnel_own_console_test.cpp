// Runs Skarnel.exe in a console of its own, as when started from a desktop shortcut: nobody else
// is there to read a fatal message, so the fatal stop waits for a key.
#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "support/skarnel_session.h"

namespace {

class SkarnelOwnConsoleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FreeConsole(); }  // each run attaches to Skarnel's console
};

TEST_F(SkarnelOwnConsoleTest, AFatalStopWaitsForOneTypedCharacter) {
  struct Key {
    const char* name;
    char character;
    WORD virtualKey;
    DWORD controlKeys;
  };
  const Key keys[] = {{"x", 'x', 'X', 0}, {"Enter", '\r', VK_RETURN, 0}, {"Ctrl+C", 3, 'C', LEFT_CTRL_PRESSED}};
  for (const Key& key : keys) {
    SCOPED_TRACE(key.name);
    Workspace workspace("own-console");
    workspace.InstallLibrary(PRESSWICK_WITHOUT_HOLDDOWN_PATH, "Presswick.dll");
    SkarnelProcess skarnel(workspace, "--file", /*waitForStandIn=*/true);
    Console& console = skarnel.ownConsole();
    ASSERT_TRUE(console.WaitForScreen("Press Enter...", 10000)) << console.Screen();
    ASSERT_TRUE(console.WaitForInputMode(0, 5000));  // raw: Ctrl+C is a character now
    Sleep(200);
    EXPECT_TRUE(skarnel.Running());
    EXPECT_EQ(console.Screen(), AsScreen("\nFatal run-time error:\nERROR: Could not find a Presswick routine \n"
                                         "\n\n\n\nPress Enter...\n"));
    console.Type(key.character, key.virtualKey, key.controlKeys);
    EXPECT_EQ(skarnel.WaitForExit(5000), 1u);
    EXPECT_TRUE(workspace.ReadFile("skarnel-crash.txt"));
  }
}

TEST_F(SkarnelOwnConsoleTest, TheHelpNeverWaits) {
  Workspace workspace("own-console-help");
  workspace.InstallLibrary(PRESSWICK_PATH, "Presswick.dll");
  SkarnelProcess skarnel(workspace, "--help", /*waitForStandIn=*/false);
  EXPECT_EQ(skarnel.WaitForExit(10000), 1u);
}

}  // namespace
