// The routine scheduler: each started routine is a task whose innermost coroutine is resumed
// when its wait is over; tasks stopped while running are ended once they suspend.
#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace kw {
namespace {

// Start appends a task to one shared list and runs it up to its first wait. The awaiters record on
// the task what it waits for and which coroutine to resume; Tick and TickEndOfFrame test those
// records and go back in through Resume. A nested routine shares its awaiter's task, becomes the
// leaf and hands back when it ends. Ended tasks are only marked done until Compact runs after a
// pass, so indices hold while coroutines start or stop others.
struct State {
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  // Starts at 1 because id 0 is the empty handle. Clear leaves it alone, so old handles never
  // match a new task.
  std::uint64_t nextId = 1;
};

State& S() {
  static State s;
  return s;
}

RoutineTask* Find(std::uint64_t id) {
  for (auto& t : S().tasks)
    if (t->id == id && !t->done) return t.get();
  return nullptr;
}

// Marks the task done and empties `top` before destroying the frame, because destructors in that
// frame may call Stop, and Find must then miss this task. Nested routines go too: the Routine in
// `co_await OtherRoutine()` lives in the awaiting frame.
void Destroy(RoutineTask& task) {
  task.done = true;
  task.condition = nullptr;
  if (task.top) {
    auto top = std::exchange(task.top, {});
    top.destroy();
  }
}

// Resumes the task's innermost routine and reports what it threw.
void Resume(RoutineTask& task) {
  task.running = true;
  task.leaf.resume();
  task.running = false;
  if (task.top.done()) {
    // Copied out first, since Destroy frees the promise that holds it.
    std::exception_ptr error = task.top.promise().error;
    Destroy(task);
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        ReportError(task.where, e.what());
      } catch (...) {
        ReportError(task.where, "unknown exception");
      }
    }
  } else if (task.stopped || !Alive(task.ownerLife)) {
    // A coroutine can't be destroyed while it runs, so a Stop from inside it, or the loss of its
    // owner, takes effect here, once it has suspended.
    Destroy(task);
  }
}

void Suspend(Routine::Handle h, WaitKind kind, double until = 0) {
  RoutineTask* task = h.promise().task;
  task->wait = kind;
  task->until = until;
  task->suspendedFrame = Time::frameCount;
  task->leaf = h;
}

void Compact() {
  auto& tasks = S().tasks;
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](auto& t) { return t->done; }),
              tasks.end());
}

bool Due(RoutineTask& t) {
  if (t.done || t.stopped) return false;
  // A wait begun in this frame can't end in this phase, which is why Seconds(0) lasts one frame:
  // suspended in frame 10, it is first due in frame 11.
  if (t.suspendedFrame >= Time::frameCount && t.wait != WaitKind::EndOfFrame) return false;
  switch (t.wait) {
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      return Time::time >= t.until;
    case WaitKind::RealSeconds:
      return Time::unscaledTime >= t.until;
    case WaitKind::EndOfFrame:
      return false;
    case WaitKind::Until:
      return t.condition && t.condition();
  }
  return false;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Hands the child the awaiter's task and makes it the leaf, then returns its handle so that it
// starts at once, without a pass through the scheduler.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) {
  handle_.promise().task = awaiting.promise().task;
  handle_.promise().parent = awaiting;
  awaiting.promise().task->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  // An error climbs one level at each await; Resume reports it only if it leaves the top routine.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    p.task->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

void Seconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::GameSeconds, Time::time + seconds);
}
void RealSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::RealSeconds, Time::unscaledTime + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::Frame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::EndOfFrame); }
void Until::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::Until);
  RoutineTask* task = h.promise().task;
  if (flag) {
    const bool* f = flag;
    task->condition = [f] { return *f; };
  } else {
    std::function<bool()>* c = condition;
    task->condition = [c] { return (*c)(); };
  }
}

RoutineHandle Routines::Start(Routine routine, const void* owner, Life ownerLife,
                              std::string where) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = S().nextId++;
  task->owner = owner;
  task->ownerLife = std::move(ownerLife);
  task->where = std::move(where);
  task->top = h;
  task->leaf = h;
  task->suspendedFrame = Time::frameCount;
  // Set before the first Resume, because Suspend and nested awaits reach the task through the
  // promise.
  h.promise().task = task.get();
  RoutineTask& ref = *task;
  S().tasks.push_back(std::move(task));
  RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void Routines::Stop(RoutineHandle handle) {
  RoutineTask* task = Find(handle.id);
  if (!task) return;
  if (task->running) {
    task->stopped = true;  // ended once it next suspends
  } else {
    Destroy(*task);
  }
}

void Routines::StopOwnedBy(const void* owner) {
  // Destroying a routine may run destructors that stop others: go by id, not by iterator.
  std::vector<std::uint64_t> ids;
  for (auto& t : S().tasks)
    if (t->owner == owner && !t->done) ids.push_back(t->id);
  for (std::uint64_t id : ids) Stop({id});
}

bool Routines::IsRunning(RoutineHandle handle) {
  RoutineTask* t = Find(handle.id);
  return t && !t->stopped;
}

int Routines::Count() {
  int n = 0;
  for (auto& t : S().tasks) n += (!t->done && !t->stopped) ? 1 : 0;
  return n;
}

void Routines::Tick() {
  auto& tasks = S().tasks;
  // Routines started during the pass land beyond `count`; they have already run to their first
  // wait. `t` stays valid if the list grows, since the list holds pointers.
  std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& t = *tasks[i];
    if (!t.done && !Alive(t.ownerLife)) {
      Destroy(t);
      continue;
    }
    if (Due(t)) {
      t.condition = nullptr;
      Resume(t);
    }
  }
  Compact();
}

void Routines::TickEndOfFrame() {
  auto& tasks = S().tasks;
  std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& t = *tasks[i];
    if (!t.done && !t.stopped && t.wait == WaitKind::EndOfFrame && Alive(t.ownerLife)) Resume(t);
  }
  Compact();
}

void Routines::Clear() {
  auto& tasks = S().tasks;
  // The size is read at each step, so routines that destructors start here are ended too.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (!tasks[i]->done) Destroy(*tasks[i]);
  tasks.clear();
}

}  // namespace kw
