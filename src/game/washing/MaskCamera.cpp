// The washable dog's mask painter. The mask lives in main memory: stamps are painted into it on
// the processor, so painting and measuring agree texel for texel in tests and on screen.
#include "game/washing/MaskCamera.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Scene.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/WashingHandController.h"

namespace kw {

namespace {

// The stamp's quad is 256 units of the texel scale wide, centred on the touch.
constexpr float kStampUnits = 256.0f;

// The coat's renderer: the model's skinned body if it has one, else any mesh renderer.
MeshRenderer* CoatRenderer(SceneObject& root) {
  if (auto* skinned = root.GetInChildren<SkinnedMeshRenderer>(true)) return skinned;
  return root.GetInChildren<MeshRenderer>(true);
}

void Fill(Texture& texture, Rgba8 colour) {
  texture.Pixels().Fill(colour);
  texture.MarkChanged();
}

}  // namespace

void MaskCamera::Bind() {
  if (maskCamera) maskCamera->targetTexture = nullptr;
  maskCamera = {};
  objMask = nullptr;
  albedo = nullptr;
  m_CleaningProcess = {};
  if (auto* camera = Object().Get<Camera>()) maskCamera = *camera;
  if (MeshRenderer* renderer = CoatRenderer(Object())) {
    if (Material* coat = renderer->SharedMaterial(0)) {
      objMask = coat->GetTexture("_MainTex");
      albedo = coat->GetTexture("_ColorTex");
    }
  }
  if (maskCamera && !maskCamera->targetTexture && objMask) maskCamera->targetTexture = objMask;
  if (auto* process = Object().Get<CleaningProcess>()) {
    m_CleaningProcess = *process;
    BrushSize = process->BrushSize_Generic;
  }
  eraserMat = EraserMaterial ? std::make_shared<Material>(*EraserMaterial) : nullptr;
}

void MaskCamera::ResetMaskRenderer() {
  Bind();
  firstFrame = true;
}

void MaskCamera::Start() {
  firstFrame = true;
  if (auto* hand = FindFirst<WashingHandController>()) washingHandController = *hand;
}

void MaskCamera::Update() {
  if (!m_CleaningProcess) return;
  const WasherType wanted = m_CleaningProcess->ReturnWasherType();
  // A touch made with the wrong tool waits for the right one.
  if (wanted != WasherType::none && washingHandController &&
      washingHandController->washerType != wanted) {
    return;
  }
  BrushSize = m_CleaningProcess->BrushSize_Generic;
  holepos_0.reset();
  if (texturecord_0) {
    if (albedo) holeSize = BrushSize * static_cast<float>(albedo->Width());
    holepos_0 = *texturecord_0 * holeSize;
    texturecord_0.reset();
  }
}

void MaskCamera::AfterMaskRender() {
  if (!objMask || objMask->IsGpuOnly()) return;
  if (firstFrame) {
    firstFrame = false;
    Fill(*objMask, Rgba8{0, 0, 0, 0});
  }
  if (Clean_All_Texture) {
    Clean_All_Texture = false;
    Fill(*objMask, Rgba8{255, 255, 255, 255});
  }
  if (holepos_0) {
    CutHole(Vec2(holeSize), *holepos_0);
    holepos_0.reset();
  }
}

void MaskCamera::CutHole(Vec2 imageSize, Vec2 imageLocalPosition) {
  if (imageSize.x <= 0.0f || imageSize.y <= 0.0f || !eraserMat) return;
  const Rect rect{(imageLocalPosition.x - kStampUnits / 2) / imageSize.x,
                  (imageLocalPosition.y - kStampUnits / 2) / imageSize.y, kStampUnits / imageSize.x,
                  kStampUnits / imageSize.y};
  PaintQuad(objMask->Pixels(), rect, *eraserMat);
  objMask->MarkChanged();
}

void MaskCamera::Describe(Type<MaskCamera>& type) {
  type.Field("EraserMaterial", &MaskCamera::EraserMaterial)
      .Field("BrushSize", &MaskCamera::BrushSize)
      .Field("m_CleaningProcess", &MaskCamera::m_CleaningProcess)
      .Field("maskCamera", &MaskCamera::maskCamera)
      .Field("firstFrame", &MaskCamera::firstFrame)
      .Field("Clean_All_Texture", &MaskCamera::Clean_All_Texture)
      .Field("holeSize", &MaskCamera::holeSize)
      .Field("washingHandController", &MaskCamera::washingHandController)
      .Method("Clean_All", &MaskCamera::Clean_All)
      .Method("ResetMaskRenderer", &MaskCamera::ResetMaskRenderer)
      .Order(2);
}

}  // namespace kw
