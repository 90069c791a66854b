// The base of every component: hooks the engine calls, delayed calls and routines tied to the
// component's object, and the enabled flag.
//
//   class AutoDisable : public Component {
//    public:
//     float _time = 3.0f;  // seconds
//     static void Describe(Type<AutoDisable>& type) { type.Field("_time", &AutoDisable::_time); }
//    private:
//     void OnEnable() override { CallLater(&AutoDisable::Hide, _time); }
//     void Hide() { Object().Hide(); }
//   };
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Referable.h"
#include "engine/core/Type.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Calls.h"
#include "engine/time/Routine.h"

namespace kw {

class Collider;
struct Collision;
struct PointerEvent;

class Component : public Referable {
 public:
  Component() = default;
  ~Component() override = default;

  // The object this component sits on.
  SceneObject& Object() const { return *object_; }
  // A disabled component gets no per-frame hooks; its delayed calls still run.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_ && object_->Shown(); }
  // The description of this component's type, or null for an undescribed one.
  const TypeInfo* Description() const { return type_; }
  std::string TypeName() const;
  // "/Path/To/Object (Type)": where an error happened.
  std::string Where() const;

  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  // Delayed calls, on game time. They keep running while this is disabled or its object
  // hidden, and die with the object.
  template <class T>
  void CallLater(void (T::*method)(), float seconds) {
    Schedule(
        Type<T>::KeyOfMethod(method), [this, method] { (static_cast<T*>(this)->*method)(); },
        seconds, -1);
  }
  template <class T>
  void CallRepeating(void (T::*method)(), float firstSeconds, float everySeconds) {
    Schedule(
        Type<T>::KeyOfMethod(method), [this, method] { (static_cast<T*>(this)->*method)(); },
        firstSeconds, everySeconds);
  }
  template <class T>
  void CancelCall(void (T::*method)()) {
    MethodKey key = Type<T>::KeyOfMethod(method);
    Calls::Cancel(this, &key);
  }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    MethodKey key = Type<T>::KeyOfMethod(method);
    return Calls::IsPending(this, &key);
  }
  // By the name a described method has: for content and for the playtest tool.
  void CallLater(std::string_view methodName, float seconds);
  void CancelCall(std::string_view methodName);
  bool IsCallPending(std::string_view methodName) const;
  void CancelAllCalls();
  bool IsAnyCallPending() const;

  // Routines run until they end, or this object is hidden or destroyed (not when only this
  // component is disabled). The routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  // The hooks, in the order of a frame. Each runs with its errors contained.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnCollisionStay(Collision&) {}
  virtual void OnCollisionExit(Collision&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  // The app was paused (true) or resumed (false) by the system.
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Hooks;
  void Schedule(const MethodKey& key, std::function<void()> action, float delay, float every);

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint64_t sequence_ = 0;  // creation order, for stable execution order
  bool enabled_ = true;
  bool awake_ = false;
  bool onEnabled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool listed_ = false;  // in the scene's per-frame lists
  bool noUpdate_ = false, noFixedUpdate_ = false, noLateUpdate_ = false;
};

// Calls a component's hooks from engine systems (physics, pointer events, animation), each with
// its errors contained and reported with the object's path.
class Hooks {
 public:
  static void TriggerEnter(Component& c, Collider& other);
  static void TriggerStay(Component& c, Collider& other);
  static void TriggerExit(Component& c, Collider& other);
  static void CollisionEnter(Component& c, Collision& collision);
  static void CollisionStay(Component& c, Collision& collision);
  static void CollisionExit(Component& c, Collision& collision);
  static void PointerDown(Component& c, PointerEvent& e);
  static void PointerUp(Component& c, PointerEvent& e);
  static void PointerClick(Component& c, PointerEvent& e);
  static void BeginDrag(Component& c, PointerEvent& e);
  static void Drag(Component& c, PointerEvent& e);
  static void EndDrag(Component& c, PointerEvent& e);
  static void ApplicationPause(Component& c, bool paused);
  static void ApplicationQuit(Component& c);
  // Runs a described method by name with an argument in JSON (animation events, playtest
  // calls); false when the type has no such method.
  static bool Invoke(Component& c, std::string_view method, const Json& argument = nullptr);
  // Runs `f` with errors contained, reported as happening in `where` during `what`.
  template <class F>
  static void Guard(const Component& c, const char* what, F&& f);
};

void ReportHookError(const Component& c, const char* what, const char* message);

template <class F>
void Hooks::Guard(const Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportHookError(c, what, e.what());
  } catch (...) {
    ReportHookError(c, what, "unknown exception");
  }
}

template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    // Which concrete types are T, learnt once each; type_info comparisons cost string compares.
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* concrete = &typeid(*c);
    for (const auto& [type, isT] : known)
      if (type == concrete) return isT ? static_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    known.emplace_back(concrete, t != nullptr);
    return t;
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace kw
