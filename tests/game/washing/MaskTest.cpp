// The washable coat's mask: touches become stamps under the finger, the clean share is measured
// against the whole mask, and a step completes once, with the right tool only.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "game/GameTypes.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/MaskCamera.h"
#include "game/washing/WashingHandController.h"

namespace kw::test {
namespace {

constexpr int kMaskSize = 64;
// With the brush factor 2 a stamp is 128 texels of a 256-texel coat wide: half the mask.
constexpr int kCoatWidth = 256;

class MaskTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { RegisterGameTypes(r); });
    hand = &S().Create("Hand").Add<WashingHandController>();
    SceneObject& dog = S().Create("Washable");
    dog.SetActive(false);
    mask = std::make_shared<Texture>(Image(kMaskSize, kMaskSize, Rgba8{255, 255, 255, 255}));
    auto coat = std::make_shared<Material>(ShaderKind::Lit);
    coat->SetTexture("_MainTex", mask);
    coat->SetTexture("_ColorTex", std::make_shared<Texture>(Image(kCoatWidth, 8)));
    dog.Add<MeshRenderer>().materials = {coat};
    process = &dog.Add<CleaningProcess>();
    process->completionMargin = 90.0f;
    process->_Step.resize(2);
    process->_Step[0].washer = WasherType::soap;
    process->_Step[1].washer = WasherType::water;
    painter = &dog.Add<MaskCamera>();
    painter->EraserMaterial = std::make_shared<Material>(ShaderKind::Unlit);
    painter->EraserMaterial->SetFloat("_Blend", 1.0f);  // clean only ever grows
    dog.Show();
    Run(1.1f);  // the total is counted 1 s after the start
  }

  void Touch(Vec2 uv) {
    painter->texturecord_0 = uv;
    Run(1.0f / 60.0f);
    process->CalculateProgress();
  }

  int CleanTexels() const {
    int clean = 0;
    for (int y = 0; y < kMaskSize; ++y) {
      for (int x = 0; x < kMaskSize; ++x) clean += mask->Pixels().At(x, y).a >= 230 ? 1 : 0;
    }
    return clean;
  }

  WashingHandController* hand = nullptr;
  CleaningProcess* process = nullptr;
  MaskCamera* painter = nullptr;
  TexturePtr mask;
};

TEST_F(MaskTest, FreshStepIsDirtyAndAStampCleansUnderTheFinger) {
  EXPECT_EQ(CleanTexels(), 0);
  EXPECT_TRUE(process->isTotalPixelCounted);
  EXPECT_EQ(process->TotalPixelCount, kMaskSize * kMaskSize);
  process->CalculateProgress();
  EXPECT_EQ(process->fillpercent, 0.0f);

  Touch({0.5f, 0.5f});
  // A square half the mask wide, centred on the touch.
  EXPECT_EQ(CleanTexels(), (kMaskSize / 2) * (kMaskSize / 2));
  EXPECT_EQ(mask->Pixels().At(kMaskSize / 2, kMaskSize / 2).a, 255);
  EXPECT_EQ(mask->Pixels().At(2, 2).a, 0);
  EXPECT_EQ(process->FilledPixelCount, kMaskSize * kMaskSize / 4);
  EXPECT_NEAR(process->fillRatio, 0.25f / 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(process->fillpercent, 27.8f);

  // A stamp at the corner is clipped to the mask.
  Touch({0.0f, 0.0f});
  EXPECT_EQ(CleanTexels(), (kMaskSize / 2) * (kMaskSize / 2) + (kMaskSize / 4) * (kMaskSize / 4));
}

TEST_F(MaskTest, TheBarShowsThePreviousMeasurement) {
  Touch({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(process->fillRatio, 0.25f / 0.9f);
  // No interface in this scene: the bar is skipped and the measurement goes on.
  process->CalculateProgress();
  EXPECT_FLOAT_EQ(process->fillRatio, 0.25f / 0.9f);
}

TEST_F(MaskTest, ATouchWithTheWrongToolWaitsForTheRightOne) {
  hand->washerType = WasherType::dryer;
  Touch({0.5f, 0.5f});
  EXPECT_EQ(CleanTexels(), 0);
  EXPECT_TRUE(painter->texturecord_0.has_value());
  hand->washerType = WasherType::soap;
  Run(2.0f / 60.0f);
  EXPECT_EQ(CleanTexels(), (kMaskSize / 2) * (kMaskSize / 2));
}

TEST_F(MaskTest, AStepCompletesOnceAtItsMarginAndTheNextStartsDirty) {
  // Four stamps clean the whole mask; 90% of it is enough.
  for (Vec2 uv : {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f)}) Touch(uv);
  EXPECT_EQ(process->currentStep, 1);
  EXPECT_FALSE(process->IsCleanedCompletely);
  Touch({0.75f, 0.75f});
  EXPECT_TRUE(process->IsCleanedCompletely);
  EXPECT_GE(process->fillRatio, 1.0f);
  EXPECT_GE(process->fillpercent, 100.0f);
  EXPECT_EQ(process->currentStep, 2);
  EXPECT_EQ(process->ReturnWasherType(), WasherType::water);

  // Further measurements before the restart change nothing and report nothing again.
  process->CalculateProgress();
  EXPECT_EQ(process->currentStep, 2);

  Run(1.1f);
  EXPECT_FALSE(process->IsCleanedCompletely);
  EXPECT_EQ(process->fillRatio, 0.0f);
  EXPECT_EQ(CleanTexels(), 0);
  // The soap no longer cleans; the shower does.
  Touch({0.5f, 0.5f});
  EXPECT_EQ(CleanTexels(), 0);
  hand->washerType = WasherType::water;
  Run(2.0f / 60.0f);
  EXPECT_EQ(CleanTexels(), (kMaskSize / 2) * (kMaskSize / 2));
}

TEST(MaskRounding, OneDecimalWithHalvesToEven) {
  const struct {
    float raw, shown;
  } cases[] = {{99.95f, 100.0f}, {99.94f, 99.9f}, {12.25f, 12.2f},
               {12.75f, 12.8f},  {0.0f, 0.0f},    {150.0f, 150.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(CleaningProcess::RoundProgress(c.raw), c.shown) << c.raw;
  }
}

}  // namespace
}  // namespace kw::test
