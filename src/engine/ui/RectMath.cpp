// Anchored rectangles and canvas scaling.
#include "engine/ui/RectMath.h"

#include <algorithm>
#include <cmath>

namespace kw {

Vec2 SizeInParent(const Anchoring& anchoring, const Vec2& parentSize) {
  return (anchoring.anchorMax - anchoring.anchorMin) * parentSize + anchoring.sizeDelta;
}

Vec2 AnchorReference(const Anchoring& anchoring, const Box& parent) {
  // With stretched anchors the reference point sits between them, where the pivot lies when the
  // size delta is zero.
  const Vec2 low = parent.min + anchoring.anchorMin * parent.size;
  const Vec2 high = parent.min + anchoring.anchorMax * parent.size;
  return low + (high - low) * anchoring.pivot;
}

Box PlaceInParent(const Anchoring& anchoring, const Box& parent) {
  const Vec2 size = SizeInParent(anchoring, parent.size);
  const Vec2 pivotPoint = AnchorReference(anchoring, parent) + anchoring.anchoredPosition;
  return Box{pivotPoint - anchoring.pivot * size, size};
}

float CanvasScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float byWidth = std::log2(screen.x / reference.x);
  const float byHeight = std::log2(screen.y / reference.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace kw
