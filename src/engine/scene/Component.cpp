// Components: the enabled flag, delayed calls and routines, and contained hook calls.
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace kw {

// Connects a component to the services around it: the scene for enabling, Calls for delayed
// methods, Routines for coroutines, and Guard for running hooks. Delayed calls and routines are
// filed under the component's address together with its life object, and carry the text from Where
// to name their source. Methods called by name are looked up in the type description, which also
// supplies the cast to the pointer the method expects.
void ReportHookError(const Component& c, const char* what, const char* message) {
  ReportError(c.Where() + " " + what, message);
}

std::string Component::TypeName() const { return type_ ? type_->name : "Component"; }

// Works without an object or a type, so an error report can still name a half-built component.
std::string Component::Where() const {
  return (object_ ? object_->Path() : std::string("?")) + " (" + TypeName() + ")";
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // The flag above is stored even when the object is hidden or the component not yet awake; the
  // scene is told only when the change takes effect now.
  if (!object_ || !object_->Shown() || !awake_) return;
  if (enabled) {
    object_->GetScene().EnableComponent(*this);
  } else {
    object_->GetScene().DisableComponent(*this);
  }
}

void Component::Schedule(const MethodKey& key, std::function<void()> action, float delay,
                         float every) {
  if (destroyed_) return;
  Calls::Schedule(this, GetLife(), key, Where(), std::move(action), delay, every);
}

namespace {
// Throws on an unknown name, so CallLater fails at the call itself rather than when the delay runs
// out. Cancelling and asking about a call look the name up themselves and let an unknown one pass
// quietly.
const MethodInfo* Named(const Component& c, std::string_view name) {
  const TypeInfo* t = c.Description();
  const MethodInfo* m = t ? t->Method(name) : nullptr;
  if (!m) throw ContentError(c.TypeName() + " has no method '" + std::string(name) + "'");
  return m;
}
}  // namespace

void Component::CallLater(std::string_view methodName, float seconds) {
  const MethodInfo* m = Named(*this, methodName);
  // Methods are invoked through an untyped pointer, so it must first be cast to the described
  // type. Named has already thrown if the method was not found.
  void* self = type_->cast(this);
  Schedule(
      m->key, [m, self] { m->invoke(self, nullptr); }, seconds, -1);
}

void Component::CancelCall(std::string_view methodName) {
  const TypeInfo* t = type_;
  const MethodInfo* m = t ? t->Method(methodName) : nullptr;
  // The check matters beyond the dereference: a null key means every call of this component, as
  // CancelAllCalls uses it, so an unknown name must not end up as null.
  if (m) Calls::Cancel(this, &m->key);
}

bool Component::IsCallPending(std::string_view methodName) const {
  const TypeInfo* t = type_;
  const MethodInfo* m = t ? t->Method(methodName) : nullptr;
  return m && Calls::IsPending(this, &m->key);
}

void Component::CancelAllCalls() { Calls::Cancel(this, nullptr); }
bool Component::IsAnyCallPending() const { return Calls::IsPending(this, nullptr); }

// A refused routine yields an empty handle and none of its code is started here.
RoutineHandle Component::StartRoutine(Routine routine) {
  // A hidden or destroyed object runs no routines.
  if (destroyed_ || !object_ || !object_->Shown()) return {};
  return Routines::Start(std::move(routine), this, GetLife(), Where() + " routine");
}

// Goes by the handle alone and does not check that this component started the routine.
void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllRoutines() { Routines::StopOwnedBy(this); }

// This wrapper and those below hand Guard the component, the hook's name for reports and the call
// itself. The lambdas capture by reference, so they must run before the wrapper returns.
void Hooks::TriggerEnter(Component& c, Collider& o) {
  Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(o); });
}
void Hooks::TriggerStay(Component& c, Collider& o) {
  Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(o); });
}
void Hooks::TriggerExit(Component& c, Collider& o) {
  Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(o); });
}
void Hooks::CollisionEnter(Component& c, Collision& o) {
  Guard(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(o); });
}
void Hooks::CollisionStay(Component& c, Collision& o) {
  Guard(c, "OnCollisionStay", [&] { c.OnCollisionStay(o); });
}
void Hooks::CollisionExit(Component& c, Collision& o) {
  Guard(c, "OnCollisionExit", [&] { c.OnCollisionExit(o); });
}
void Hooks::PointerDown(Component& c, PointerEvent& e) {
  Guard(c, "OnPointerDown", [&] { c.OnPointerDown(e); });
}
void Hooks::PointerUp(Component& c, PointerEvent& e) {
  Guard(c, "OnPointerUp", [&] { c.OnPointerUp(e); });
}
void Hooks::PointerClick(Component& c, PointerEvent& e) {
  Guard(c, "OnPointerClick", [&] { c.OnPointerClick(e); });
}
void Hooks::BeginDrag(Component& c, PointerEvent& e) {
  Guard(c, "OnBeginDrag", [&] { c.OnBeginDrag(e); });
}
void Hooks::Drag(Component& c, PointerEvent& e) {
  Guard(c, "OnDrag", [&] { c.OnDrag(e); });
}
void Hooks::EndDrag(Component& c, PointerEvent& e) {
  Guard(c, "OnEndDrag", [&] { c.OnEndDrag(e); });
}
void Hooks::ApplicationPause(Component& c, bool paused) {
  Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}
void Hooks::ApplicationQuit(Component& c) {
  Guard(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
}

// The result tells only whether the method exists: true is returned even if Guard contained a
// failure in the call.
bool Hooks::Invoke(Component& c, std::string_view method, const Json& argument) {
  const TypeInfo* t = c.Description();
  const MethodInfo* m = t ? t->Method(method) : nullptr;
  if (!m) return false;
  void* self = t->cast(&c);
  // A string_view need not end in a null character, so a copy supplies the C string Guard takes.
  std::string what = std::string(method);
  Guard(c, what.c_str(), [&] {
    // A method without a parameter runs anyway, and the given argument is ignored.
    if (!m->arg) {
      m->invoke(self, nullptr);
      return;
    }
    // Pairs the untyped value with its type's destroy function, so it is released even if decoding
    // or the method throws.
    std::shared_ptr<void> value(m->arg->create(), m->arg->destroy);
    PlainDecoder decoder;
    decoder.content = true;
    // Decoding happens inside the guarded call, so a malformed argument is handled like an error
    // in the method itself.
    m->arg->fromJson(value.get(), argument, decoder);
    m->invoke(self, value.get());
  });
  return true;
}

}  // namespace kw
