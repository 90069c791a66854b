// Pending calls in one list, run in due order each frame.
#include "engine/time/Calls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace kw {
namespace {

// Scheduled calls wait in one static list until Tick finds them due, runs them and erases the
// finished ones. Cancelling only marks an entry, because an action may cancel or schedule calls
// while Tick is still working through the list. For the same reason Tick remembers ids, not
// positions. The owner pointer is only compared; the Life value decides whether a call may still
// run.
struct Call {
  std::uint64_t id;
  const void* owner;
  Life life;
  MethodKey key;
  std::string where;
  std::function<void()> action;
  double due;
  float every;
  bool cancelled = false;
};

std::vector<Call>& List() {
  static std::vector<Call> calls;
  return calls;
}
std::uint64_t& NextId() {
  static std::uint64_t id = 1;
  return id;
}

bool Matches(const Call& c, const void* owner, const MethodKey* key) {
  return !c.cancelled && c.owner == owner && (!key || c.key == *key);
}

}  // namespace

std::uint64_t Calls::Schedule(const void* owner, Life ownerLife, const MethodKey& key,
                              std::string where, std::function<void()> action, float delay,
                              float every) {
  std::uint64_t id = NextId()++;
  // A negative delay counts as 0, which makes the call due at the next Tick that collects due
  // calls.
  List().push_back({id, owner, std::move(ownerLife), key, std::move(where), std::move(action),
                    Time::time + std::max(0.0f, delay), every});
  return id;
}

void Calls::Cancel(const void* owner, const MethodKey* key) {
  for (Call& c : List())
    if (Matches(c, owner, key)) c.cancelled = true;
}

bool Calls::IsPending(const void* owner, const MethodKey* key) {
  for (const Call& c : List())
    if (Matches(c, owner, key) && Alive(c.life)) return true;
  return false;
}

int Calls::Count() {
  int n = 0;
  for (const Call& c : List()) n += (!c.cancelled && Alive(c.life)) ? 1 : 0;
  return n;
}

void Calls::Tick() {
  std::vector<Call>& calls = List();
  // Calls due this frame run in due order; calls made by them wait for a later frame.
  std::vector<std::uint64_t> due;
  for (const Call& c : calls)
    if (!c.cancelled && Alive(c.life) && c.due <= Time::time) due.push_back(c.id);
  std::sort(due.begin(), due.end(), [&](std::uint64_t a, std::uint64_t b) {
    auto da = std::find_if(calls.begin(), calls.end(), [a](const Call& c) { return c.id == a; });
    auto db = std::find_if(calls.begin(), calls.end(), [b](const Call& c) { return c.id == b; });
    // Ties go to the lower id, the one scheduled first: ids 7 and 9 both due at 2.0 run as 7, 9.
    return da->due != db->due ? da->due < db->due : a < b;
  });
  for (std::uint64_t id : due) {
    // Looked up afresh, since an earlier action may have cancelled this call or ended its owner.
    auto it = std::find_if(calls.begin(), calls.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls.end() || it->cancelled || !Alive(it->life)) continue;
    // Copied because the action may schedule a call, and growing the vector would move the
    // function while it runs.
    std::function<void()> action = it->action;
    std::string where = it->where;
    if (it->every > 0) {
      // With every at 1 and due at 5.0, a tick at 5.3 sets 6.0 and keeps the beat; a tick at 7.5
      // sets 8.5 and drops the missed runs.
      it->due += it->every;
      if (it->due <= Time::time) it->due = Time::time + it->every;  // never catch up
    } else {
      // Marked before the action runs, so a call it schedules for the same method is a separate
      // entry.
      it->cancelled = true;
    }
    try {
      action();
    } catch (const std::exception& e) {
      // One failing action does not stop the rest, and a repeating one stays scheduled.
      ReportError(where, e.what());
    }
  }
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](const Call& c) { return c.cancelled || !Alive(c.life); }),
              calls.end());
}

// Ids keep counting up afterwards, so an old id never matches a new call.
void Calls::Clear() { List().clear(); }

}  // namespace kw
