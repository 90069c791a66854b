// The engine systems of animation, camera rigs, effects and drawing.
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/App.h"
#include "engine/graphics/Drawable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace kw {

void AnimationSystem::Animation(float dt) { Animator::UpdateAll(dt); }

void AnimationSystem::CameraRigs(float dt) { CameraBrain::UpdateAll(dt); }

void AnimationSystem::Effects(float dt) { ParticleSystem::UpdateAll(dt); }

RenderSystem::RenderSystem() : renderer_(&null_) {}

void RenderSystem::Render() {
  // Keep the lists' memory from frame to frame; only their contents change.
  frame_.cameras.clear();
  frame_.items.clear();
  frame_.lines.clear();
  frame_.particles.clear();
  frame_.overlay.clear();
  Vec2 screen = App::ScreenSize();
  frame_.width = static_cast<int>(screen.x);
  frame_.height = static_cast<int>(screen.y);
  frame_.lighting = lighting;
  Camera::CollectAll(frame_);
  Drawable::CollectAll(frame_);
  for (auto& collect : collectors_) collect(frame_);
  renderer_->Render(frame_);
  Camera::RunAfterRenderHooks();
}

void AddSceneSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<AnimationSystem>());
  auto render = std::make_unique<RenderSystem>();
  // The interface draws over every camera's picture.
  render->AddCollector([](FrameData& frame) { frame.overlay = UiSystem::Overlay(); });
  engine.AddSystem(std::move(render));
}

}  // namespace kw
