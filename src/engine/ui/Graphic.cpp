// Graphics and images.
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace kw {

RectTransform* Graphic::Rectangle() const { return Get<RectTransform>(); }

Vec4 Graphic::DrawColour(const UiDrawContext& context) const {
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
  look.fillAmount = fillAmount;
  return look;
}

void UiImage::Draw(const QuadPlacement& placement, UiDrawContext& context) {
  ImageLook look = Look();
  look.colour = DrawColour(context);
  AppendImageQuads(placement, look, context.stencil, *context.out);
}

LayoutSizes UiImage::Sizes() {
  LayoutSizes sizes;
  if (!sprite) return sizes;
  if (type == ImageType::Sliced) {
    sizes.min = Vec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w) /
                sprite->pixelsPerUnit;
    sizes.preferred = sizes.min;
  } else {
    sizes.preferred = sprite->NativeSize();
  }
  return sizes;
}

}  // namespace kw
