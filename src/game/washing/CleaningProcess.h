// The washable dog's progress: measures how much of the mask is clean and, step by step, runs the
// bath's sequence of tools to its end.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/washing/WasherType.h"

namespace kw {

class MaskCamera;
class MeshRenderer;

// One step of the bath: the tool that cleans in it and the looks the coat takes when it begins.
struct NextStep {
  Ref<MeshRenderer> Dirty;
  MaterialPtr _Dirty;
  Ref<MeshRenderer> clean;
  MaterialPtr _clean;
  WasherType washer = WasherType::soap;

  static void Describe(Type<NextStep>& type);
};

class CleaningProcess : public Component {
 public:
  float BrushSize_Generic = 2.0f;
  int TotalPixelCount = 0;
  int FilledPixelCount = 0;
  float fillpercent = 0.0f;
  float fillRatio = 0.0f;
  float completionMargin = 90.0f;
  Image texture2D;
  std::vector<Vec4> pixels;
  Ref<MaskCamera> m_MaskCamera;
  TexturePtr Mask;
  bool IsCleanedCompletely = false;
  bool isTotalPixelCounted = false;
  RoutineHandle ProcessCalculationRoutine;
  int count = 0;
  bool isnewMaAdded = true;
  std::vector<NextStep> _Step;
  int currentStep = 1;  // 1-based into _Step; past its end the bath is over
  std::string processName;
  float soapBubbleSize = 1.0f;
  float PercentageUpdateTime = 0.5f;
  Event OnComplete;

  static void Describe(Type<CleaningProcess>& type);

  void CalculateProgress();
  void StartCleaningProcessRoutine();
  void StopCleaningProcess() {}
  MaskCamera* GetMaskCamera() const { return m_MaskCamera.TryGet(); }
  float GetFillPercentage() const { return fillpercent; }
  float GetSoapBubbleSize() const { return soapBubbleSize; }
  // The tool the current step asks for, or none once the bath is over.
  WasherType ReturnWasherType() const;
  // A step's mask is clean enough: the bath moves on to the next step or ends.
  virtual void OnPetCleanComplete();
  // A fresh, dirty mask for the next step.
  void Restart();

  // A step's progress in percent, from its raw value: below 100 it keeps one decimal, halves
  // going to the even neighbour.
  static float RoundProgress(float percent);

 protected:
  void Awake() override { currentStep = 1; }
  void OnEnable() override;
  void Start() override;

 private:
  void SetMask();
  int PixelCount(const TexturePtr& renderTexture);
  Routine CountTotalPixels();
  Routine ProcessCalculation();
};

}  // namespace kw
