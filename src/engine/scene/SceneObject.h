// A scene object: a named node of the scene tree with a transform, a tag, a layer, an active
// flag and components. Showing, hiding, copying and destroying run their hooks at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Referable.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

namespace kw {

class Component;
class Scene;
struct TypeInfo;

// The description registered for a type key, or null (see TypeRegistry).
const TypeInfo* FindType(const void* key);

// The component as a T, or null: a dynamic_cast whose answer is remembered per concrete type,
// so the scans that run every frame stay cheap (defined in Component.h).
template <class T>
T* ComponentAs(Component* c);

class SceneObject final : public Referable {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31
  Transform transform{*this};

  SceneObject(Scene& scene, std::string objectName);
  ~SceneObject() override;

  // Active flags: ActiveSelf is this object's own; Shown is true when it and all its parents are
  // active ("active in the hierarchy").
  bool ActiveSelf() const { return activeSelf_ && !destroyed_; }
  bool Shown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool Destroyed() const { return destroyed_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  // The tree.
  SceneObject* Parent() const { return parent_; }
  // A child destroyed this frame stays in the list (Destroyed() true) until the frame ends.
  const std::vector<SceneObject*>& Children() const { return children_; }
  // Moves under `parent` (null: a root); keeps the world pose unless told otherwise.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  SceneObject* Child(std::string_view childName) const;
  // "A/B/C" below this object; ".." is the parent and "." this object.
  SceneObject* Find(std::string_view relativePath) const;
  // "/Root/Child/This".
  std::string Path() const;
  Scene& GetScene() const { return scene_; }
  // Keeps this root object (and its tree) when another scene loads.
  void DontDestroyOnLoad();
  bool SurvivesLoad() const { return survivesLoad_; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(*c)) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first; hidden ones only if asked.
  template <class T>
  T* GetInChildren(bool includeHidden = false) const {
    if (destroyed_ || (!includeHidden && !shown_ && parent_)) return nullptr;
    if (T* t = Get<T>()) return t;
    for (SceneObject* c : children_)
      if (T* t = c->GetInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  template <class T>
  T* GetInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  // Adds a component; if this object is shown, its Awake and OnEnable run inside the call.
  template <class T>
  T& Add() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Attach(std::move(owned), FindType(KeyOf<T>()));
    return ref;
  }
  // Adds a component of a described type (content loading).
  Component& Add(const TypeInfo& type);

 private:
  friend class Scene;
  friend class Component;
  static bool IsGone(const Component& c);
  void Attach(std::unique_ptr<Component> component, const TypeInfo* type);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (destroyed_ || (!includeHidden && !shown_ && parent_)) return;
    for (T* t : GetAll<T>()) out.push_back(t);
    for (SceneObject* c : children_) c->CollectInChildren<T>(out, includeHidden);
  }

  Scene& scene_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool shown_ = false;
  bool destroyed_ = false;
  bool survivesLoad_ = false;
  bool building_ = false;  // being made by a load or copy: no hooks yet
};

}  // namespace kw

// Get<T> needs the whole Component.
#include "engine/scene/Component.h"  // IWYU pragma: export
