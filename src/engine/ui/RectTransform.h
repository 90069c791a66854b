// An interface element's rectangle, anchored in its parent's: the layout half of a UI object's
// transform. The object's own transform holds the pivot's place (in its parent's units), its
// scale and its turn; this component keeps the anchors, pivot and size that place it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectMath.h"

namespace kw {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};
  // The pivot's offset from the anchors' reference point, in the parent's units. Moving the
  // object's transform moves this too; set it with SetAnchoredPosition to move at once.
  Vec2 anchoredPosition{0.0f, 0.0f};

  static void Describe(Type<RectTransform>& type);

  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  // The rectangle's size in its own units, as of the last layout.
  Vec2 Size() const { return size_; }
  // The rectangle around the pivot, in its own units: {-pivot * size, size}.
  Box LocalRect() const { return Box{-pivot * size_, size_}; }
  // Sets the size on one axis (0 across, 1 up) whatever the anchors.
  void SetSize(int axis, float size);
  // Anchors and pivot together, e.g. a top-left corner at (72, -72).
  void Pin(Vec2 anchor, Vec2 atPosition, Vec2 size);
  // Stretches over the parent with margins (left, bottom, right, top).
  void Stretch(Vec4 margins = Vec4(0.0f));

  // The corners' screen points, in order bottom-left, top-left, top-right, bottom-right.
  void ScreenCorners(Vec2 out[4]) const;
  // The screen rectangle it covers (the bounds of its corners when it is turned).
  Box ScreenBox() const;
  // Whether a screen point lies inside the (possibly turned) rectangle.
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in this rectangle's own units, relative to its pivot.
  Vec2 ScreenToLocal(Vec2 screen) const;

  // Layout: places this rectangle in its parent's (own units of the parent). Engine use.
  void PlaceIn(const Box& parentRect);
  // A root canvas's rectangle: the whole screen in its units, about its centre. Engine use.
  void PlaceAsRoot(Vec2 size);
  // The parent's rectangle as a RectTransform, or null at a canvas root.
  RectTransform* ParentRect() const;

 protected:
  void Awake() override;

 private:
  Vec2 size_{100.0f, 100.0f};
  Vec2 anchorReference_{0.0f, 0.0f};
  Vec2 writtenLocal_{0.0f, 0.0f};  // what layout last wrote to the transform
  bool placed_ = false;
};

}  // namespace kw
