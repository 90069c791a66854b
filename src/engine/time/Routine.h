// Routines: C++20 coroutines that wait game seconds, real seconds, frames or conditions.
//
//   Routine Dog::Bark() {
//     co_await Seconds(1.5f);      // game time: stands still while the game is paused
//     co_await NextFrame();
//     co_await Until(isReady);     // a named std::function<bool()>, see Until below
//     co_await OtherRoutine();     // runs it to its end, then carries on
//   }
//   StartRoutine(Bark());          // from a component; ends when its object is hidden or destroyed
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"

namespace kw {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;  // the routine waiting for this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it in place until it ends; its error passes on to the awaiter.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting);
  void await_resume();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind { Frame, GameSeconds, RealSeconds, EndOfFrame, Until };

// Names one started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct RoutineTask {
  std::uint64_t id = 0;
  const void* owner = nullptr;  // the component that started it
  Life ownerLife;
  std::string where;  // for error reports
  Routine::Handle top;
  std::coroutine_handle<> leaf;  // the innermost routine, which is resumed
  WaitKind wait = WaitKind::Frame;
  double until = 0;
  int suspendedFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// Waits `seconds` of game time (0 waits one frame).
struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct RealSeconds {
  explicit RealSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the end of this frame, after the cameras have drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits, checking once a frame, until the condition holds. It takes a named std::function, so no
// lambda is ever written inside the co_await (g++ 12 destroys such a lambda's captures twice):
//   std::function<bool()> landed = [this] { return onGround; };
//   co_await Until(landed);
struct Until {
  explicit Until(std::function<bool()>& condition) : condition(&condition) {}
  Until(std::function<bool()>&&) = delete;
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, bool> &&
           !std::is_same_v<std::decay_t<F>, std::function<bool()>>) Until(F&&)
  = delete;  // name the condition on the line before
  // Waits until `flag` (a field that outlives the wait) is true.
  explicit Until(const bool& flag) : flag(&flag) {}

  std::function<bool()>* condition = nullptr;
  const bool* flag = nullptr;
  bool await_ready() const { return flag ? *flag : (*condition)(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs every routine of the engine.
class Routines {
 public:
  // Starts a routine at once, up to its first wait. `owner` and `ownerLife` tie it to a component.
  static RoutineHandle Start(Routine routine, const void* owner, Life ownerLife, std::string where);
  static void Stop(RoutineHandle handle);
  static void StopOwnedBy(const void* owner);
  static bool IsRunning(RoutineHandle handle);
  static int Count();

  // The frame's routine phase, and its end-of-frame phase.
  static void Tick();
  static void TickEndOfFrame();
  // Ends every routine (a new run of the engine).
  static void Clear();
};

}  // namespace kw
