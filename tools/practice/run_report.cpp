#include "run_report.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace practice {

using skarnel::DOWN;
using skarnel::LEFT;
using skarnel::RIGHT;
using skarnel::SPACEBAR;
using skarnel::UP;

namespace {

// Each key's holds: from a press (a down while the key is up) to the next up, or to the end.
class KeyHolds {
 public:
  KeyHolds(const std::vector<KeyEvent>& events, double endMs) {
    std::map<int, double> downSince;
    for (const KeyEvent& e : events) {
      const auto open = downSince.find(e.vk);
      if (!e.up && open == downSince.end()) {
        downSince[e.vk] = e.ms;
      } else if (e.up && open != downSince.end()) {
        holds_[e.vk].push_back({open->second / 1000, e.ms / 1000});
        downSince.erase(open);
      }
    }
    for (const auto& [vk, since] : downSince) holds_[vk].push_back({since / 1000, endMs / 1000});
  }

  const std::vector<Span>& of(int vk) const {
    static const std::vector<Span> kNone;
    const auto found = holds_.find(vk);
    return found == holds_.end() ? kNone : found->second;
  }

 private:
  std::map<int, std::vector<Span>> holds_;
};

double EndMs(const std::vector<KeyEvent>& events) { return events.empty() ? 0 : events.back().ms; }

// The stretches in which a flag of the samples was set.
template <typename Flag>
std::vector<Span> Shown(const std::vector<Sample>& samples, Flag flag) {
  std::vector<Span> spans;
  bool on = false;
  for (const Sample& s : samples) {
    // A set flag either opens a span here or continues the one the previous sample left open, so
    // back() on the next line has a span to extend. Flags set at 1.00, 1.01 and 1.02 s give one
    // span, 1.00 to 1.03 s.
    if (flag(s) && !on) spans.push_back({s.seconds, s.seconds});
    if (flag(s)) spans.back().to = s.seconds + 0.01;  // a sample stands for the 10 ms after it
    on = flag(s);
  }
  return spans;
}

double Seconds(const std::vector<Span>& spans) {
  double total = 0;
  for (const Span& s : spans) total += s.to - s.from;
  return total;
}

bool IsTurnKey(int vk) { return vk == LEFT || vk == RIGHT; }

// Going around: a reverse press, then the turn key held after its release.
std::vector<Manoeuvre> Manoeuvres(const KeyHolds& holds) {
  std::vector<Manoeuvre> manoeuvres;
  for (const Span& reverse : holds.of(DOWN)) {
    Manoeuvre m{reverse.from, (reverse.to - reverse.from) * 1000, 0, false};
    double first = 1e9;
    for (const int vk : {LEFT, RIGHT}) {
      for (const Span& turn : holds.of(vk)) {
        if (turn.from >= reverse.to - 1e-6 && turn.from < first) {
          first = turn.from;
          m.turnMs = (turn.to - turn.from) * 1000;
          m.turnedLeft = vk == LEFT;
        }
      }
    }
    manoeuvres.push_back(m);
  }
  return manoeuvres;
}

// A turn press at time t that a going-around made: it follows a reverse key's release at once.
bool InManoeuvre(const KeyHolds& holds, double t) {
  for (const Span& reverse : holds.of(DOWN)) {
    if (std::abs(t - reverse.to) < 0.02) return true;
  }
  return false;
}

TurnCount Turns(const KeyHolds& holds, int vk) {
  TurnCount count;
  count.presses = static_cast<int>(holds.of(vk).size());
  count.held = Seconds(holds.of(vk));
  for (const Span& h : holds.of(vk)) count.inManoeuvres += InManoeuvre(holds, h.from) ? 1 : 0;
  return count;
}

// What Skarnel did while a power-up was in the aim square. Skarnel sees the picture a frame or two
// after it was drawn. Its answer is a release of the right turn key followed at once by one of the
// left, which steering never makes; from then on no turn key may go down while the power-up is
// shown.
PowerUpPassage Passage(const Span& shown, const std::vector<KeyEvent>& events, const std::vector<Sample>& samples,
                       const KeyHolds& holds) {
  PowerUpPassage p{shown, false, -1, 0};
  bool pressed = false;
  double holdFrom = -1;
  const KeyEvent* previous = nullptr;  // the turn-key event before
  for (const KeyEvent& e : events) {
    const double t = e.ms / 1000;
    if (!IsTurnKey(e.vk)) continue;
    if (holdFrom < 0 && t >= shown.from && t <= shown.to + 0.1 && previous && previous->vk == RIGHT &&
        previous->up && e.vk == LEFT && e.up) {
      holdFrom = t;
    }
    if (holdFrom >= 0 && t > holdFrom && t <= shown.to && !e.up) pressed = true;
    if (!e.up && p.steeringBack < 0 && t > shown.to && !InManoeuvre(holds, t)) p.steeringBack = t;
    previous = &e;
  }
  p.steeringStopped = holdFrom >= 0 && !pressed;
  for (const Sample& s : samples) {
    if (s.seconds <= shown.to) p.contactsAfter = s.contacts;
  }
  return p;
}

// Skarnel's pace: while a contact is on the radar, no power-up in view and no going-around
// running, each frame presses one turn key.
double SteeringRate(const std::vector<KeyEvent>& events, const std::vector<Sample>& samples,
                    const std::vector<PowerUpPassage>& powerUps, const std::vector<Manoeuvre>& manoeuvres) {
  double seconds = 0;
  int downs = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const double from = samples[i].seconds, to = samples[i + 1].seconds;
    bool steering = samples[i].contacts > 0 && !samples[i].powerUpInAim;
    for (const PowerUpPassage& p : powerUps) steering = steering && !(from >= p.shown.from && from < p.shown.to + 0.1);
    for (const Manoeuvre& m : manoeuvres) steering = steering && !(from >= m.at - 0.05 && from < m.at + 0.8);
    while (next < events.size() && events[next].ms / 1000 < from) ++next;
    for (std::size_t e = next; e < events.size() && events[e].ms / 1000 < to; ++e) {
      if (steering && !events[e].up && IsTurnKey(events[e].vk)) ++downs;
    }
    if (steering) seconds += to - from;
  }
  return seconds > 0 ? downs / seconds : 0;
}

// The contact on the radar at the script's end, from the last sample within the script.
void ReadEnd(const std::vector<Sample>& samples, RunReport& r) {
  for (auto s = samples.rbegin(); s != samples.rend(); ++s) {
    if (s->seconds > Scene::kLengthSeconds) continue;
    r.endContact = s->contacts > 0;
    r.endBearing = s->nearestBearing;
    r.endDistance = s->nearestDistance;
    r.endFacing = r.endContact && std::abs(r.endBearing) <= RunReport::kFacingDegrees;
    return;
  }
}

}  // namespace

RunReport Analyse(const std::vector<KeyEvent>& events, const std::vector<Sample>& samples) {
  RunReport r;
  r.events = events.size();
  r.runSeconds = EndMs(events) / 1000;
  const KeyHolds holds(events, EndMs(events));
  r.shots = static_cast<int>(holds.of(SPACEBAR).size());
  r.targetSeconds = Seconds(Shown(samples, [](const Sample& s) { return s.targetInAim; }));
  r.left = Turns(holds, LEFT);
  r.right = Turns(holds, RIGHT);
  r.manoeuvres = Manoeuvres(holds);
  for (const Span& shown : Shown(samples, [](const Sample& s) { return s.powerUpInAim; })) {
    r.powerUps.push_back(Passage(shown, events, samples, holds));
  }
  r.steeringRate = SteeringRate(events, samples, r.powerUps, r.manoeuvres);
  ReadEnd(samples, r);
  return r;
}

int RunReport::PowerUpHolds() const {
  int holds = 0;
  for (const PowerUpPassage& p : powerUps) holds += p.steeringStopped ? 1 : 0;
  return holds;
}

std::string RunReport::Text(bool arenaFocused) const {
  std::string text;
  char line[256];
  const auto add = [&](const char* format, auto... values) {
    // snprintf cuts a line that would not fit the buffer and still terminates it. The values pass
    // through C varargs, so each format has to match its argument types exactly, such as %zu for a
    // size.
    std::snprintf(line, sizeof line, format, values...);
    text += line;
  };
  add("run: %.1f s, %zu key events; the arena had the focus %s\n", runSeconds, events,
      arenaFocused ? "throughout" : "NOT throughout");
  add("Skarnel's pace: %.0f steering frames a second while a contact was on the radar\n", steeringRate);
  add("shots fired: %d (a target was in the aim square for %.2f s)\n", shots, targetSeconds);
  add("turns left: %d presses, held %.2f s (%d of them going around)\n", left.presses, left.held, left.inManoeuvres);
  add("turns right: %d presses, held %.2f s (%d of them going around)\n", right.presses, right.held,
      right.inManoeuvres);
  add("going-around manoeuvres: %zu\n", manoeuvres.size());
  for (const Manoeuvre& m : manoeuvres) {
    add("  at %.2f s: reverse %.0f ms, then %s %.0f ms\n", m.at, m.reverseMs, m.turnedLeft ? "left" : "right",
        m.turnMs);
  }
  add("power-up holds: %d of %zu power-ups\n", PowerUpHolds(), powerUps.size());
  for (const PowerUpPassage& p : powerUps) {
    // Leaves the line open; one of the two branches below ends it.
    add("  in view %.2f-%.2f s: %s; %d contact(s) on the radar as it left", p.shown.from, p.shown.to,
        p.steeringStopped ? "turn keys released, no steering" : "steering went on", p.contactsAfter);
    if (p.steeringBack >= 0) {
      add(", steering again at %.2f s\n", p.steeringBack);
    } else {
      add(", no steering after it\n");
    }
  }
  if (endContact) {
    add("ended facing the contact it chased: %s (bearing %+.1f deg at %.1f px, within %.0f deg counts)\n",
        endFacing ? "yes" : "no", endBearing, endDistance, kFacingDegrees);
  } else {
    add("ended facing the contact it chased: no (no contact on the radar at the end)\n");
  }
  return text;
}

std::string TimelineBars(const std::vector<KeyEvent>& events, const std::vector<Sample>& samples) {
  std::string bars;
  char line[96];
  const auto add = [&](int row, const Span& s) {
    std::snprintf(line, sizeof line, "%d %.4f %.4f\n", row, s.from, s.to);
    bars += line;
  };
  const KeyHolds holds(events, EndMs(events));
  const int keys[] = {UP, DOWN, LEFT, RIGHT, SPACEBAR};
  for (int row = 1; row <= 5; ++row) {
    for (const Span& s : holds.of(keys[row - 1])) add(row, s);
  }
  for (const Span& s : Shown(samples, [](const Sample& x) { return x.targetInAim; })) add(7, s);
  for (const Span& s : Shown(samples, [](const Sample& x) { return x.powerUpInAim; })) add(8, s);
  for (const Span& s : Shown(samples, [](const Sample& x) { return x.wallInZone; })) add(9, s);
  return bars;
}

}  // namespace practice
