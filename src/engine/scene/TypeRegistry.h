// The registry of described component types, by name for content and by key for references.
// Registration is explicit: one function per folder (RegisterSceneTypes, ...) called in one place.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace kw {

class TypeRegistry {
 public:
  // Adds a component type under the name content uses, and runs its Describe if it has one.
  template <class T>
  TypeInfo& Add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    TypeInfo& info = NewType(std::move(name), KeyOf<T>());
    info.make = [] { return std::unique_ptr<Referable>(new T()); };
    info.cast = [](Referable* r) -> void* { return dynamic_cast<T*>(r); };
    if constexpr (requires(Type<T> & t) { T::Describe(t); }) {
      Type<T> builder(info);
      T::Describe(builder);
    }
    Indexed(info);
    return info;
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(TypeKey key) const;
  std::vector<std::string> Names() const;

  // The registry of the running engine.
  static TypeRegistry& Current();
  static void SetCurrent(TypeRegistry* registry);

 private:
  TypeInfo& NewType(std::string name, TypeKey key);
  void Indexed(TypeInfo& info);
  std::deque<TypeInfo> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<TypeKey, TypeInfo*> byKey_;
};

// The engine's own component types of the scene folder.
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace kw
