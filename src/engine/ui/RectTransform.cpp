// Anchored rectangles on scene objects.
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace kw {

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

void RectTransform::Awake() {
  // Made (or copied) standing where its anchored position puts it: from here on a move of the
  // transform, say of a copied icon sent flying before its first frame, moves the rectangle.
  writtenLocal_ = Vec2(Object().transform.localPosition);
  anchorReference_ = writtenLocal_ - anchoredPosition;
  placed_ = true;
}

Vec2 RectTransform::AnchoredPosition() {
  const Vec2 local(Object().transform.localPosition);
  if (placed_ && local != writtenLocal_) {
    // Something moved the object itself (a tween, a game script): that wins.
    anchoredPosition = local - anchorReference_;
    writtenLocal_ = local;
  }
  return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  AnchoredPosition();  // take in any move of the transform first
  anchoredPosition = position;
  if (placed_) {
    Vec3& local = Object().transform.localPosition;
    local.x = anchorReference_.x + position.x;
    local.y = anchorReference_.y + position.y;
    writtenLocal_ = Vec2(local);
  }
}

void RectTransform::SetSize(int axis, float size) {
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->size_[axis] : 0.0f;
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
  size_[axis] = size;
}

void RectTransform::Pin(Vec2 anchor, Vec2 atPosition, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  size_ = size;
  SetAnchoredPosition(atPosition);
}

void RectTransform::Stretch(Vec4 margins) {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  sizeDelta = Vec2(-(margins.x + margins.z), -(margins.y + margins.w));
  // The pivot sits its share of the way across the span between the margins.
  SetAnchoredPosition(Vec2(margins.x * (1.0f - pivot.x) - margins.z * pivot.x,
                           margins.y * (1.0f - pivot.y) - margins.w * pivot.y));
}

RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Object().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::PlaceIn(const Box& parentRect) {
  AnchoredPosition();  // keep any move made since the last layout
  Anchoring anchoring{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
  size_ = glm::max(SizeInParent(anchoring, parentRect.size), Vec2(0.0f));
  anchorReference_ = AnchorReference(anchoring, parentRect);
  Vec3& local = Object().transform.localPosition;
  local.x = anchorReference_.x + anchoredPosition.x;
  local.y = anchorReference_.y + anchoredPosition.y;
  writtenLocal_ = Vec2(local);
  placed_ = true;
}

void RectTransform::PlaceAsRoot(Vec2 size) {
  anchorMin = anchorMax = pivot = Vec2(0.5f);
  sizeDelta = size;
  size_ = size;
  anchoredPosition = Vec2(0.0f);
  anchorReference_ = writtenLocal_ = Vec2(Object().transform.localPosition);
  placed_ = true;
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
  const Mat4 world = Object().transform.WorldMatrix();
  const Box rect = LocalRect();
  const Vec2 corners[4] = {
      rect.min, {rect.min.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.min.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vec2(world * Vec4(corners[i], 0.0f, 1.0f));
}

Box RectTransform::ScreenBox() const {
  Vec2 corners[4];
  ScreenCorners(corners);
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& c : corners) low = glm::min(low, c), high = glm::max(high, c);
  return Box{low, high - low};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return Vec2(Object().transform.WorldToLocalMatrix() * Vec4(screen, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  return LocalRect().Contains(ScreenToLocal(screen));
}

}  // namespace kw
