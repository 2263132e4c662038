#include "skarnel_session.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "windows_path.h"

namespace fs = std::filesystem;

std::string SkarnelPath() { return WindowsPath(SKARNEL_PATH); }

Workspace::Workspace(const std::string& name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  path_ = fs::path(temp) / "skarnel-tests" / name;
  // A run that has just ended may still hold its directory for a moment.
  std::error_code error;
  // Up to 100 tries, 20 ms apart, so about two seconds. If removal still fails, the run goes on
  // with what is left in the directory.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::remove_all(path_, error);
    if (!error) break;
    Sleep(20);
  }
  fs::create_directories(path_ / "library");
}

void Workspace::InstallLibrary(const std::string& builtFile, const std::string& name) const {
  fs::copy_file(WindowsPath(builtFile), path_ / "library" / name, fs::copy_options::overwrite_existing);
}

void Workspace::WriteFile(const std::string& name, std::string_view bytes) const {
  // Binary mode keeps the bytes as given; text mode would turn each line feed into a carriage
  // return and line feed.
  std::ofstream(path_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> Workspace::ReadFile(const std::string& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  // A file that cannot be opened gives nothing, while an empty one gives an empty string.
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void Workspace::MakeDirectory(const std::string& name) const { fs::create_directories(path_ / name); }

Console::~Console() { CloseHandles(); }

void Console::Open(bool inheritable) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, inheritable ? TRUE : FALSE};
  // CONIN$ and CONOUT$ name the console the process is attached to at this moment, even if its
  // standard handles are redirected. Open() therefore has to come after AllocConsole or
  // AttachConsole.
  input_ = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                       OPEN_EXISTING, 0, nullptr);
  output_ = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                        OPEN_EXISTING, 0, nullptr);
}

void Console::CloseHandles() {
  if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
  if (output_ != INVALID_HANDLE_VALUE) CloseHandle(output_);
  input_ = output_ = INVALID_HANDLE_VALUE;
}

// Reads the whole buffer as one run of cells and cuts it into rows. With "AB" in the first row,
// "C" in the third and the rest blank, keep ends at 5 and the result is "AB", an empty line and
// "C".
std::string Console::Screen() const {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output_, &info)) return "<no console>";
  const std::size_t width = static_cast<std::size_t>(info.dwSize.X);
  std::string cells(width * static_cast<std::size_t>(info.dwSize.Y), ' ');
  DWORD read = 0;  // one call for the whole buffer: every call is a round trip
  ReadConsoleOutputCharacterA(output_, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, 0}, &read);
  std::string screen;
  std::size_t keep = 0;  // up to the last row that holds anything
  for (std::size_t start = 0; start < cells.size(); start += width) {
    const std::string row = cells.substr(start, width);
    if (start > 0) screen += '\n';
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is added.
    screen += row.substr(0, row.find_last_not_of(' ') + 1);
    if (row.find_first_not_of(' ') != std::string::npos) keep = screen.size();
  }
  screen.resize(keep);
  return screen;
}

bool Console::WaitForScreen(std::string_view text, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  // The screen is looked at once even with a timeout of 0.
  do {
    if (Screen().find(text) != std::string::npos) return true;
    Sleep(10);
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

bool Console::WaitForInputMode(DWORD mode, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  do {
    DWORD now;
    if (GetConsoleMode(input_, &now) && now == mode) return true;
    Sleep(5);
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

namespace {

INPUT_RECORD KeyRecord(char character, WORD virtualKey, bool down, DWORD controlKeys) {
  INPUT_RECORD record{};
  KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  record.EventType = KEY_EVENT;
  key.bKeyDown = down;
  key.wRepeatCount = 1;
  key.wVirtualKeyCode = virtualKey;
  key.wVirtualScanCode = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  key.uChar.AsciiChar = character;
  key.dwControlKeyState = controlKeys;
  return record;
}

}  // namespace

void Console::Type(char character, WORD virtualKey, DWORD controlKeys) const {
  const INPUT_RECORD records[2] = {KeyRecord(character, virtualKey, true, controlKeys),
                                   KeyRecord(character, virtualKey, false, controlKeys)};
  DWORD written;
  WriteConsoleInputA(input_, records, 2, &written);
}

void Console::Send(char character, WORD virtualKey, bool down, DWORD controlKeys) const {
  const INPUT_RECORD record = KeyRecord(character, virtualKey, down, controlKeys);
  DWORD written;
  WriteConsoleInputA(input_, &record, 1, &written);
}

void Console::Type(char letter) const {
  // The low byte of VkKeyScanA is the key and the high byte its shift state, which is dropped:
  // 0x0141 becomes 0x41, typed with no control keys set.
  Type(letter, static_cast<WORD>(VkKeyScanA(letter) & 0xFF));
}

HWND Console::Window() const { return GetConsoleWindow(); }

SharedConsole::SharedConsole() { Renew(); }

SharedConsole& TheConsole() {
  static SharedConsole console;
  return console;
}

void SharedConsole::Renew() {
  // The handles belong to the old console, so they are closed before it is released; AllocConsole
  // would fail while the process still had one.
  CloseHandles();
  FreeConsole();
  AllocConsole();
  SetConsoleCtrlHandler(nullptr, TRUE);  // a stray Ctrl+C must not end the test
  Open(true);
  SetConsoleScreenBufferSize(output_, COORD{80, 200});
}

bool SkarnelProcess::AttachedConsole::Attach(DWORD processId) {
  FreeConsole();
  // On failure this process is left without a console and the handles stay invalid, so Screen()
  // returns "<no console>".
  if (!AttachConsole(processId)) return false;
  attached_ = true;
  SetConsoleCtrlHandler(nullptr, TRUE);
  Open(false);
  return true;
}

void SkarnelProcess::AttachedConsole::Detach() {
  // Without this check, ending a run in the shared console would release that console.
  if (!attached_) return;
  CloseHandles();
  FreeConsole();
  attached_ = false;
}

namespace {

// Returns the process handle, which the caller must close, or null if the start failed. Handles
// are inherited only when the caller has set STARTF_USESTDHANDLES.
HANDLE StartProcess(const Workspace& workspace, const std::string& arguments, DWORD flags, STARTUPINFOA& startup,
                    DWORD& processId) {
  std::string commandLine;
  commandLine.append("\"").append(SkarnelPath()).append("\" ").append(arguments);
  PROCESS_INFORMATION process{};
  const std::string directory = workspace.path().string();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, (startup.dwFlags & STARTF_USESTDHANDLES) != 0,
                      flags, nullptr, directory.c_str(), &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  processId = process.dwProcessId;
  return process.hProcess;
}

}  // namespace

SkarnelProcess::SkarnelProcess(const Workspace& workspace, const SharedConsole& console,
                               const std::string& arguments, Redirection redirection) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = redirection.input ? redirection.input : console.input();
  startup.hStdOutput = redirection.output ? redirection.output : console.output();
  // Error output stays on the console even when the other two streams are redirected.
  startup.hStdError = console.output();
  process_ = StartProcess(workspace, arguments, 0, startup, processId_);
}

SkarnelProcess::SkarnelProcess(const Workspace& workspace, const std::string& arguments, bool waitForStandIn) {
  // The event is created before the process starts, so a signal sent early is not lost. Being
  // manual-reset, it stays set until the wait below sees it.
  HANDLE loaded = CreateEventA(nullptr, TRUE, FALSE, "SkarnelTestPresswickLoaded");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  process_ = StartProcess(workspace, arguments, CREATE_NEW_CONSOLE, startup, processId_);
  // After 20 seconds without the signal the run goes on unattached, and ownConsole() has no valid
  // handles.
  if (process_ && waitForStandIn && WaitForSingleObject(loaded, 20000) == WAIT_OBJECT_0) {
    attached_.Attach(processId_);
  }
  CloseHandle(loaded);
}

SkarnelProcess::~SkarnelProcess() {
  if (process_) {
    if (Running()) TerminateProcess(process_, 999);
    CloseHandle(process_);
  }
  attached_.Detach();
}

// A run that failed to start counts as not running, because waiting on a null handle fails rather
// than times out.
bool SkarnelProcess::Running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> SkarnelProcess::WaitForExit(DWORD timeoutMs) {
  if (!process_) return std::nullopt;
  if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process_, 999);
    // TerminateProcess only starts the ending, so this waits up to five seconds for the process to
    // be gone. A later call would then return 999, the code given here.
    WaitForSingleObject(process_, 5000);
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}
