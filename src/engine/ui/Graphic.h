// Visible interface elements: the base that draws into the overlay and can take touches, and
// the image.
#pragma once

#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageQuads.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/Sprite.h"

namespace kw {

class RectTransform;

// What the drawing pass hands each element: where its quads go and the state around it.
struct UiDrawContext {
  std::vector<UiQuad>* out = nullptr;
  QuadStencil stencil;  // inside a mask: test against its mark
  int maskDepth = 0;    // how many masks enclose the element
  float alpha = 1.0f;   // the product of the enclosing groups' alphas
};

class Graphic : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Whether a touch on it stops here (an invisible graphic still blocks when this is set).
  bool raycastTarget = true;

  RectTransform* Rectangle() const;
  // The control's look on top of `color`: a press darkens it, a locked control greys out.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // The colour it draws with: its colour, tinted, faded by its groups.
  Vec4 DrawColour(const UiDrawContext& context) const;

  // Appends its quads; `placement` is its rectangle on screen.
  virtual void Draw(const QuadPlacement& placement, UiDrawContext& context) = 0;
  // What it asks of a layout group or size fitter, in layout units.
  virtual LayoutSizes Sizes() { return {}; }

 private:
  Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

class UiImage : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = kFillFromStart;  // see FillMethod
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // 0..1; values outside are drawn clamped
  bool preserveAspect = false;
  bool fillCenter = true;

  static void Describe(Type<UiImage>& type);

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();
  ImageLook Look() const;

  void Draw(const QuadPlacement& placement, UiDrawContext& context) override;
  LayoutSizes Sizes() override;

 private:
  // A round fill's picture, painted again only when what it shows changes.
  const Texture* RadialTexture();

  TexturePtr radial_;
  const Sprite* radialSprite_ = nullptr;
  int radialStep_ = -1;
  int radialOrigin_ = -1;
  bool radialClockwise_ = true;
};

}  // namespace kw
