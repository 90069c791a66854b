// Reaches components of the scene by their registered type name, for the few places where the
// game drives a part of the engine (the leash's solver, a sound source) only through what the
// part describes of itself.
#include "game/core/SceneLinks.h"

#include "engine/scene/TypeRegistry.h"

namespace kw {
namespace {

bool IsNamed(const Component& component, std::string_view typeName) {
  const TypeInfo* type = component.Description();
  if (!type) return false;
  if (type->name == typeName) return true;
  const TypeInfo* wanted = TypeRegistry::Current().Find(typeName);
  if (!wanted) return false;
  for (TypeKey base : type->bases) {
    if (base == wanted->key) return true;
  }
  return false;
}

}  // namespace

Component* ComponentNamed(const SceneObject& object, std::string_view typeName) {
  for (const auto& component : object.Components()) {
    if (component && IsNamed(*component, typeName)) return component.get();
  }
  return nullptr;
}

Component* FindComponentNamed(std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Current().Find(typeName);
  if (!type) return nullptr;
  std::vector<Component*> found = Scene::Current().FindAllOfType(*type, true);
  return found.empty() ? nullptr : found.front();
}

bool SetDescribedFloat(Component& component, std::string_view field, float value) {
  const TypeInfo* type = component.Description();
  const FieldInfo* info = type ? type->Field(field) : nullptr;
  if (!info || info->ops != &OpsOf<float>()) return false;
  *static_cast<float*>(info->address(type->cast ? type->cast(&component) : &component)) = value;
  return true;
}

bool CallDescribed(Component& component, std::string_view method, const Json& argument) {
  return Hooks::Invoke(component, method, argument);
}

}  // namespace kw
