// The registry, and the type-erased casts that references use.
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace kw {
namespace {
// Stores component descriptions and uses them to turn a Referable into the type a key names. Add
// creates an entry through NewType, fills it in, then makes it findable through Indexed. The cast
// functions reach the entries through this pointer, which doesn't own the registry. While it is
// null, Current throws but FindType answers null, so casts to described types simply fail.
TypeRegistry* gCurrent = nullptr;
}

TypeInfo& TypeRegistry::NewType(std::string name, TypeKey key) {
  if (byName_.count(name)) throw std::logic_error("component type registered twice: " + name);
  // The deque keeps earlier entries in place as it grows, so the pointers held by both maps stay
  // valid.
  TypeInfo& info = types_.emplace_back();
  info.name = std::move(name);
  info.key = key;
  return info;
}

// Runs after Describe, so Find can't return a half-filled entry. If one type is registered under
// two names, both names work and the key leads to the later entry.
void TypeRegistry::Indexed(TypeInfo& info) {
  byName_[info.name] = &info;
  byKey_[info.key] = &info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(TypeKey key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const TypeInfo& t : types_) names.push_back(t.name);
  std::sort(names.begin(), names.end());
  return names;
}

TypeRegistry& TypeRegistry::Current() {
  if (!gCurrent) throw std::logic_error("no type registry");
  return *gCurrent;
}

void TypeRegistry::SetCurrent(TypeRegistry* registry) { gCurrent = registry; }

const TypeInfo* FindType(const void* key) { return gCurrent ? gCurrent->Find(key) : nullptr; }

void* CastReferable(Referable* object, TypeKey key) {
  if (!object) return nullptr;
  auto* asObject = dynamic_cast<SceneObject*>(object);
  auto* asComponent = dynamic_cast<Component*>(object);
  if (key == KeyOf<SceneObject>()) return asObject ? asObject : &asComponent->Object();
  // Asking a scene object for plain Component gives null, not its first component.
  if (key == KeyOf<Component>()) return asComponent;
  const TypeInfo* type = FindType(key);
  if (!type || !type->cast) return nullptr;
  if (asComponent) return type->cast(asComponent);
  // A scene object stands for its first living component that casts to the type.
  for (auto& c : asObject->Components())
    if (!c->IsAlive())
      continue;
    else if (void* p = type->cast(c.get()))
      return p;
  return nullptr;
}

// Follows the same search as CastReferable but returns the component itself. The cast pointer may
// have a different address under multiple inheritance, so here it serves just as a yes or no.
Referable* FindReferable(Referable* object, TypeKey key) {
  if (!object) return nullptr;
  auto* asObject = dynamic_cast<SceneObject*>(object);
  auto* asComponent = dynamic_cast<Component*>(object);
  if (key == KeyOf<SceneObject>()) return asObject ? asObject : &asComponent->Object();
  if (asComponent) return CastReferable(asComponent, key) ? asComponent : nullptr;
  const TypeInfo* type = FindType(key);
  if (!type || !type->cast || !asObject) return nullptr;
  for (auto& c : asObject->Components())
    if (c->IsAlive() && type->cast(c.get())) return c.get();
  return nullptr;
}

// Components share their object's path, so two on one object can't be told apart by it. Null gives
// an empty string.
std::string PathOf(const Referable* object) {
  if (auto* o = dynamic_cast<const SceneObject*>(object)) return o->Path();
  if (auto* c = dynamic_cast<const Component*>(object)) return c->Object().Path();
  return "";
}

void RegisterSceneTypes(TypeRegistry&) {}

}  // namespace kw
