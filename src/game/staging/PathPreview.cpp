// The comparison of a walker's plain and smoothed paths.
#include "game/staging/PathPreview.h"

#include <limits>

#include "engine/particles/LineRenderer.h"
#include "game/walk/SmoothAgentMovement.h"

namespace kw {

namespace {

void Draw(LineRenderer* line, const std::vector<Vec3>& points, float lift) {
  if (!line || points.size() < 2) return;
  std::vector<Vec3> lifted = points;
  for (Vec3& p : lifted) p.y += lift;
  line->SetPositions(std::move(lifted));
}

}  // namespace

void PathPreview::Describe(Type<PathPreview>& type) {
  type.Field("walker", &PathPreview::walker)
      .Field("plainLine", &PathPreview::plainLine)
      .Field("smoothLine", &PathPreview::smoothLine)
      .Field("lift", &PathPreview::lift);
}

void PathPreview::LateUpdate() {
  const SmoothAgentMovement* w = walker.TryGet();
  if (!w) return;
  Draw(plainLine.TryGet(), w->CurrentPath, lift);
  // While the walker goes the plain way its points are the plain corners: keep the last smoothed.
  if (w->PathIndex != std::numeric_limits<int>::max()) {
    Draw(smoothLine.TryGet(), w->PathLocations, lift);
  }
}

}  // namespace kw
