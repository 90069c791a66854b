// The engine system of animation, camera rigs and effects, and the scene's part of each frame.
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace kw {

void AnimationSystem::Animation(float dt) { Animator::UpdateAll(dt); }

void AnimationSystem::CameraRigs(float dt) { CameraBrain::UpdateAll(dt); }

void AnimationSystem::Effects(float dt) { ParticleSystem::UpdateAll(dt); }

void SceneFrame::Contribute(FrameData& frame) {
  if (const SceneLighting* light = SceneLighting::Current()) frame.lighting = light->ToLighting();
  const size_t first = frame.cameras.size();
  Camera::CollectAll(frame);
  Drawable::CollectAll(frame);
  // The interface draws over every camera's picture, but camera canvases in their camera's world.
  frame.overlay = UiSystem::Overlay();
  const std::vector<Ref<Camera>>& collected = Camera::Collected();
  for (const UiCameraCanvas& canvas : UiSystem::CameraCanvases()) {
    for (size_t i = 0; i < collected.size() && first + i < frame.cameras.size(); ++i) {
      if (collected[i].TryGet() != canvas.camera) continue;
      frame.cameras[first + i].canvas = canvas.quads;
      frame.cameras[first + i].canvasDistance = canvas.distance;
    }
  }
}

void SceneFrame::AfterRender(Renderer&) { Camera::RunAfterRenderHooks(); }

void AddSceneSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<AnimationSystem>());
  // It holds nothing of its own, so one serves every run of the engine.
  static SceneFrame scene;
  RenderSystem::Of(engine).Add(&scene);
}

}  // namespace kw
