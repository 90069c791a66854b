// Reaches components of the scene by their registered type name, for the few places where the
// game drives a part of the engine (the leash's solver, a sound source) only through what the
// part describes of itself.
#pragma once

#include <string_view>

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"

namespace kw {

// The first component on `object` whose type, or a base of it, has that name; null if none.
Component* ComponentNamed(const SceneObject& object, std::string_view typeName);
// The first such component anywhere in the scene, shown or hidden.
Component* FindComponentNamed(std::string_view typeName);
// Sets a described float field; false when the type has no such field.
bool SetDescribedFloat(Component& component, std::string_view field, float value);
// Runs a described method, with an argument when given; false when there is no such method.
bool CallDescribed(Component& component, std::string_view method, const Json& argument = nullptr);

}  // namespace kw
