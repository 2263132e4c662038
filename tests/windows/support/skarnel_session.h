#pragma once

// Runs the built Skarnel.exe as a user would, in a real console that the test reads and types into.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "redirection.h"

// A fresh directory to run Skarnel in, with its "library" folder; an earlier one of the same name
// is removed first.
class Workspace {
 public:
  explicit Workspace(const std::string& name);

  const std::filesystem::path& path() const { return path_; }
  // Copies a built DLL into library/ under the name Skarnel loads.
  void InstallLibrary(const std::string& builtFile, const std::string& name) const;
  void WriteFile(const std::string& name, std::string_view bytes) const;
  std::optional<std::string> ReadFile(const std::string& name) const;
  void MakeDirectory(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// A console that this process is attached to: its screen and its keyboard.
class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  HANDLE input() const { return input_; }
  HANDLE output() const { return output_; }

  // The screen rows with their trailing blanks cut, up to the last row that holds anything,
  // joined by line feeds.
  std::string Screen() const;
  bool WaitForScreen(std::string_view text, DWORD timeoutMs) const;
  // Waits until the console's input mode is the given one (someone is reading with it).
  bool WaitForInputMode(DWORD mode, DWORD timeoutMs) const;
  // A key press and release, as the keyboard would make them.
  void Type(char character, WORD virtualKey, DWORD controlKeys = 0) const;
  void Type(char letter) const;
  // One key transition alone: a key press without its release, or a release.
  void Send(char character, WORD virtualKey, bool down, DWORD controlKeys = 0) const;
  // The console's window, as the user sees it.
  HWND Window() const;

 protected:
  void Open(bool inheritable);
  void CloseHandles();

  HANDLE input_ = INVALID_HANDLE_VALUE;
  HANDLE output_ = INVALID_HANDLE_VALUE;
};

// This process's own console, shared with the programs it starts, as from a command prompt.
class SharedConsole : public Console {
 public:
  SharedConsole();
  // A new, empty console in place of the old one. Nothing that a run left behind (such as a read
  // still pending for a program that had to be killed) carries over to the next.
  void Renew();
};

// The test program's one shared console, made at its first use.
SharedConsole& TheConsole();

// One run of Skarnel.exe.
class SkarnelProcess {
 public:
  // In the shared console; standard input and output are the console's unless other (inheritable)
  // handles are given.
  SkarnelProcess(const Workspace& workspace, const SharedConsole& console, const std::string& arguments,
                 Redirection redirection = {});
  // In a console of its own. With waitForStandIn, this process attaches to that console once the
  // test's Presswick stand-in has been loaded, which is after Skarnel has checked who shares it.
  SkarnelProcess(const Workspace& workspace, const std::string& arguments, bool waitForStandIn);
  ~SkarnelProcess();
  SkarnelProcess(const SkarnelProcess&) = delete;
  SkarnelProcess& operator=(const SkarnelProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  // The exit code, or nothing when the process has not ended in time (it is then killed).
  std::optional<DWORD> WaitForExit(DWORD timeoutMs);
  bool Running() const;
  // The console of a process that has a console of its own.
  Console& ownConsole() { return attached_; }

 private:
  class AttachedConsole : public Console {
   public:
    bool Attach(DWORD processId);
    void Detach();

   private:
    bool attached_ = false;
  };

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  AttachedConsole attached_;
};

std::string SkarnelPath();
