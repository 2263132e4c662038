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
#include <string>
#include <vector>

#include "arena_messages.h"
#include "arena_window.h"
#include "run_records.h"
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

using RecordedKey = ::KeyEvent;  // as the hook saw it, at its QueryPerformanceCounter time

constexpr double kPlayerWaitMs = 120000;  // without a forward press by then, nobody came to play

double NowMs() { return KeyRecorder::NowMilliseconds(); }

// The game's keys, recorded by a low-level keyboard hook: each time is the event's own. The hook
// ends the game keys there: Skarnel sends hundreds a second, which would starve the arena's drawing.
KeyFilter GameKeys() { return {{SPACEBAR, LEFT, UP, RIGHT, DOWN}, true}; }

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

// The script as it plays on the window: fixed steps up to the clock, each with the keys as they
// were at its start, and a picture every other step.
class ScriptRun {
 public:
  explicit ScriptRun(ArenaWindow& window) : window_(window) { samples_.reserve(4096); }

  // Plays the steps due by nowMs, script time, with the keys recorded since startMs.
  void PlayUntil(double nowMs, const std::vector<RecordedKey>& recorded, double startMs) {
    bool drawn = false;
    while (!scene_.Over() && (scene_.seconds() + Scene::kStepSeconds) * 1000 <= nowMs) {
      TakeKeysUntil(scene_.seconds() * 1000, recorded, startMs);
      scene_.Step(keys_);
      const long step = std::lround(scene_.seconds() / Scene::kStepSeconds);
      if (step % 2 == 0 || scene_.Over()) {
        scene_.Render(window_.picture());
        samples_.push_back(scene_.Describe(window_.picture()));
        drawn = true;
      }
    }
    if (drawn) {
      DrawLabels(window_, scene_.seconds(), keys_, shots_, "");
      window_.Show();
      focused_ = focused_ && window_.Focused();
    }
  }

  // Before the script and after it: empty panels, nothing Skarnel reacts to.
  void ShowWaiting() const { ShowEmpty("waiting for the player"); }
  void ShowEnd() const { ShowEmpty("end of the script"); }

  double seconds() const { return scene_.seconds(); }
  bool Over() const { return scene_.Over(); }
  bool focused() const { return focused_; }
  const std::vector<Sample>& samples() const { return samples_; }

 private:
  void TakeKeysUntil(double stepMs, const std::vector<RecordedKey>& recorded, double startMs) {
    for (; applied_ < recorded.size() && recorded[applied_].milliseconds - startMs <= stepMs; ++applied_) {
      const RecordedKey& key = recorded[applied_];
      if (key.vkCode == SPACEBAR && !key.up && !keys_.fire) ++shots_;
      ApplyKey(keys_, key.vkCode, !key.up);
    }
  }

  void ShowEmpty(const char* state) const {
    Scene::RenderEmpty(window_.picture());
    DrawLabels(window_, scene_.seconds(), {}, shots_, state);
    window_.Show();
  }

  ArenaWindow& window_;
  Scene scene_;
  Keys keys_;
  int shots_ = 0;
  std::size_t applied_ = 0;  // recorded events the scene has taken in
  std::vector<Sample> samples_;
  bool focused_ = true;  // the arena had the focus at every picture of the script
};

// arena.txt: the screen centres of the aim square and the radar, then the window's rectangle.
std::string ArenaPlaces() {
  char places[96];
  std::snprintf(places, sizeof places, "%d,%d,%d,%d\n%d,%d,%d,%d\n", kWindowLeft + kAimCentreX,
                kWindowTop + kAimCentreY, kWindowLeft + kRadarCentreX, kWindowTop + kRadarCentreY, kWindowLeft,
                kWindowTop, kWidth, kHeight);
  return places;
}

struct Recording {
  std::vector<RecordedKey> keys;
  double startMs = -1;  // the first forward press; -1 when nobody came to play
};

double FirstForwardPress(const std::vector<RecordedKey>& keys) {
  for (const RecordedKey& k : keys) {
    if (k.vkCode == UP && !k.up) return k.milliseconds;
  }
  return -1;
}

// Runs the arena until the driver asks it to finish: waits for the first forward press, plays the
// script from then on, names the photo moment and signals the script's end.
Recording Play(ArenaWindow& window, ScriptRun& script, const KeyRecorder& recorder,
               const std::filesystem::path& directory, HANDLE done) {
  Recording run;
  bool photo = false, over = false;
  const double openedMs = NowMs();
  while (!window.finishAsked()) {
    recorder.AppendNew(run.keys);
    if (run.startMs < 0) {
      run.startMs = FirstForwardPress(run.keys);
      if (run.startMs < 0 && NowMs() - openedMs > kPlayerWaitMs) break;
    }
    if (run.startMs >= 0 && !over) {
      script.PlayUntil(NowMs() - run.startMs, run.keys, run.startMs);
      if (!photo && script.seconds() >= Scene::kPhotoSeconds) {
        photo = true;
        WriteText(directory / "photo.now", "");
      }
      if (script.Over()) {
        over = true;
        script.ShowEnd();
        SetEvent(done);
      }
    }
    window.Pump();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  window.Pump();
  recorder.AppendNew(run.keys);
  return run;
}

// The recorded keys in script time: from the first forward press, or all at 0 without one.
std::vector<practice::KeyEvent> ScriptKeys(const Recording& run) {
  std::vector<practice::KeyEvent> events;
  events.reserve(run.keys.size());
  for (const RecordedKey& k : run.keys) {
    events.push_back({run.startMs < 0 ? 0 : k.milliseconds - run.startMs, static_cast<int>(k.vkCode), k.up});
  }
  return events;
}

void WriteRecords(const std::filesystem::path& directory, const Recording& run, const ScriptRun& script) {
  const std::vector<practice::KeyEvent> events = ScriptKeys(run);
  WriteText(directory / "keys.csv", KeysCsv(events));
  WriteText(directory / "scene.csv", SceneCsv(script.samples()));
  WriteText(directory / "timeline.dat", TimelineBars(events, script.samples()));
  WriteText(directory / "report.txt", Analyse(events, script.samples()).Text(script.focused()));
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
  ScriptRun script(window);
  script.ShowWaiting();
  window.Pump();
  WriteText(directory / "arena.txt", ArenaPlaces());

  const Recording run = Play(window, script, recorder, directory, done);
  WriteRecords(directory, run, script);
  CloseHandle(done);
  return run.startMs < 0 ? 1 : 0;
}
