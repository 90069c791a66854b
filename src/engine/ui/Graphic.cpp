// Graphics and images.
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace kw {

// Draws images and reports their layout sizes. Draw gathers the component's fields into an
// ImageLook, swaps in the colour faded by the groups and hands both placement and look to
// AppendImageQuads. A round fill first goes through RadialTexture, which keeps its painted picture
// between frames together with the values it was painted for.
RectTransform* Graphic::Rectangle() const { return Get<RectTransform>(); }

Vec4 Graphic::DrawColour(const UiDrawContext& context) const {
  // Colours multiply channel by channel, so a colour alpha of 0.5 with an opaque tint inside
  // groups at 0.5 draws at 0.25.
  Vec4 colour = color.ToVec4() * tint_.ToVec4();
  colour.a *= context.alpha;
  return colour;
}

void UiImage::Describe(Type<UiImage>& type) {
  type.Field("color", &UiImage::color)
      .Field("raycastTarget", &UiImage::raycastTarget)
      .Field("sprite", &UiImage::sprite)
      .Field("type", &UiImage::type)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillOrigin", &UiImage::fillOrigin)
      .Field("fillClockwise", &UiImage::fillClockwise)
      .Field("fillAmount", &UiImage::fillAmount)
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("fillCenter", &UiImage::fillCenter)
      .Method("SetNativeSize", &UiImage::SetNativeSize);
}

void UiImage::SetNativeSize() {
  RectTransform* rect = Rectangle();
  if (!rect || !sprite) return;
  const Vec2 native = sprite->NativeSize();
  rect->SetSize(0, native.x);
  rect->SetSize(1, native.y);
}

ImageLook UiImage::Look() const {
  ImageLook look;
  look.sprite = sprite.get();
  look.colour = color.ToVec4() * Tint().ToVec4();
  look.type = type;
  look.preserveAspect = preserveAspect;
  look.fillCenter = fillCenter;
  look.fillMethod = fillMethod;
  look.fillOrigin = fillOrigin;
  look.fillClockwise = fillClockwise;
  look.fillAmount = fillAmount;
  return look;
}

const Texture* UiImage::RadialTexture() {
  // 1/512 of a turn is finer than any meter shows, and keeps a moving meter from repainting
  // more than it must.
  constexpr int kSteps = 512;
  // Rounding to whole steps makes nearby amounts share a picture: 0.3 gives 153.6, so step 154,
  // painted as about 0.3008.
  const int step = static_cast<int>(std::lround(std::clamp(fillAmount, 0.0f, 1.0f) * kSteps));
  if (!radial_) radial_ = std::make_shared<Texture>(Image(), "radial-fill");
  // radialStep_ starts at -1, which no step from 0 to 512 equals, so the first call paints
  // whatever the other fields hold.
  if (step != radialStep_ || sprite.get() != radialSprite_ || fillOrigin != radialOrigin_ ||
      fillClockwise != radialClockwise_) {
    Image painted = std::move(radial_->Pixels());
    PaintRadialFill(sprite.get(), static_cast<float>(step) / kSteps, fillOrigin, fillClockwise,
                    painted);
    radial_->SetPixels(std::move(painted));
    radial_->sampler.mipmaps = false;
    radial_->sampler.wrapU = radial_->sampler.wrapV = TextureWrap::Clamp;
    radialStep_ = step;
    radialSprite_ = sprite.get();
    radialOrigin_ = fillOrigin;
    radialClockwise_ = fillClockwise;
  }
  // Ownership stays with radial_; the caller gets a plain pointer that must not outlive it.
  return radial_.get();
}

void UiImage::Draw(const QuadPlacement& placement, UiDrawContext& context) {
  ImageLook look = Look();
  // Look has no draw context, so its colour lacks the groups' alpha; without this line an image
  // would ignore a fading group.
  look.colour = DrawColour(context);
  if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
    look.radialTexture = RadialTexture();
  }
  AppendImageQuads(placement, look, context.stencil, *context.out);
}

LayoutSizes UiImage::Sizes() {
  LayoutSizes sizes;
  if (!sprite) return sizes;
  if (type == ImageType::Sliced) {
    // A sliced image can shrink until only its borders are left: borders of 10 and 10 texels at 2
    // pixels per unit ask for 10 units.
    sizes.min = Vec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w) /
                sprite->pixelsPerUnit;
    sizes.preferred = sizes.min;
  } else {
    sizes.preferred = sprite->NativeSize();
  }
  return sizes;
}

}  // namespace kw
