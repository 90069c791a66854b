// Masks and cut-outs.
#include "engine/ui/Mask.h"

namespace kw {
namespace {

// Describes the two masking components and builds the cut-out's material, a cached copy of a base
// material with its stencil settings replaced.
const MaterialPtr& DefaultUiMaterial() {
  static const MaterialPtr material = std::make_shared<Material>(ShaderKind::Ui, "ui-default");
  return material;
}

}  // namespace

void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

void CutOutMaskUI::Describe(Type<CutOutMaskUI>& type) { type.Base<UiImage>(); }

const Material& CutOutMaskUI::RenderMaterial() {
  const MaterialPtr base = material ? material : DefaultUiMaterial();
  if (!made_ || base != usedBase_) {
    // Copying keeps the stencil settings off the base, which other images may share. Bases are
    // compared by pointer, so a different material object triggers a new copy.
    cutOut_ = std::make_shared<Material>(*base);
    cutOut_->SetFloat("_StencilComp", kStencilCompNotEqual);
    cutOut_->SetFloat("_StencilOp", kStencilOpZero);
    cutOut_->SetFloat("_StencilWriteMask", 255.0f);
    cutOut_->SetFloat("_StencilReadMask", 255.0f);
    usedBase_ = base;
    made_ = true;
  }
  return *cutOut_;
}

}  // namespace kw
