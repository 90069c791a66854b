// The base of the scene managers: Instance() finds the one component of its type in the loaded
// scene.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

// The first read looks the component up among the scene's active objects and keeps a weak handle; a
// scene reload kills the handle, so the next read finds the new scene's component. Nothing is ever
// created here, and a scene without one gives nullptr.
template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (!cached_) {
      for (T* found : Scene::Current().FindAll<T>(false)) {
        if (!found->Object().Shown()) continue;
        cached_ = found;
        break;
      }
    }
    return cached_ ? cached_.Get() : nullptr;
  }

 private:
  static inline Ref<T> cached_;
};

}  // namespace kw
