// The playtest commands.
#include "Session.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Content.h"
#include "engine/storage/Prefs.h"
#include "game/GameTypes.h"

namespace kw::playtest {
namespace {

// The simulated clock moves only in steps of this size. Times in commands are rounded to whole
// frames, so 0.5 s is 30 frames.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTapFrames = 3;          // a finger rests this long on a tap
constexpr float kMoveSeconds = 0.25f;  // a move with no time given
constexpr float kRubReach = 60.0f;     // pixels either side of the target
constexpr float kRubStrokes = 2.0f;    // sweeps per second, a hand's pace

// Splits "cmd rest of line" and strips comments.
std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  // Text of nothing but whitespace ends here; substr would throw if given npos as its start.
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Cuts at the first # outside double quotes: `get A # note` keeps `get A `, while a # inside "#1"
// stays. Each quote mark flips the state, so after an unclosed one a # no longer starts a comment.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// A value as written: JSON if it parses, else the bare text.
Json ParseValue(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return nullptr;
  // With exceptions turned off, text that is not JSON comes back as a discarded value. So 3 is a
  // number, true a boolean, "3" in quotes a string, and Rex falls through to plain text.
  Json j = Json::parse(t, nullptr, false);
  if (!j.is_discarded()) return j;
  return t;
}

// True only if the whole text is a number: "2.5" is, "2s" and "" are not. `out` is written even
// when the answer is false, so use it only after a true.
bool IsNumber(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

bool Compare(const Json& a, const std::string& op, const Json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    // The tolerance grows with the expected value but never drops below 1e-4: against 200 it is
    // 0.02, so 200.015 counts as equal. The strict < and > ignore it, so 0.99995 is both equal to
    // 1 and less than 1.
    double tolerance = 1e-4 * std::max(1.0, std::abs(y));
    if (op == "==") return std::abs(x - y) <= tolerance;
    if (op == "!=") return std::abs(x - y) > tolerance;
    if (op == "<") return x < y;
    if (op == "<=") return x <= y + tolerance;
    if (op == ">") return x > y;
    if (op == ">=") return x >= y - tolerance;
  }
  // Anything but a pair of numbers can only be equal or different; asking for an order throws.
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  throw std::runtime_error("cannot order " + a.dump() + " and " + b.dump());
}

// Compare has a branch for each of these operators, and the two lists must change together.
bool IsOperator(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// "EXPR OP VALUE [SECONDS]" split at the operator.
void SplitComparison(const std::string& rest, std::string& expr, std::string& op,
                     std::string& value, std::string* seconds) {
  // The expression and the operator are read up to whitespace, so neither may contain a space; the
  // value is the rest of the line and may.
  std::istringstream in(rest);
  in >> expr >> op;
  if (!IsOperator(op))
    throw std::runtime_error("wants EXPR OP VALUE with OP one of == != < <= > >=");
  std::string tail;
  std::getline(in, tail);
  tail = Trim(tail);
  value = tail;
  if (seconds) {
    // A trailing number after a complete value is the time limit.
    std::size_t space = tail.find_last_of(" \t");
    float f;
    if (space != std::string::npos && IsNumber(tail.substr(space + 1), f) &&
        !ParseValue(tail.substr(0, space)).is_null()) {
      // Decides whether the last number is a limit or part of the value. `3 5` gives 3 and 5 s,
      // `Rex 5` gives Rex and 5 s, `"Old Rex" 5` gives the quoted text and 5 s. If the part before
      // the number has a quote but is not complete JSON, the number stays in the value.
      Json head = Json::parse(Trim(tail.substr(0, space)), nullptr, false);
      if (!head.is_discarded() || tail.substr(0, space).find('"') == std::string::npos) {
        value = Trim(tail.substr(0, space));
        *seconds = tail.substr(space + 1);
      }
    }
  }
}

}  // namespace

// Only stores the options. Start makes the engine, the probes and the expressions, and must come
// before any command is run.
Session::Session(SessionOptions options) : options_(std::move(options)) {}

Session::~Session() {
  // The expressions refer to the probe list, and a probe may keep a pointer to the engine from
  // Started, so they go in this order and the engine goes last.
  expressions_.reset();
  probes_.clear();
  engine_.reset();
}

void Session::Start() {
  EngineOptions e;
  e.dataFolder = options_.dataFolder;
  e.content = options_.content;
  e.seed = options_.seed;
  e.width = options_.width;
  e.height = options_.height;
  // The extra registration is copied into the callback, which therefore does not refer back to the
  // session. It runs after the game's own types are registered.
  e.registerTypes = [extra = options_.extraTypes](TypeRegistry& registry) {
    RegisterGameTypes(registry);
    if (extra) extra(registry);
  };
  engine_ = std::make_unique<Engine>(e);
  probes_.clear();
  for (auto& make : ProbeFactories()) probes_.push_back(make());
  // Probes hear of the engine before the first scene loads, so one that replaces a service, as the
  // analytics recorder does, is in place for events logged during the load.
  for (auto& p : probes_) p->Started(*engine_);
  expressions_ = std::make_unique<Expressions>(probes_);
  // A restart comes through here too. Cleared flags let `press` work again and let Frame advance
  // the new engine.
  fingerDown_ = false;
  suspended_ = false;
  engine_->LoadFirstScene(options_.scene);
}

// Drops the game with no shutdown, as a kill would, and starts it again on the same data folder.
void Session::Restart() {
  // Abandon comes first, while the engine still exists; the rest follows the destructor's order.
  // options_ is kept, so the new engine gets the same data folder, seed and scene. Pointers to the
  // old engine or probes are invalid afterwards.
  engine_->Abandon();
  expressions_.reset();
  probes_.clear();
  engine_.reset();
  Start();
}

int Session::ErrorsSinceStart() const { return ErrorCount(); }

void Session::Frame() {
  // While suspended no game time passes, so `wait` returns with nothing moved and `until` uses up
  // its limit reading the same state.
  if (!suspended_) engine_->Frame(kFrame);
}

void Session::RunFor(float seconds) {
  // Rounds to the nearest frame: 0.005 s is 0.3 of a frame and runs none. Negative times also run
  // none.
  int frames = std::max(0, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 0; i < frames; ++i) Frame();
}

// Turns a command's target into a screen point. Two numbers are pixels and are returned as they
// are; a quoted label, a /path or an expression is handed to the probes, which know the screen.
Vec2 Session::Aim(const std::string& text) {
  std::istringstream in(text);
  float x, y;
  std::string extra;
  // The failed third read is what makes it a point: `100 200` is one, `100 200 x` is not.
  if ((in >> x >> y) && !(in >> extra)) return {x, y};
  Target target;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    target.kind = Target::Kind::Label;
    target.text = text.substr(1, text.size() - 2);
  } else if (!text.empty() && text.front() == '/') {
    target.kind = Target::Kind::Path;
    target.text = text;
  } else {
    target.kind = Target::Kind::Expression;
    target.text = text;
    Place p = expressions_->Resolve(text);
    // A value that refers to something is aimed at through what it refers to; the cast leaves null
    // if that is not a component. An expression that ends at an object also leaves it null, and
    // the probe then has only the text.
    if (p.ops && p.ops->target) {
      Referable* r = p.ops->target(p.value);
      target.component = dynamic_cast<Component*>(r);
    } else {
      target.component = p.component;
    }
  }
  for (auto& probe : probes_) {
    Vec2 point;
    std::string why;
    if (probe->Aim(target, point, why)) {
      // A true answer with a reason means the probe knows the target but it cannot be touched.
      // That ends the search; later probes are not asked.
      if (!why.empty()) throw std::runtime_error(why);
      return point;
    }
  }
  throw std::runtime_error("cannot aim at " + text + ": nothing on screen knows it in this build");
}

void Session::FingerTo(Vec2 point, float seconds) {
  // At least one frame, so that a move of 0 s still arrives. The default 0.25 s makes 15 equal
  // steps, the last of them at the target.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  Vec2 from = finger_;
  for (int i = 1; i <= frames; ++i) {
    Vec2 p = from + (point - from) * (static_cast<float>(i) / static_cast<float>(frames));
    Input::FingerMove(0, p);
    // Kept up to date at each step, because `release` lifts the finger at this position.
    finger_ = p;
    Frame();
  }
}

Reply Session::Stats() {
  EngineStats s = engine_->Stats();
  Json j = {{"frame", s.frame},          {"objects", s.objects},   {"timers", s.timers},
            {"tweens", s.tweens},        {"routines", s.routines}, {"errors", s.errors},
            {"sceneLoads", s.sceneLoads}};
  // Probes add their figures to the engine's in the same object, so a probe using one of the names
  // above would replace that figure.
  for (auto& p : probes_) p->Stats(j);
  return {true, j, ""};
}

// Runs one line and always answers with a Reply for failures thrown as std::exception, so callers
// need no handler for them. Engine errors are not looked for here in general: the caller compares
// ErrorCount before and after.
Reply Session::Run(const std::string& rawLine) {
  std::string line = Trim(StripComment(rawLine));
  if (line.empty()) return {true, nullptr, ""};
  std::size_t space = line.find_first_of(" \t");
  std::string command = line.substr(0, space);
  std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
  try {
    if (command == "wait") {
      float s;
      if (!IsNumber(rest, s)) throw std::runtime_error("wait wants SECONDS");
      RunFor(s);
      return {true, nullptr, ""};
    }
    if (command == "get") return {true, expressions_->Read(rest), ""};
    if (command == "expect" || command == "until") {
      std::string expr, op, value, seconds;
      // `expect` passes no place for a limit, so a number at the end of its line stays part of the
      // value.
      SplitComparison(rest, expr, op, value, command == "until" ? &seconds : nullptr);
      Json want = ParseValue(value);
      if (command == "expect") {
        Json got = expressions_->Read(expr);
        if (!Compare(got, op, want))
          throw std::runtime_error(expr + " is " + got.dump() + ", not " + op + " " + want.dump());
        return {true, got, ""};
      }
      float limit = 30;
      // The result can be ignored, since SplitComparison fills `seconds` only with text that
      // IsNumber accepted.
      if (!seconds.empty()) IsNumber(seconds, limit);
      int frames = static_cast<int>(std::lround(limit / kFrame));
      int errors = ErrorCount();
      // Reads before running a frame, so a condition that already holds costs no game time. A
      // limit of 2 s allows 120 frames and 121 reads.
      for (int i = 0;; ++i) {
        Json got = expressions_->Read(expr);
        if (Compare(got, op, want)) return {true, got, ""};
        if (i >= frames)
          throw std::runtime_error("after " + seconds + "s " + expr + " is " + got.dump() +
                                   ", not " + op + " " + want.dump());
        Frame();
        if (ErrorCount() != errors) return {true, got, ""};  // reported by the caller
      }
    }
    if (command == "set") {
      std::size_t sp = rest.find_first_of(" \t");
      if (sp == std::string::npos) throw std::runtime_error("set wants EXPR VALUE");
      // Split at the first space, so the value may contain spaces: `set A.name Old Rex` writes
      // "Old Rex".
      expressions_->Write(rest.substr(0, sp), ParseValue(rest.substr(sp + 1)));
      return {true, nullptr, ""};
    }
    if (command == "call") {
      std::size_t sp = rest.find_first_of(" \t");
      std::string target = rest.substr(0, sp);
      Json arg = sp == std::string::npos ? Json(nullptr) : ParseValue(rest.substr(sp + 1));
      expressions_->Call(target, arg);
      return {true, nullptr, ""};
    }
    if (command == "tap") {
      Vec2 p = Aim(rest);
      Input::FingerDown(0, p);
      finger_ = p;
      // The finger must be down for whole frames for the game to see the touch, and one more frame
      // after lifting lets it handle the release.
      for (int i = 0; i < kTapFrames; ++i) Frame();
      Input::FingerUp(0, p);
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "press") {
      if (fingerDown_) throw std::runtime_error("the finger is already down");
      Vec2 p = Aim(rest);
      Input::FingerDown(0, p);
      finger_ = p;
      // Set only after Aim has succeeded, so a target that cannot be touched leaves the finger up
      // and `press` can be tried again.
      fingerDown_ = true;
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "move") {
      if (!fingerDown_) throw std::runtime_error("move wants a finger down (press first)");
      std::string target = rest;
      float seconds = kMoveSeconds;
      std::size_t sp = rest.find_last_of(" \t");
      float f;
      if (sp != std::string::npos && IsNumber(rest.substr(sp + 1), f)) {
        std::string head = Trim(rest.substr(0, sp));
        std::istringstream probe(head);
        float a, b;
        std::string more;
        // "X Y" alone is a point; "X Y S" a point and its time.
        bool headIsPoint = (probe >> a >> b) && !(probe >> more);
        std::istringstream whole(rest);
        bool restIsPoint = (whole >> a >> b) && !(whole >> more);
        // A last number is a time unless it is the Y of a point. `100 200` is a point with the
        // default time, `100 200 2` a point reached in 2 s, and `A.b 0.5` an expression reached in
        // 0.5 s.
        if (!restIsPoint || headIsPoint) {
          target = head;
          seconds = f;
        }
      }
      FingerTo(Aim(target), seconds);
      return {true, nullptr, ""};
    }
    if (command == "release") {
      if (!fingerDown_) throw std::runtime_error("no finger is down");
      Input::FingerUp(0, finger_);
      fingerDown_ = false;
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "rub") {
      std::size_t sp = rest.find_last_of(" \t");
      float seconds;
      if (sp == std::string::npos || !IsNumber(rest.substr(sp + 1), seconds))
        throw std::runtime_error("rub wants TARGET SECONDS");
      Vec2 centre = Aim(Trim(rest.substr(0, sp)));
      Input::FingerDown(0, centre);
      finger_ = centre;
      Frame();
      int frames = static_cast<int>(std::lround(seconds / kFrame));
      for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) * kFrame;
        // Sideways the finger swings 60 pixels each way twice a second, up and down 18 pixels once
        // a second, which draws a flat figure of eight. At t = 0.125 s it is 60 pixels to the side
        // and about 12.7 off the centre line.
        Vec2 p = centre + Vec2(std::sin(t * kRubStrokes * 6.2831853f) * kRubReach,
                               std::sin(t * kRubStrokes * 3.1415926f) * kRubReach * 0.3f);
        Input::FingerMove(0, p);
        finger_ = p;
        Frame();
      }
      Input::FingerUp(0, finger_);
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "type") {
      // Sent as one piece of text, with any quote marks included.
      Input::Text(rest);
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "key") {
      Key k = KeyFromName(rest);
      if (k == Key::Unknown) throw std::runtime_error("no key named '" + rest + "'");
      Input::KeyChanged(k, true);
      Frame();
      Input::KeyChanged(k, false);
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "suspend" || command == "resume") {
      bool suspend = command == "suspend";
      // Repeating the current state does nothing. After a real change, the Frame below advances
      // the game only on `resume`, because suspended_ is already set on `suspend`.
      if (suspend == suspended_) return {true, nullptr, ""};
      engine_->SetPaused(suspend);
      suspended_ = suspend;
      Frame();
      return {true, nullptr, ""};
    }
    if (command == "size") {
      // size WxH: the game starts again on the same data folder on a screen of that size, the way
      // a player moving the save to another device would meet it.
      int width = 0, height = 0;
      if (std::sscanf(rest.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        throw std::runtime_error("size wants WxH, not '" + rest + "'");
      }
      // Stored before the restart, because Start reads the size from here; later restarts keep it
      // too.
      options_.width = width;
      options_.height = height;
      Restart();
      return {true, nullptr, ""};
    }
    if (command == "restart") {
      Restart();
      return {true, nullptr, ""};
    }
    if (command == "roam") {
      // roam SECONDS [SEED] [while EXPR OP VALUE]
      std::string head = rest, rule;
      if (std::size_t w = rest.find(" while "); w != std::string::npos) {
        head = Trim(rest.substr(0, w));
        rule = Trim(rest.substr(w + 7));
      }
      std::istringstream in(head);
      float seconds = 0;
      // Without a seed in the command, reading the seconds has already reached the end of the
      // text, so the read of the seed leaves this value untouched.
      std::uint32_t seed = options_.seed;
      if (!(in >> seconds) || seconds <= 0) throw std::runtime_error("roam wants SECONDS");
      in >> seed;
      std::string expr, op, value;
      if (!rule.empty()) SplitComparison(rule, expr, op, value, nullptr);
      Json want = rule.empty() ? Json(nullptr) : ParseValue(value);
      // Captures this block's locals by reference, which holds because Roam finishes before the
      // block is left. Roam calls it after each frame it steps, and an empty answer means the rule
      // still holds.
      auto check = [&]() -> std::string {
        Json got = expressions_->Read(expr);
        if (Compare(got, op, want)) return "";
        return expr + " became " + got.dump() + ", not " + op + " " + want.dump();
      };
      return Roam(seconds, seed, rule.empty() ? std::function<std::string()>() : check);
    }
    if (command == "stats") return Stats();
    if (command == "pref") {
      std::istringstream in(rest);
      std::string key, value;
      in >> key >> value;
      if (key.empty()) throw std::runtime_error("pref wants KEY [VALUE]");
      if (value.empty()) {
        // A key that was never set answers null, which tells it apart from a stored 0.
        return {true, Prefs::HasKey(key) ? Json(Prefs::GetInt(key)) : Json(nullptr), ""};
      }
      Prefs::SetInt(key, std::stoi(value));
      // Saved at once, since `restart` drops the game without a shutdown that might have written
      // it.
      Prefs::Save();
      return {true, nullptr, ""};
    }
    if (command == "controls" || command == "texts" || command == "events") {
      for (auto& p : probes_) {
        Json out;
        bool known = command == "controls" ? p->Controls(out)
                     : command == "texts"  ? p->Texts(out)
                                           : p->Events(out);
        // The first probe that knows the answer gives it; the others are not merged in.
        if (!known) continue;
        // `texts fit` fails, naming them, while any visible label overflows its box.
        if (command == "texts" && rest == "fit") {
          std::string overflowing;
          for (const Json& text : out) {
            // A label that does not say whether it fits counts as fitting.
            if (text.value("fits", true)) continue;
            overflowing += (overflowing.empty() ? "" : ", ") + text.value("path", std::string()) +
                           " \"" + text.value("text", std::string()) + "\"";
          }
          if (!overflowing.empty()) return {false, out, "labels overflow: " + overflowing};
        }
        return {true, out, ""};
      }
      throw std::runtime_error(command + " is not available in this build");
    }
    if (command == "profile") return Profile(rest);
    if (command == "shot") {
      for (auto& p : probes_) {
        std::string why;
        if (p->Shot(rest, why)) {
          // Shot answers true for a failed picture as well; only an empty reason means the file
          // was written.
          if (!why.empty()) throw std::runtime_error(why);
          return {true, nullptr, ""};
        }
      }
      throw std::runtime_error("shot is not available in this build");
    }
    throw std::runtime_error("no command '" + command + "'");
  } catch (const std::exception& e) {
    return {false, nullptr, e.what()};
  }
}

// `profile SECONDS [draw]`: runs that many seconds of frames and answers what a frame of the
// simulation cost (mean and 99th percentile, milliseconds); with `draw`, each frame is also drawn
// by the game's renderer, and the figures are of the whole frame, simulated and drawn.
Reply Session::Profile(const std::string& rest) {
  std::istringstream in(rest);
  float seconds = 0;
  std::string mode;
  if (!(in >> seconds) || seconds <= 0) throw std::runtime_error("profile wants SECONDS [draw]");
  in >> mode;
  if (!mode.empty() && mode != "draw") throw std::runtime_error("profile wants SECONDS [draw]");
  const bool draw = mode == "draw";
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  std::vector<double> simulated, drawn;
  Json figures;
  // At least one frame, so summary below never gets an empty list, for which size() - 1 would wrap
  // round.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    Frame();
    const auto simulatedAt = Clock::now();
    simulated.push_back(ms(simulatedAt - start));
    if (!draw) continue;
    // This text is the error if no probe can draw. A probe that does draw must clear it, as a
    // reason left here counts as a failure.
    std::string why = "drawing is not available in this build";
    bool known = false;
    for (auto& p : probes_) {
      if ((known = p->Draw(figures, why))) break;
    }
    if (!known || !why.empty()) throw std::runtime_error(why);
    // Measured from the same start as the simulation, so it covers both. The first frame may also
    // include opening the window, which then shows in the maximum.
    drawn.push_back(ms(Clock::now() - start));
  }
  const auto summary = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    // Index into the sorted times: 300 frames give 297, the third largest. With 100 frames or
    // fewer it is the last one, the same as the maximum.
    const std::size_t p99 = std::min(v.size() - 1, static_cast<std::size_t>(0.99 * v.size()));
    Json out;
    out["mean"] = sum / static_cast<double>(v.size());
    out["p99"] = v[p99];
    out["max"] = v.back();
    return out;
  };
  Json out;
  out["frames"] = frames;
  out["simulation"] = summary(simulated);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process so far, not of this
  // command alone.
  out["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  if (draw) {
    out["frame"] = summary(drawn);
    // The probe's figures are those of the last frame drawn, since each Draw writes over the same
    // object.
    for (auto& [key, value] : figures.items()) out[key] = value;
  }
  return {true, out, ""};
}

ProbeRegistration::ProbeRegistration(ProbeFactory factory) {
  // Keeps the factory, not a probe, because Start makes a new set of probes for each engine.
  ProbeFactories().push_back(std::move(factory));
}

std::vector<ProbeFactory>& ProbeFactories() {
  // Made on the first call, so static registrations in other source files can use it whatever
  // order they are initialised in. That order is not fixed across files, so do not rely on which
  // probe is asked first.
  static std::vector<ProbeFactory> factories;
  return factories;
}

}  // namespace kw::playtest
