// A mutex-guarded list swapped out once a frame.
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace kw {
namespace {
// Lets any thread add work to a shared queue that RunQueued empties and runs. The mutex guards
// each access to the queue.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThread::Enqueue(std::function<void()> action) {
  std::lock_guard lock(Mutex());
  Queue().push_back(std::move(action));
}

void MainThread::RunQueued() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(Mutex());
    // Taking the whole list lets the actions run unlocked, so one may call Enqueue without
    // deadlock; its work waits for the next call.
    work.swap(Queue());
  }
  for (auto& action : work) {
    // Caught per action, so one failure does not stop the rest.
    try {
      action();
    } catch (const std::exception& e) {
      ReportError("main-thread queue", e.what());
    }
  }
}

void MainThread::Clear() {
  std::lock_guard lock(Mutex());
  Queue().clear();
}

}  // namespace kw
