// The arithmetic of anchored rectangles and canvas scaling, free of any scene object.
#pragma once

#include "engine/math/Math.h"

namespace kw {

// An axis-aligned rectangle from its bottom-left corner, in whatever units its owner uses.
struct Box {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
           point.y <= min.y + size.y;
  }
};

// How a child rectangle hangs in its parent's: anchors are shares of the parent's size (min and
// max; equal anchors pin a point, different ones stretch), the pivot is a share of the child's own
// size, the anchored position is the pivot's offset from the anchor point, and the size delta is
// what the child adds to the anchors' span.
struct Anchoring {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};
};

// The child's rectangle in the parent's box coordinates (units of the parent's rect).
Box PlaceInParent(const Anchoring& anchoring, const Box& parent);
// The point in the parent's box that the anchored position is measured from.
Vec2 AnchorReference(const Anchoring& anchoring, const Box& parent);
// The child's size in its parent.
Vec2 SizeInParent(const Anchoring& anchoring, const Vec2& parentSize);

// The scale from reference units to screen pixels: a blend, in log space so halves and doubles
// weigh the same, of following the width (match 0) and following the height (match 1).
float CanvasScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

}  // namespace kw
