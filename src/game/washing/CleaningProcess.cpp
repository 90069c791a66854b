// The washable dog's progress: the share of clean texels in its mask, measured against the
// silhouette, and the bath's steps that it drives.
#include "game/washing/CleaningProcess.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "game/core/CoinsManager.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"
#include "game/washing/BathGlow.h"
#include "game/washing/BrushSize.h"
#include "game/washing/MaskCamera.h"
#include "game/washing/TogglePanels.h"
#include "game/washing/WashItemController.h"
#include "game/washing/WashingHandController.h"

namespace kw {

namespace {

// A texel counts as clean from this alpha up.
constexpr float kCleanAlpha = 0.9f;
// After the last step the dog shows itself off this long before the view goes home.
constexpr float kLeaveSeconds = 2.5f;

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
  TotalPixelCount += PixelCount(Mask);
  isTotalPixelCounted = true;
}

int CleaningProcess::PixelCount(const TexturePtr& renderTexture) {
  if (!renderTexture) return 0;
  texture2D = renderTexture->Pixels();
  return renderTexture->Width() * renderTexture->Height();
}

void CleaningProcess::CalculateProgress() {
  SetBar(fillRatio);
  if (!isTotalPixelCounted || !Mask) return;
  FilledPixelCount = 0;
  texture2D = Mask->Pixels();
  // Only the alphas decide; the counting reads the bytes without making the colour array.
  count = 0;
  const auto threshold = static_cast<uint8_t>(std::ceil(kCleanAlpha * 255.0f));
  const Rgba8* texel = texture2D.Data();
  const size_t texels = static_cast<size_t>(texture2D.Width()) * texture2D.Height();
  for (size_t i = 0; i < texels; ++i) count += texel[i].a >= threshold ? 1 : 0;
  FilledPixelCount += count;
  if (fillRatio < 1.0f && TotalPixelCount > 0) {
    fillRatio = (static_cast<float>(FilledPixelCount) / static_cast<float>(TotalPixelCount)) *
                (100.0f / completionMargin);
  }
  fillpercent = RoundProgress(fillRatio * 100.0f);
  if (fillpercent >= 100.0f && !IsCleanedCompletely) {
    IsCleanedCompletely = true;
    if (m_MaskCamera) m_MaskCamera->Clean_All_Texture = true;
    if (isnewMaAdded) {
      isnewMaAdded = false;
      OnPetCleanComplete();
    }
  }
}

void CleaningProcess::StartCleaningProcessRoutine() {
  if (ProcessCalculationRoutine) StopRoutine(ProcessCalculationRoutine);
  ProcessCalculationRoutine = {};
  if (Object().Shown()) ProcessCalculationRoutine = StartRoutine(ProcessCalculation());
}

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

namespace {

// The tool in hand is put away at the end of each step.
void HideToolInHand(GameManager& hub) {
  if (!hub._WashingHandController) return;
  WashingHandController& hand = *hub._WashingHandController;
  const auto group = static_cast<size_t>(hand.washerType);
  if (group < hand.WashObject.size() && hand.WashObject[group].washer) {
    hand.WashObject[group].washer->Hide();
  }
}

void PlayOnAll(SceneObject& root, const std::string& state) {
  if (auto* animator = root.Get<Animator>()) animator->Play(state);
  for (SceneObject* child : root.Children()) PlayOnAll(*child, state);
}

}  // namespace

void CleaningProcess::OnPetCleanComplete() {
  GameManager* hub = GameManager::Instance();
  if (hub) HideToolInHand(*hub);
  Object().Add<GlowingMaterial_Setting>();
  const int k = currentStep;
  const int steps = static_cast<int>(_Step.size());
  if (k >= steps) {
    currentStep = 0;
    if (!hub) return;
    hub->SendEvent("T_Cleaning_CombFinished");
    DogBehaviour* dog = hub->SelectedDog.TryGet();
    if (dog) dog->ResetMaterial();
    HideToolInHand(*hub);
    if (dog) {
      if (QuestManager* quests = QuestManager::Instance()) {
        quests->UpdateQuestProgress("Cleaning Quest", 1, dog->DoguserName);
      }
      dog->CheckAnyDirtQuest();
    }
    if (UIManager* ui = UIManager::Instance(); ui && ui->CleaningAnimation) {
      ui->CleaningAnimation->AddFood();
    }
    if (hub->CurrentlyIncleaningDog) PlayOnAll(*hub->CurrentlyIncleaningDog, "AfterClean");
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OnCleaningComplete();
    CallLater(&CleaningProcess::onAnimationComplete, kLeaveSeconds);
    return;
  }
  if (hub) {
    const auto toggle = [&](int i, bool on) {
      if (i < 0 || i >= static_cast<int>(hub->_canvas.size()) || !hub->_canvas[i]) return;
      if (auto* t = hub->_canvas[i]->Object().Get<Toggle>()) t->SetIsOn(on);
    };
    toggle(k - 1, false);
    toggle(k, true);
    if (hub->CleaningMenues) {
      hub->CleaningMenues->ActivePanel(k);
      if (k < static_cast<int>(hub->_canvas.size())) hub->CleaningMenues->setLayer(hub->_canvas[k]);
    }
    if (hub->_washItemController) {
      if (hub->_washItemController->BuyBtn) hub->_washItemController->BuyBtn->Hide();
      if (hub->_washItemController->UsebTN) hub->_washItemController->UsebTN->Hide();
    }
  }
  const NextStep& next = _Step[k];
  if (next.Dirty && next._Dirty) next.Dirty->materials = {next._Dirty};
  if (next.clean && next._clean) next.clean->materials = {next._clean};
  if (hub) {
    static const char* const kFinished[] = {"T_Cleaning_SoapFinished", "T_Cleaning_ShowerFinished",
                                            "T_Cleaning_dryerFinished"};
    if (k >= 1 && k <= 3) hub->SendEvent(kFinished[k - 1]);
  }
  currentStep = k + 1;
  if (hub && hub->popUp) hub->popUp->Show();
  CallLater(&CleaningProcess::Restart, 1.0f);
}

void CleaningProcess::onAnimationComplete() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (hub->popUp) hub->popUp->Hide();
  if (hub->PeatPOpUp) hub->PeatPOpUp->Show();
  Ref<DogBehaviour> dog = hub->SelectedDog;
  hub->BackTo_TopDownViewWithAction([dog] {
    if (dog) dog->OnclickOnME();
  });
}

void CleaningProcess::Restart() {
  if (m_MaskCamera) {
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
      .Method("Restart", &CleaningProcess::Restart)
      .Method("onAnimationComplete", &CleaningProcess::onAnimationComplete);
}

void BrushSize::OnEnable() {
  if (auto* process = FindFirst<CleaningProcess>()) {
    process->BrushSize_Generic = defaultBrushSize * defaultBrushSizeMultiplayer;
  }
}

}  // namespace kw
