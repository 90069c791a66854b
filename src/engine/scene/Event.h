// Events: bindings that the scene sets (component methods by name, with an optional fixed
// argument) kept apart from listeners that code adds at run time. Removing the listeners leaves
// the scene's bindings in place.
//
//   Event onClick;                                    // content: onClick:
//   [Hub.GameManager.QuestPop] onClick.AddListener([this] { Close(); }); onClick.Invoke();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace kw {

// One scene binding: a method of a component, with the argument content gave it.
struct EventBinding {
  Referable* target = nullptr;  // the component
  Life life;
  const TypeInfo* type = nullptr;
  const MethodInfo* method = nullptr;
  std::shared_ptr<void> argument;  // null: none given
  std::string written;             // as written, for messages and the playtest tool

  // Calls the method; `eventArgument` is used when content gave none and the method wants one.
  void Call(const void* eventArgument, const ValueOps* eventArgumentOps) const;
};

template <class... A>
class EventOf {
 public:
  static_assert(sizeof...(A) <= 1, "an event carries at most one value");

  // Adds a run-time listener.
  void AddListener(std::function<void(A...)> listener) {
    listeners_.push_back({nullptr, false, std::move(listener)});
  }
  // Adds a listener that is skipped once `owner` (the component or object whose state it
  // touches) is destroyed.
  void AddListener(const Referable& owner, std::function<void(A...)> listener) {
    listeners_.push_back({owner.GetLife(), true, std::move(listener)});
  }
  // Removes the run-time listeners; the scene's bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  const std::vector<EventBinding>& Bindings() const { return bindings_; }
  std::vector<EventBinding>& Bindings() { return bindings_; }

  // Runs the bindings, then the listeners; each one's error is reported and the rest still run.
  void Invoke(A... args) const {
    auto bindings = bindings_;
    for (const EventBinding& b : bindings) {
      if constexpr (sizeof...(A) == 1) {
        CallOne(b, args...);
      } else {
        b.Call(nullptr, nullptr);
      }
    }
    auto listeners = listeners_;
    for (auto& l : listeners) {
      if (l.owned && !Alive(l.owner)) continue;
      try {
        l.call(args...);
      } catch (const std::exception& e) {
        ReportError("event listener", e.what());
      }
    }
  }

 private:
  template <class V>
  static void CallOne(const EventBinding& b, const V& value) {
    b.Call(&value, &OpsOf<std::decay_t<V>>());
  }
  struct Listener {
    Life owner;
    bool owned;
    std::function<void(A...)> call;
  };
  std::vector<EventBinding> bindings_;
  std::vector<Listener> listeners_;
};

using Event = EventOf<>;

void DecodeBindings(std::vector<EventBinding>& out, const Json& json, Decoder& decoder);
Json EncodeBindings(const std::vector<EventBinding>& bindings);
void CopyBindings(std::vector<EventBinding>& dst, const std::vector<EventBinding>& src,
                  const Remap& remap);

template <class... A>
struct Traits<EventOf<A...>> {
  static std::string Name() { return "event"; }
  static Json ToJson(const EventOf<A...>& e) { return EncodeBindings(e.Bindings()); }
  static void FromJson(EventOf<A...>& e, const Json& j, Decoder& d) {
    DecodeBindings(e.Bindings(), j, d);
  }
  static void Copy(EventOf<A...>& dst, const EventOf<A...>& src, const Remap& r) {
    CopyBindings(dst.Bindings(), src.Bindings(), r);
  }
};

}  // namespace kw
