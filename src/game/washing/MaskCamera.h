// The washable dog's mask painter: turns the latest touch on the coat into a stamp of the eraser
// brush in the mask, and clears the mask to dirty or clean when asked.
#pragma once

#include <optional>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Camera;
class CleaningProcess;
class WashingHandController;

class MaskCamera : public Component {
 public:
  MaterialPtr EraserMaterial;         // the stamp; a working copy is what paints
  std::optional<Vec2> texturecord_0;  // the pending touch: texture coordinate on the coat
  TexturePtr objMask;                 // the coat material's "_MainTex": the mask
  TexturePtr albedo;                  // the coat material's "_ColorTex"; its width scales stamps
  float BrushSize = 0.0f;             // copied from the cleaning process before each stamp
  Ref<CleaningProcess> m_CleaningProcess;
  Ref<Camera> maskCamera;
  std::optional<Vec2> holepos_0;   // the pending stamp, in texels of holeSize
  bool firstFrame = false;         // clear the mask to dirty after the next render
  bool Clean_All_Texture = false;  // clear the mask to clean after the next render
  float holeSize = 0.0f;
  MaterialPtr eraserMat;
  Ref<WashingHandController> washingHandController;

  static void Describe(Type<MaskCamera>& type);

  void Clean_All() { Clean_All_Texture = true; }
  void ResetMaskRenderer();
  // Takes the camera, mask, coat and cleaning process of this object afresh.
  void Bind();

 protected:
  void Awake() override { Bind(); }
  void Start() override;
  void Update() override;
  void LateUpdate() override { AfterMaskRender(); }

 private:
  // What the mask camera's after-render hook does: clears, then the pending stamp.
  void AfterMaskRender();
  void CutHole(Vec2 imageSize, Vec2 imageLocalPosition);
};

}  // namespace kw
