// Masks: a mask's graphic marks the stencil so its children show only inside it; a cut-out
// image shows only outside, which is how a tutorial's dark veil leaves a hole around a button.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/ui/Graphic.h"

namespace kw {

// Stencil comparisons as materials name them.
constexpr float kStencilCompEqual = 3.0f;
constexpr float kStencilCompNotEqual = 6.0f;
constexpr float kStencilOpKeep = 0.0f;
constexpr float kStencilOpZero = 1.0f;

class Mask : public Component {
 public:
  // Whether the mask's own graphic is drawn, or only marks where its children may show.
  bool showMaskGraphic = true;

  static void Describe(Type<Mask>& type);
};

// An image that draws only where no mask has marked the stencil.
class CutOutMaskUI : public UiImage {
 public:
  static void Describe(Type<CutOutMaskUI>& type);

  // The material it renders with: a copy of the usual one with the cut-out stencil settings,
  // made again only when the usual material changes.
  const Material& RenderMaterial();
  // The usual material (the interface's default when null).
  MaterialPtr material;

 private:
  MaterialPtr usedBase_;
  MaterialPtr cutOut_;
  bool made_ = false;
};

}  // namespace kw
