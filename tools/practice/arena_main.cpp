// The practice arena: a window at a fixed place that plays the scene's script for Skarnel and
// records what it did.
//
//   practice_arena.exe DIRECTORY
//
// Once the window is up it writes DIRECTORY/arena.txt: "AX,AY,RX,RY", the screen centres of the
// aim square and the radar, and "LEFT,TOP,WIDTH,HEIGHT", the window. The script's clock starts at
// the first press of the forward key. At the photo moment it writes DIRECTORY/photo.now; at the
// end of the script it blanks the picture and sets the event kScriptDoneEvent. It goes on
// recording keys until kFinish (or WM_CLOSE) arrives, then writes keys.csv, scene.csv,
// timeline.dat and report.txt into DIRECTORY and exits.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arena_messages.h"
#include "run_report.h"
#include "scene.h"
#include "support/key_recorder.h"
#include "support/windows_path.h"

namespace {

using namespace practice;
using skarnel::DOWN;
using skarnel::LEFT;
using skarnel::RIGHT;
using skarnel::SPACEBAR;
using skarnel::UP;

double NowMs() { return KeyRecorder::NowMilliseconds(); }

// The game's keys, recorded by a low-level keyboard hook: each time is the event's own. The hook
// ends the game keys there: Skarnel sends hundreds a second, which would starve the arena's drawing.
KeyFilter GameKeys() { return {{SPACEBAR, LEFT, UP, RIGHT, DOWN}, true}; }

// The window and its picture: a top-down 24-bit DIB section that the scene draws into and GDI
// writes the labels on.
class ArenaWindow {
 public:
  ArenaWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kArenaClass;
    RegisterClassA(&windowClass);
    instance_ = this;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    memory_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory_, bitmap_);
    picture_.pixels = static_cast<std::uint8_t*>(bits);
    font_ = CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    SelectObject(memory_, font_);
    SetBkMode(memory_, TRANSPARENT);
    window_ = CreateWindowExA(WS_EX_TOPMOST, kArenaClass, "Skarnel practice arena", WS_POPUP | WS_VISIBLE,
                              kWindowLeft, kWindowTop, kWidth, kHeight, nullptr, nullptr, windowClass.hInstance,
                              nullptr);
  }
  ~ArenaWindow() {
    DestroyWindow(window_);
    DeleteDC(memory_);
    DeleteObject(bitmap_);
    DeleteObject(font_);
  }
  ArenaWindow(const ArenaWindow&) = delete;
  ArenaWindow& operator=(const ArenaWindow&) = delete;

  const Picture& picture() const { return picture_; }
  bool finishAsked() const { return finish_; }
  bool Focused() const { return GetForegroundWindow() == window_; }

  void Label(int x, int y, const std::string& text, COLORREF colour) const {
    SetTextColor(memory_, colour);
    TextOutA(memory_, x, y, text.c_str(), static_cast<int>(text.size()));
  }

  // Puts the picture on the screen. The window's surface reaches the X server when the thread
  // next looks at its messages, which the main loop does at once.
  void Show() const {
    GdiFlush();
    HDC dc = GetDC(window_);
    BitBlt(dc, 0, 0, kWidth, kHeight, memory_, 0, 0, SRCCOPY);
    ReleaseDC(window_, dc);
  }

  void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) finish_ = true;
      DispatchMessageA(&message);
    }
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ArenaWindow* self = instance_;
    switch (message) {
      case kTakeFocus:
        SetForegroundWindow(window);
        SetFocus(window);
        return 0;
      case kFinish:
      case WM_CLOSE:
        if (self) self->finish_ = true;
        return 0;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (self) BitBlt(dc, 0, 0, kWidth, kHeight, self->memory_, 0, 0, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
      }
      default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
  }

  static inline ArenaWindow* instance_ = nullptr;
  HWND window_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HFONT font_ = nullptr;
  Picture picture_;
  bool finish_ = false;
};

constexpr COLORREF kText = RGB(170, 170, 170), kDimText = RGB(110, 110, 110), kOnKey = RGB(0, 0, 0);

void DrawLabels(const ArenaWindow& window, double seconds, const Keys& keys, int shots, const char* state) {
  window.Label(kSightLeft, 12, "SIGHT", kText);
  window.Label(kRadarLeft, 12, "RADAR", kText);
  char line[64];
  std::snprintf(line, sizeof line, "t %5.2f s", seconds);
  window.Label(kSightLeft + kSightWidth - 80, 12, line, kText);
  window.Label(kRadarLeft, kRadarTop + kRadarSize + 12, state, kDimText);
  const bool held[5] = {keys.up, keys.down, keys.left, keys.right, keys.fire};
  for (int i = 0; i < 5; ++i) {
    const int left = kKeyBoxLeft + i * (kKeyBoxWidth + kKeyBoxGap);
    const int width = static_cast<int>(std::char_traits<char>::length(kKeyNames[i])) * 7;
    window.Label(left + (kKeyBoxWidth - width) / 2, kStripTop + 7, kKeyNames[i], held[i] ? kOnKey : kText);
  }
  std::snprintf(line, sizeof line, "shots %d", shots);
  window.Label(kKeyBoxLeft + 5 * (kKeyBoxWidth + kKeyBoxGap) + 4, kStripTop + 7, line, kText);
}

// Written whole under another name first: the script waits for some of these files.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path part = path;
  part += ".part";
  std::ofstream(part, std::ios::binary) << text;
  std::error_code error;
  std::filesystem::rename(part, path, error);
}

const char* KeyName(int vk) {
  switch (vk) {
    case SPACEBAR: return "SPACE";
    case LEFT: return "LEFT";
    case UP: return "UP";
    case RIGHT: return "RIGHT";
    case DOWN: return "DOWN";
    default: return "OTHER";
  }
}

void ApplyKey(Keys& keys, DWORD vk, bool down) {
  switch (vk) {
    case UP: keys.up = down; break;
    case DOWN: keys.down = down; break;
    case LEFT: keys.left = down; break;
    case RIGHT: keys.right = down; break;
    case SPACEBAR: keys.fire = down; break;
    default: break;
  }
}

std::string SceneCsv(const std::vector<Sample>& samples) {
  std::string csv =
      "seconds,x,y,heading,up,down,left,right,fire,target_in_aim,powerup_in_aim,wall_in_zone,contacts,"
      "nearest_distance,nearest_bearing,wall_distance\n";
  char line[256];
  for (const Sample& s : samples) {
    std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.2f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.2f,%.2f,%.2f\n", s.seconds,
                  s.position.x, s.position.y, s.headingDegrees, s.keys.up, s.keys.down, s.keys.left, s.keys.right,
                  s.keys.fire, s.targetInAim, s.powerUpInAim, s.wallInZone, s.contacts, s.nearestDistance,
                  s.nearestBearing, s.wallDistance);
    csv += line;
  }
  return csv;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: practice_arena.exe DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path directory = WindowsPath(argv[1]);
  std::filesystem::create_directories(directory);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, kScriptDoneEvent);

  KeyRecorder recorder(GameKeys());
  ArenaWindow window;
  Scene scene;
  Scene::RenderEmpty(window.picture());
  DrawLabels(window, 0, {}, 0, "waiting for the player");
  window.Show();
  window.Pump();
  {
    char centres[96];
    std::snprintf(centres, sizeof centres, "%d,%d,%d,%d\n%d,%d,%d,%d\n", kWindowLeft + kAimCentreX,
                  kWindowTop + kAimCentreY, kWindowLeft + kRadarCentreX, kWindowTop + kRadarCentreY, kWindowLeft,
                  kWindowTop, kWidth, kHeight);
    WriteText(directory / "arena.txt", centres);
  }

  // Waiting for the first forward press, then the script: fixed steps up to the clock, a picture
  // every other step.
  std::vector<::KeyEvent> raw;
  std::vector<Sample> samples;
  samples.reserve(4096);
  double startMs = -1;
  std::size_t applied = 0;  // raw events the scene has taken in
  Keys keys;
  int shots = 0;
  bool photo = false, over = false;
  const double openedMs = NowMs();
  bool focused = true;  // the arena had the focus at every picture of the script
  while (!window.finishAsked()) {
    recorder.AppendNew(raw);
    if (startMs < 0) {
      for (const ::KeyEvent& k : raw) {
        if (k.vkCode == UP && !k.up) {
          startMs = k.milliseconds;
          break;
        }
      }
      if (startMs < 0 && NowMs() - openedMs > 120000) break;  // nobody came to play
    }
    if (startMs >= 0 && !over) {
      const double now = NowMs() - startMs;
      bool drawn = false;
      while (!scene.Over() && (scene.seconds() + Scene::kStepSeconds) * 1000 <= now) {
        // The keys as they were at the step's start.
        const double stepMs = scene.seconds() * 1000;
        while (applied < raw.size() && raw[applied].milliseconds - startMs <= stepMs) {
          const bool down = !raw[applied].up;
          if (raw[applied].vkCode == SPACEBAR && down && !keys.fire) ++shots;
          ApplyKey(keys, raw[applied].vkCode, down);
          ++applied;
        }
        scene.Step(keys);
        const long step = std::lround(scene.seconds() / Scene::kStepSeconds);
        if (step % 2 == 0 || scene.Over()) {
          scene.Render(window.picture());
          samples.push_back(scene.Describe(window.picture()));
          drawn = true;
        }
      }
      if (drawn) {
        DrawLabels(window, scene.seconds(), keys, shots, "");
        window.Show();
        focused = focused && window.Focused();
      }
      if (!photo && scene.seconds() >= Scene::kPhotoSeconds) {
        photo = true;
        WriteText(directory / "photo.now", "");
      }
      if (scene.Over()) {
        over = true;
        Scene::RenderEmpty(window.picture());
        DrawLabels(window, scene.seconds(), {}, shots, "end of the script");
        window.Show();
        SetEvent(done);
      }
    }
    window.Pump();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  window.Pump();
  recorder.AppendNew(raw);

  std::vector<practice::KeyEvent> events;
  std::string keysCsv = "ms,vk,key,event\n";
  char line[96];
  for (const ::KeyEvent& k : raw) {
    const double ms = startMs < 0 ? 0 : k.milliseconds - startMs;
    events.push_back({ms, static_cast<int>(k.vkCode), k.up});
    std::snprintf(line, sizeof line, "%.3f,%lu,%s,%s\n", ms, static_cast<unsigned long>(k.vkCode),
                  KeyName(static_cast<int>(k.vkCode)), k.up ? "up" : "down");
    keysCsv += line;
  }
  WriteText(directory / "keys.csv", keysCsv);
  WriteText(directory / "scene.csv", SceneCsv(samples));
  WriteText(directory / "timeline.dat", TimelineBars(events, samples));
  const RunReport report = Analyse(events, samples);
  WriteText(directory / "report.txt", report.Text(focused));
  CloseHandle(done);
  return startMs < 0 ? 1 : 0;
}
