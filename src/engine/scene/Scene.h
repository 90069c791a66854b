// The scene: every live object, the lifecycle of their components and the per-frame hook lists.
// There is one scene at a time; loading another replaces all but the objects that survive loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace kw {

struct ObjectPlan;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the running engine.
  static Scene& Current();
  static void SetCurrent(Scene* scene);

  // A new, empty, active object (a root when parent is null); no hooks run until it has
  // components.
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // Destroys an object and its tree: their OnDisable and OnDestroy run at once, references to
  // them test false at once, their memory goes at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Copies an object's tree; references inside it point into the copy. The copy's hooks run
  // inside the call. The copy keeps the original's local pose under its new parent.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // The same, placed at a world position and rotation before its hooks run.
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr);

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  // "/Root/Child" (absolute) or "Root/Child".
  SceneObject* Find(std::string_view path) const;
  // The first component of type T in the scene, shown or hidden, depth first.
  template <class T>
  T* FindFirst() const {
    for (SceneObject* r : roots_)
      if (T* t = r->GetInChildren<T>(true)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeHidden = true) const {
    std::vector<T*> out;
    for (SceneObject* r : roots_)
      for (T* t : r->GetAllInChildren<T>(includeHidden)) out.push_back(t);
    return out;
  }
  // Every component of a described type, depth first.
  std::vector<Component*> FindAllOfType(const TypeInfo& type, bool includeHidden = true) const;
  std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
  int ObjectCount() const;

  // The frame's component phases.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Frees what was destroyed this frame.
  void Flush();
  // Destroys every root that does not survive loads.
  void Unload();
  // Destroys everything (the end of a run).
  void Clear();

  // Tells every component the app paused or resumed.
  void BroadcastApplicationPause(bool paused);

  // Engine internals for loading and copying: objects made with hooks held back, then shown
  // together in execution order.
  SceneObject& CreateForBuild(std::string name, SceneObject* parent);
  void FinishBuild(const std::vector<SceneObject*>& roots);
  SceneObject& Copy(const SceneObject& original, SceneObject* parent, const Vec3* position,
                    const Quat* rotation);

 private:
  friend class SceneObject;
  friend class Component;
  void Activate(SceneObject& root);
  void ActivateMany(const std::vector<SceneObject*>& roots);
  void Deactivate(SceneObject& root);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void Attached(SceneObject& object, Component& c);
  void Detach(SceneObject& object);
  void List(Component& c);
  void MergePending();

  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<SceneObject*> roots_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Component*> update_, fixedUpdate_, lateUpdate_, starts_, pending_;
  std::uint64_t sequence_ = 0;
  bool hasDead_ = false;
};

// Shorthands on the current scene, for game code.
inline void Destroy(SceneObject& object) { Scene::Current().Destroy(object); }
inline void Destroy(Component& component) { Scene::Current().Destroy(component); }
inline SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr) {
  return Scene::Current().Instantiate(original, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                SceneObject* parent = nullptr) {
  return Scene::Current().Instantiate(original, position, rotation, parent);
}
template <class T>
T* FindFirst() {
  return Scene::Current().FindFirst<T>();
}

}  // namespace kw
