// The engine systems of the scene's moving pictures: animation, camera rigs, effects, and the
// drawing of each frame from the scene's cameras and drawables.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/FrameData.h"
#include "engine/graphics/Renderer.h"

namespace kw {

class AnimationSystem : public EngineSystem {
 public:
  void Animation(float dt) override;
  void CameraRigs(float dt) override;
  void Effects(float dt) override;
};

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  // Draws with `renderer` (owned elsewhere, e.g. by the platform); null draws nothing.
  void SetRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : &null_; }
  Renderer& GetRenderer() { return *renderer_; }

  // The sun, sky and haze every camera draws with.
  Lighting lighting;
  // Adds more to each frame after the scene's drawables (the interface's overlay).
  void AddCollector(std::function<void(FrameData&)> collector) {
    collectors_.push_back(std::move(collector));
  }

  // Fills the frame from the cameras and drawables, draws it, then runs after-render hooks.
  void Render() override;
  // What the last frame held, until the next one (tests, tools).
  const FrameData& LastFrame() const { return frame_; }

 private:
  NullRenderer null_;
  Renderer* renderer_;
  FrameData frame_;
  std::vector<std::function<void(FrameData&)>> collectors_;
};

// Adds both systems to `engine`.
void AddSceneSystems(Engine& engine);

}  // namespace kw
