// The engine's drawing step: gathers the frame from whatever contributes to it and hands it to
// the renderer (the window's, or a NullRenderer when there is none).
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/FrameData.h"
#include "engine/graphics/Renderer.h"

namespace kw {

// Something that puts things in the frame: cameras, mesh and skinned renderers, lines, particles,
// the interface's canvas, the scene's light. Contributors run in `order` (lower first), then in
// the order they were added.
class FrameContributor {
 public:
  virtual ~FrameContributor() = default;
  virtual void Contribute(FrameData& frame) = 0;
  // After the frame was drawn: cameras' after-render hooks, reading back pictures.
  virtual void AfterRender(Renderer&) {}
  int order = 0;
};

class RenderSystem : public EngineSystem {
 public:
  // Draws with `renderer` (not owned); null draws with a NullRenderer of its own.
  explicit RenderSystem(Renderer* renderer = nullptr);

  // The system of the current engine, added on first use.
  static RenderSystem& Of(Engine& engine);

  void SetRenderer(Renderer* renderer);
  Renderer& GetRenderer() { return *renderer_; }

  // A contributor stays registered until removed; remove it before it is destroyed.
  void Add(FrameContributor* contributor);
  void Remove(FrameContributor* contributor);

  // Builds the frame as it would be drawn now, for pictures on demand; its pointers last until
  // the scene next changes.
  void BuildFrame(FrameData& frame);
  // Draws the frame with the current renderer (the engine calls this each frame), then runs the
  // after-render hooks.
  void Render() override;

  // The sun, sky and haze every camera draws with.
  Lighting lighting;
  // What the last frame held, until the next one (tests, tools).
  const FrameData& LastFrame() const { return frame_; }

 private:
  NullRenderer null_;
  Renderer* renderer_;
  std::vector<FrameContributor*> contributors_;
  FrameData frame_;
};

}  // namespace kw
