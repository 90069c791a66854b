// The four edges of the bath's screen (top, bottom, left and right strips of the interface), for
// anything that must keep the hand clear of them; the first one made is the one all find.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectMath.h"

namespace kw {

class RectTransform;

class ScreenBoundController : public Component {
 public:
  static ScreenBoundController* Instance;

  Ref<RectTransform> TopRectTransform;
  Ref<RectTransform> BottomRectTransform;
  Ref<RectTransform> LeftRectTransform;
  Ref<RectTransform> RightRectTransform;

  static void Describe(Type<ScreenBoundController>& type);

  RectTransform* GetTopRectTransform() const { return TopRectTransform.TryGet(); }
  RectTransform* GetBottomRectTransform() const { return BottomRectTransform.TryGet(); }
  RectTransform* GetRightRectTransform() const { return RightRectTransform.TryGet(); }
  RectTransform* GetLeftRectTransform() const { return LeftRectTransform.TryGet(); }
  // Each edge's rectangle in its own space; an edge that is not set is an empty box.
  Box GetTopRect() const { return RectOf(TopRectTransform); }
  Box GetBottomRect() const { return RectOf(BottomRectTransform); }
  Box GetRightRect() const { return RectOf(RightRectTransform); }
  Box GetLeftRect() const { return RectOf(LeftRectTransform); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Box RectOf(const Ref<RectTransform>& edge);
};

}  // namespace kw
