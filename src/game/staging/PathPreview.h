// Draws a smoothed walker's two ways side by side: the plain path's corners and the smoothed
// points it follows, so they can be compared at a glance.
#pragma once

#include "engine/scene/Component.h"

namespace kw {

class LineRenderer;
class SmoothAgentMovement;

class PathPreview : public Component {
 public:
  Ref<SmoothAgentMovement> walker;
  Ref<LineRenderer> plainLine;
  Ref<LineRenderer> smoothLine;
  float lift = 0.08f;  // metres above the ground, so the lines are not lost in the grass

  static void Describe(Type<PathPreview>& type);

 private:
  void LateUpdate() override;
};

}  // namespace kw
