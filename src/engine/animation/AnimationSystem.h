// The engine system of the scene's moving pictures: animators, camera rigs and effects, and the
// part of each frame that the scene's cameras and drawables fill.
#pragma once

#include "engine/Engine.h"
#include "engine/graphics/RenderSystem.h"

namespace kw {

class AnimationSystem : public EngineSystem {
 public:
  void Animation(float dt) override;
  void CameraRigs(float dt) override;
  void Effects(float dt) override;
};

// Puts the scene's light, cameras, meshes, lines, particles and the interface's overlay in the
// frame, and runs the cameras' after-render hooks once it is drawn.
class SceneFrame : public FrameContributor {
 public:
  void Contribute(FrameData& frame) override;
  void AfterRender(Renderer& renderer) override;
};

// Adds the animation system to `engine` and the scene's part to its drawing step.
void AddSceneSystems(Engine& engine);

}  // namespace kw
