// The engine systems of the scene's moving pictures: animation, camera rigs, effects, and the
// drawing of each frame from the scene's cameras and drawables.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/FrameData.h"
#include "engine/graphics/RenderSystem.h"

namespace kw {

class AnimationSystem : public EngineSystem {
 public:
  void Animation(float dt) override;
  void CameraRigs(float dt) override;
  void Effects(float dt) override;
};

// Adds the animation system to `engine`, and the scene's cameras and drawables to its frames.
void AddSceneSystems(Engine& engine);

}  // namespace kw
