// The engine systems of animation, camera rigs, effects and drawing.
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/graphics/Drawable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace kw {

void AnimationSystem::Animation(float dt) { Animator::UpdateAll(dt); }

void AnimationSystem::CameraRigs(float dt) { CameraBrain::UpdateAll(dt); }

void AnimationSystem::Effects(float dt) { ParticleSystem::UpdateAll(dt); }

namespace {

// The scene's cameras and drawables, first in every frame.
class SceneContributor : public FrameContributor {
 public:
  void Contribute(FrameData& frame) override {
    Camera::CollectAll(frame);
    Drawable::CollectAll(frame);
  }
};

}  // namespace

void AddSceneSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<AnimationSystem>());
  static SceneContributor contributor;
  RenderSystem& render = RenderSystem::Of(engine);
  contributor.order = -1000;
  render.Add(&contributor);
  render.AddAfterRender([] { Camera::RunAfterRenderHooks(); });
  // The interface draws over every camera's picture.
  render.AddCollector([](FrameData& frame) { frame.overlay = UiSystem::Overlay(); });
}

}  // namespace kw
