// Weak references between objects and components. A reference that is empty, or whose target was
// destroyed, tests false; using it throws, and the engine reports that and goes on. T may be only
// declared where the reference is declared.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Type.h"

namespace kw {

class SceneObject;

// Thrown when an empty or dead reference is used.
struct DeadReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Views an object as the type with that key (null if it is not one); see TypeRegistry.
void* CastReferable(Referable* object, TypeKey key);
// What a reference of that type points at, given an object or component: the object itself, its
// component of that type, or a component's object. Null when there is none.
Referable* FindReferable(Referable* object, TypeKey key);
// The scene path of an object or of a component's object ("/Hub/Cameras/Main").
std::string PathOf(const Referable* object);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) {
    if (target) Assign(target, static_cast<T*>(target), target->GetLife());
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {
    if (other) Assign(other.Base(), static_cast<T*>(other.TryGet()), other.GetLife());
  }

  explicit operator bool() const { return target_ && Alive(life_); }
  // The target; throws DeadReference when there is none.
  T* Get() const {
    if (!target_) throw DeadReference("used an empty reference");
    if (!Alive(life_)) throw DeadReference("used a reference to a destroyed object");
    return target_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // The target, or null: for code that tests anyway.
  T* TryGet() const { return *this ? target_ : nullptr; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

  // Type-erased access for the engine (loading, copying).
  Referable* Base() const { return *this ? base_ : nullptr; }
  const Life& GetLife() const { return life_; }
  void Assign(Referable* base, T* typed, Life life) {
    base_ = base;
    target_ = typed;
    life_ = std::move(life);
  }
  // Points at `object` if it is (or has a component that is) a T; empty otherwise.
  void AssignFrom(Referable* object) {
    Referable* found = FindReferable(object, KeyOf<T>());
    T* typed = found ? static_cast<T*>(CastReferable(found, KeyOf<T>())) : nullptr;
    if (typed) {
      Assign(found, typed, found->GetLife());
    } else {
      Reset();
    }
  }

 private:
  T* target_ = nullptr;
  Referable* base_ = nullptr;
  Life life_;
};

template <class T>
struct Traits<Ref<T>> {
  static std::string Name() { return "reference"; }
  static Json ToJson(const Ref<T>& v) { return v ? Json(PathOf(v.Base())) : Json(nullptr); }
  static void FromJson(Ref<T>& v, const Json& j, Decoder& d) {
    if (j.is_null()) {
      v.Reset();
      return;
    }
    if (!j.is_string()) ThrowShape("an object path", j);
    Ref<T>* field = &v;
    d.Reference(j.get<std::string>(), KeyOf<T>(), [field](Referable* r) {
      field->AssignFrom(r);
      if (r && !*field) throw ContentError("'" + PathOf(r) + "' has no component of that type");
    });
  }
  static void Copy(Ref<T>& dst, const Ref<T>& src, const Remap& r) {
    Referable* base = src.Base();
    if (!base) {
      dst.Reset();
      return;
    }
    Referable* mapped = r.Map(base);
    if (mapped == base) {
      dst = src;
    } else {
      dst.AssignFrom(mapped);
    }
  }
  static Referable* Target(const void* p) { return static_cast<const Ref<T>*>(p)->Base(); }
};

}  // namespace kw
