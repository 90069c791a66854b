// Gathering and drawing the frame.
#include "engine/graphics/RenderSystem.h"

#include <algorithm>

#include "engine/core/App.h"

namespace kw {

// Collects a frame from the registered contributors and hands it to a renderer. Render fills the
// kept frame_ through BuildFrame, draws it, then calls AfterRender in the same order. A null
// renderer is replaced by null_, so renderer_ always points at something. Contributors are held as
// plain pointers and not owned.
RenderSystem::RenderSystem(Renderer* renderer) : renderer_(renderer ? renderer : &null_) {}

RenderSystem& RenderSystem::Of(Engine& engine) {
  if (auto* system = engine.FindSystem<RenderSystem>()) return *system;
  auto system = std::make_unique<RenderSystem>();
  // Taken before the move, which leaves the local pointer null.
  RenderSystem& ref = *system;
  engine.AddSystem(std::move(system));
  return ref;
}

void RenderSystem::SetRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : &null_; }

void RenderSystem::Add(FrameContributor* contributor) {
  // Adding twice has no effect, so a contributor runs once per frame.
  if (std::find(contributors_.begin(), contributors_.end(), contributor) == contributors_.end()) {
    contributors_.push_back(contributor);
  }
}

void RenderSystem::Remove(FrameContributor* contributor) { std::erase(contributors_, contributor); }

void RenderSystem::BuildFrame(FrameData& frame) {
  // Keep the lists' storage from frame to frame: a frame holds thousands of items.
  frame.cameras.clear();
  frame.items.clear();
  frame.lines.clear();
  frame.particles.clear();
  frame.overlay.clear();
  // Copied before the contributors run, so one may change the frame's light without touching this
  // default.
  frame.lighting = lighting;
  const Vec2 screen = App::ScreenSize();
  frame.width = static_cast<int>(screen.x);
  frame.height = static_cast<int>(screen.y);
  // Sorted for every frame because order can change at any time; sorting the member list gives
  // AfterRender the same order.
  std::stable_sort(
      contributors_.begin(), contributors_.end(),
      [](const FrameContributor* a, const FrameContributor* b) { return a->order < b->order; });
  // A contributor may remove itself while contributing; walk a copy.
  const std::vector<FrameContributor*> now = contributors_;
  for (FrameContributor* c : now) {
    // Skips one that an earlier contributor removed, as its pointer may no longer be valid.
    if (std::find(contributors_.begin(), contributors_.end(), c) != contributors_.end())
      c->Contribute(frame);
  }
}

void RenderSystem::Render() {
  BuildFrame(frame_);
  renderer_->Render(frame_);
  const std::vector<FrameContributor*> now = contributors_;
  for (FrameContributor* c : now) {
    if (std::find(contributors_.begin(), contributors_.end(), c) != contributors_.end()) {
      c->AfterRender(*renderer_);
    }
  }
}

}  // namespace kw
