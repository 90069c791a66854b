// The random player: plays on its own for a stretch of game time, the way a small child might,
// and stops at the first engine error, broken rule or screen with nothing left to press.
#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Session.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace kw::playtest {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// With nothing to press for this long the game has left the player no way on.
constexpr float kStuckSeconds = 90.0f;
constexpr std::size_t kRecentActions = 12;  // repeated in a failure, to replay it by hand

// Text a child might type, with letters from beyond ASCII and an emoji.
const char* const kWords[] = {"Rex", "Bella", "Ñandú", "Zoë", "🐶", "<b>Max</b>", "aaaaaaaaaaaaaaaa",
                              " ",   "Élise", "ПЁС"};

struct Rect {
  float x, y, w, h;
};

}  // namespace

Reply Session::Roam(float seconds, std::uint32_t seed, const std::function<std::string()>& rule) {
  std::mt19937 random(seed);
  auto chance = [&](float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; };
  auto between = [&](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(random);
  };
  auto screenPoint = [&] {
    return Vec2(between(0, static_cast<float>(options_.width)),
                between(0, static_cast<float>(options_.height)));
  };

  std::deque<std::string> recent;
  auto note = [&](const std::string& what) {
    recent.push_back(what);
    if (recent.size() > kRecentActions) recent.pop_front();
  };
  auto fail = [&](const std::string& why) -> Reply {
    std::ostringstream out;
    out << why << "; the last actions were:";
    for (const std::string& a : recent) out << "\n    " << a;
    return {false, nullptr, out.str()};
  };

  const int errorsBefore = ErrorCount();
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  int frame = 0;
  int lastUsable = 0;  // the last frame that had a control to press
  int taps = 0, drags = 0, holds = 0, texts = 0, suspends = 0, restarts = 0;
  // Runs n frames and checks after each; returns a reason to stop, or nothing.
  auto step = [&](int n) -> std::string {
    for (int i = 0; i < n && frame < frames; ++i, ++frame) {
      Frame();
      if (ErrorCount() != errorsBefore) return "the engine reported an error (above)";
      if (rule) {
        std::string broken = rule();
        if (!broken.empty()) return broken;
      }
    }
    return "";
  };
  auto fingerTo = [&](Vec2 to, int n) -> std::string {
    Vec2 from = finger_;
    for (int i = 1; i <= n; ++i) {
      finger_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
      Input::FingerMove(0, finger_);
      if (std::string why = step(1); !why.empty()) return why;
    }
    return "";
  };

  while (frame < frames) {
    std::vector<Rect> controls;
    for (auto& probe : probes_) {
      Json list;
      if (!probe->Controls(list)) continue;
      for (const Json& c : list) {
        const Json& r = c["rect"];
        controls.push_back(
            {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
      }
      break;
    }
    if (!controls.empty()) {
      lastUsable = frame;
    } else if (static_cast<float>(frame - lastUsable) * kFrame >= kStuckSeconds) {
      std::ostringstream why;
      why << "nothing to press for " << kStuckSeconds << " s of game time; on screen:";
      for (auto& probe : probes_) {
        Json texts;
        if (!probe->Texts(texts)) continue;
        for (const Json& t : texts) why << " \"" << t["text"].get<std::string>() << "\"";
        break;
      }
      return fail(why.str());
    }
    auto inControl = [&] {
      const Rect& r =
          controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)];
      return Vec2(r.x + r.w * between(0.25f, 0.75f), r.y + r.h * between(0.25f, 0.75f));
    };

    std::string why;
    float roll = between(0, 1);
    // A screen with nothing to press is swiped more often, and still tapped (some ask for taps).
    if (controls.empty() && roll < 0.55f && chance(0.5f)) roll = between(0.65f, 0.74f);
    std::ostringstream what;
    what.precision(0);
    what << std::fixed << "at frame " << engine_->Stats().frame << ": ";
    if (roll < 0.55f && !controls.empty()) {
      Vec2 p = inControl();
      what << "tap " << p.x << " " << p.y;
      note(what.str());
      Input::FingerDown(0, p);
      finger_ = p;
      why = step(3);
      Input::FingerUp(0, p);
      if (why.empty()) why = step(1);
      ++taps;
    } else if (roll < 0.65f) {
      Vec2 p = screenPoint();
      // With nothing to press, some screens ask for fast taps: a burst of them, as a child would.
      const int burst = controls.empty() && chance(0.4f) ? static_cast<int>(between(10, 30)) : 1;
      what << "tap " << p.x << " " << p.y << " (anywhere)";
      if (burst > 1) what << " " << burst << " times, fast";
      note(what.str());
      for (int i = 0; i < burst && why.empty(); ++i) {
        Input::FingerDown(0, p);
        finger_ = p;
        why = step(3);
        Input::FingerUp(0, p);
        if (why.empty()) why = step(2);
        ++taps;
      }
    } else if (roll < 0.74f) {
      Vec2 from = chance(0.5f) && !controls.empty() ? inControl() : screenPoint();
      Vec2 to = screenPoint();
      if (chance(controls.empty() ? 0.8f : 0.35f)) {
        // A swipe straight down, as the screens that ask for one expect.
        // With nothing to press, the player reads the screen and swipes over its middle.
        const float spread = controls.empty() ? 0.1f : 0.3f;
        from = Vec2(between(0.5f - spread, 0.5f + spread) * static_cast<float>(options_.width),
                    between(0.6f, 0.9f) * static_cast<float>(options_.height));
        to = Vec2(from.x + between(-20, 20), from.y - between(150, 350));
      }
      what << "drag " << from.x << " " << from.y << " to " << to.x << " " << to.y;
      note(what.str());
      Input::FingerDown(0, from);
      finger_ = from;
      why = fingerTo(to, static_cast<int>(between(10, 50)));
      Input::FingerUp(0, finger_);
      if (why.empty()) why = step(1);
      ++drags;
    } else if (roll < 0.82f) {
      Vec2 p = chance(0.5f) && !controls.empty() ? inControl() : screenPoint();
      int held = static_cast<int>(between(30, 600));
      what << "hold " << p.x << " " << p.y << " for " << held << " frames";
      note(what.str());
      Input::FingerDown(0, p);
      finger_ = p;
      why = step(held);
      Input::FingerUp(0, p);
      if (why.empty()) why = step(1);
      ++holds;
    } else if (roll < 0.86f) {
      const char* word =
          kWords[std::uniform_int_distribution<std::size_t>(0, std::size(kWords) - 1)(random)];
      what << "type " << word;
      note(what.str());
      Input::Text(word);
      why = step(1);
      if (why.empty() && chance(0.5f)) {
        Input::KeyChanged(Key::Return, true);
        why = step(1);
        Input::KeyChanged(Key::Return, false);
      }
      ++texts;
    } else if (roll < 0.984f) {
      int waited = static_cast<int>(between(10, 300));
      what << "wait " << waited << " frames";
      note(what.str());
      why = step(waited);
    } else if (roll < 0.996f) {
      what << "suspend and resume";
      note(what.str());
      engine_->SetPaused(true);
      suspended_ = true;
      why = step(static_cast<int>(between(1, 120)));
      engine_->SetPaused(false);
      suspended_ = false;
      ++suspends;
    } else {
      what << "restart";
      note(what.str());
      Restart();
      if (ErrorCount() != errorsBefore) why = "the engine reported an error (above)";
      ++restarts;
    }
    if (!why.empty()) return fail(why);
  }
  Json report = {{"frames", frame}, {"taps", taps},         {"drags", drags},      {"holds", holds},
                 {"texts", texts},  {"suspends", suspends}, {"restarts", restarts}};
  return {true, report, ""};
}

}  // namespace kw::playtest
