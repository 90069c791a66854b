// The washable dog's progress: the share of clean texels in its mask, measured against the
// silhouette, and the bath's steps that it drives.
#include "game/washing/CleaningProcess.h"

#include <cmath>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/core/UIManager.h"
#include "game/washing/BrushSize.h"
#include "game/washing/MaskCamera.h"

namespace kw {

namespace {

// A texel counts as clean from this alpha up.
constexpr float kCleanAlpha = 0.9f;

void SetBar(float fill) {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->CleaningBarFiller) ui->CleaningBarFiller->fillAmount = fill;
}

}  // namespace

float CleaningProcess::RoundProgress(float percent) {
  if (percent >= 100.0f) return percent;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return std::nearbyint(percent * 10.0f) * 0.1f;
}

void CleaningProcess::OnEnable() { SetBar(fillRatio); }

void CleaningProcess::Start() {
  // The mask has to be found first, since CountTotalPixels takes its size from it one second
  // later.
  SetMask();
  if (!IsCleanedCompletely) StartRoutine(CountTotalPixels());
}

void CleaningProcess::SetMask() {
  if (!m_MaskCamera) {
    if (auto* painter = Object().Get<MaskCamera>()) m_MaskCamera = *painter;
  }
  if (m_MaskCamera && !Mask) Mask = m_MaskCamera->objMask;
  if (Mask && texture2D.Empty()) texture2D = Image(Mask->Width(), Mask->Height());
}

Routine CleaningProcess::CountTotalPixels() {
  isTotalPixelCounted = false;
  co_await Seconds(1.0f);
  // Until this has run, CalculateProgress only refreshes the bar and measures nothing.
  TotalPixelCount += PixelCount(Mask);
  isTotalPixelCounted = true;
}

// Returns the full texel count, width times height, whatever the alphas are. As a side effect it
// loads the mask into texture2D; a null texture gives 0 and leaves the image alone.
int CleaningProcess::PixelCount(const TexturePtr& renderTexture) {
  if (!renderTexture) return 0;
  texture2D = renderTexture->Pixels();
  return renderTexture->Width() * renderTexture->Height();
}

void CleaningProcess::CalculateProgress() {
  // Shows the ratio from the previous measurement, so the bar trails the mask by one call.
  SetBar(fillRatio);
  if (!isTotalPixelCounted || !Mask) return;
  FilledPixelCount = 0;
  texture2D = Mask->Pixels();
  // Only the alphas decide; the counting reads the bytes without making the colour array.
  count = 0;
  // 0.9 of 255 is 229.5, rounded up to 230: a texel with alpha 230 is clean, one with 229 is not.
  const auto threshold = static_cast<uint8_t>(std::ceil(kCleanAlpha * 255.0f));
  const Rgba8* texel = texture2D.Data();
  const size_t texels = static_cast<size_t>(texture2D.Width()) * texture2D.Height();
  for (size_t i = 0; i < texels; ++i) count += texel[i].a >= threshold ? 1 : 0;
  FilledPixelCount += count;
  // The margin is the percentage of texels that counts as finished. With 90, 4500 clean texels out
  // of 10000 give 0.45 * 100 / 90 = 0.5, and 9000 give a full bar. Once the ratio reaches 1 it is
  // held until Restart clears it.
  if (fillRatio < 1.0f && TotalPixelCount > 0) {
    fillRatio = (static_cast<float>(FilledPixelCount) / static_cast<float>(TotalPixelCount)) *
                (100.0f / completionMargin);
  }
  fillpercent = RoundProgress(fillRatio * 100.0f);
  // The rounded value decides, so a raw 99.96 becomes 100.0 and already ends the step.
  if (fillpercent >= 100.0f && !IsCleanedCompletely) {
    IsCleanedCompletely = true;
    if (m_MaskCamera) m_MaskCamera->Clean_All_Texture = true;
    // Cleared here and set again by Restart, so one cleaned mask moves the bath on only once.
    if (isnewMaAdded) {
      isnewMaAdded = false;
      OnPetCleanComplete();
    }
  }
}

void CleaningProcess::StartCleaningProcessRoutine() {
  // Any earlier loop is stopped first so that two never measure side by side; an object that is
  // not shown gets no new loop.
  if (ProcessCalculationRoutine) StopRoutine(ProcessCalculationRoutine);
  ProcessCalculationRoutine = {};
  if (Object().Shown()) ProcessCalculationRoutine = StartRoutine(ProcessCalculation());
}

// The loop ends for good once the mask is clean. Restart does not revive it, so
// StartCleaningProcessRoutine has to be called again for the next step.
Routine CleaningProcess::ProcessCalculation() {
  co_await Seconds(0.5f);
  while (!IsCleanedCompletely) {
    CalculateProgress();
    co_await Seconds(0.1f);
  }
}

WasherType CleaningProcess::ReturnWasherType() const {
  if (currentStep < 1 || currentStep > static_cast<int>(_Step.size())) return WasherType::none;
  return _Step[currentStep - 1].washer;
}

void CleaningProcess::OnPetCleanComplete() {
  const int steps = static_cast<int>(_Step.size());
  // After the last step currentStep becomes 0, for which ReturnWasherType answers none. No Restart
  // is scheduled, so IsCleanedCompletely stays true.
  if (currentStep >= steps) {
    currentStep = 0;
    return;
  }
  // currentStep is 1-based, so used as an index it already points at the following step: during
  // step 1, _Step[1] is the second one.
  const NextStep& next = _Step[currentStep];
  if (next.Dirty && next._Dirty) next.Dirty->materials = {next._Dirty};
  if (next.clean && next._clean) next.clean->materials = {next._clean};
  ++currentStep;
  // The delay leaves MaskCamera time to fill the finished mask before Restart binds it afresh.
  CallLater(&CleaningProcess::Restart, 1.0f);
}

void CleaningProcess::Restart() {
  if (m_MaskCamera) {
    // Bind comes first because the new step may have changed the coat's material, and with it the
    // mask texture that is read below. firstFrame then makes the painter clear that mask to alpha
    // 0. TotalPixelCount is kept, so the masks of all steps are expected to have the same size.
    m_MaskCamera->Bind();
    m_MaskCamera->firstFrame = true;
    Mask = m_MaskCamera->objMask;
  }
  fillpercent = 0.0f;
  fillRatio = 0.0f;
  FilledPixelCount = 0;
  IsCleanedCompletely = false;
  if (Mask) texture2D = Image(Mask->Width(), Mask->Height());
  if (UIManager* ui = UIManager::Instance(); ui && ui->CleaningBar) ui->CleaningBar->Hide();
  SetBar(0.0f);
  isnewMaAdded = true;
}

void NextStep::Describe(Type<NextStep>& type) {
  type.Field("Dirty", &NextStep::Dirty)
      .Field("_Dirty", &NextStep::_Dirty)
      .Field("clean", &NextStep::clean)
      .Field("_clean", &NextStep::_clean)
      .Field("washer", &NextStep::washer);
}

void CleaningProcess::Describe(Type<CleaningProcess>& type) {
  type.Field("BrushSize_Generic", &CleaningProcess::BrushSize_Generic)
      .Field("TotalPixelCount", &CleaningProcess::TotalPixelCount)
      .Field("FilledPixelCount", &CleaningProcess::FilledPixelCount)
      .Field("fillpercent", &CleaningProcess::fillpercent)
      .Field("fillRatio", &CleaningProcess::fillRatio)
      .Field("completionMargin", &CleaningProcess::completionMargin)
      .Field("m_MaskCamera", &CleaningProcess::m_MaskCamera)
      .Field("IsCleanedCompletely", &CleaningProcess::IsCleanedCompletely)
      .Field("isTotalPixelCounted", &CleaningProcess::isTotalPixelCounted)
      .Field("count", &CleaningProcess::count)
      .Field("isnewMaAdded", &CleaningProcess::isnewMaAdded)
      .Field("_Step", &CleaningProcess::_Step)
      .Field("currentStep", &CleaningProcess::currentStep)
      .Field("processName", &CleaningProcess::processName)
      .Field("soapBubbleSize", &CleaningProcess::soapBubbleSize)
      .Field("PercentageUpdateTime", &CleaningProcess::PercentageUpdateTime)
      .Field("OnComplete", &CleaningProcess::OnComplete)
      .Method("CalculateProgress", &CleaningProcess::CalculateProgress)
      .Method("StartCleaningProcessRoutine", &CleaningProcess::StartCleaningProcessRoutine)
      .Method("StopCleaningProcess", &CleaningProcess::StopCleaningProcess)
      .Method("Restart", &CleaningProcess::Restart);
}

void BrushSize::OnEnable() {
  if (auto* process = FindFirst<CleaningProcess>()) {
    // With the defaults this is 2 * 1 = 2. MaskCamera copies the value again in its Update, so a
    // change reaches later stamps without a new Bind.
    process->BrushSize_Generic = defaultBrushSize * defaultBrushSizeMultiplayer;
  }
}

}  // namespace kw
