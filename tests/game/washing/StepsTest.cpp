// The bath's steps: each clean mask moves the bath to the next tool on a fresh, dirty mask, with
// the glow over the dog; after the last the dog's cleaning quest advances and the bath ends.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/washing/BathGlow.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/MaskCamera.h"
#include "game/washing/WashingHandController.h"

namespace kw::test {
namespace {

class StepsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    SceneObject& handObject = S().Create("Hand");
    hand = &handObject.Add<WashingHandController>();
    for (const char* tool : {"Soap", "Shower", "Dryer", "Comb"}) {
      hand->WashObject.push_back({});
      hand->WashObject.back().washer = S().Create(tool, &handObject);
    }
    game->_WashingHandController = *hand;
    SceneObject& glow = S().Create("Glow");
    glow.Add<OutlineAnimation>().GlowMaterial = std::make_shared<Material>(ShaderKind::Transparent);
    game->_OutlineAnimation = *glow.Get<OutlineAnimation>();

    SceneObject& dog = S().Create("Washable");
    dog.SetActive(false);
    mask = std::make_shared<Texture>(Image(16, 16));
    auto coat = std::make_shared<Material>(ShaderKind::Lit);
    coat->SetTexture("_MainTex", mask);
    coat->SetTexture("_ColorTex", std::make_shared<Texture>(Image(256, 4)));
    body = &S().Create("Body", &dog).Add<SkinnedMeshRenderer>();
    body->materials = {coat};
    process = &dog.Add<CleaningProcess>();
    process->completionMargin = 90.0f;
    process->_Step.resize(4);
    for (int i = 0; i < 4; ++i) process->_Step[i].washer = static_cast<WasherType>(i);
    painter = &dog.Add<MaskCamera>();
    painter->EraserMaterial = std::make_shared<Material>(ShaderKind::Unlit);
    painter->EraserMaterial->SetFloat("_Blend", 1.0f);
    dog.Show();
    game->CurrentlyIncleaningDog = dog;
    Run(1.1f);
  }

  // Rubs the four quarters of the coat with the tool in hand.
  void RubAll() {
    for (Vec2 uv :
         {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f)}) {
      painter->texturecord_0 = uv;
      Run(1.0f / 60.0f);
      process->CalculateProgress();
    }
  }

  WashingHandController* hand = nullptr;
  CleaningProcess* process = nullptr;
  MaskCamera* painter = nullptr;
  SkinnedMeshRenderer* body = nullptr;
  TexturePtr mask;
};

TEST_F(StepsTest, EachStepGlowsPutsTheToolAwayAndStartsTheNextOnADirtyMask) {
  hand->WashObject[0].washer->Show();
  RubAll();
  EXPECT_EQ(process->currentStep, 2);
  EXPECT_FALSE(hand->WashObject[0].washer->ActiveSelf());
  // The glow lies over the coat for a moment.
  ASSERT_NE(process->Object().Get<GlowingMaterial_Setting>(), nullptr);
  Run(2.0f / 60.0f);
  EXPECT_EQ(body->materials.size(), 2u);
  Run(1.0f);
  EXPECT_EQ(process->Object().Get<GlowingMaterial_Setting>(), nullptr);
  EXPECT_EQ(body->materials.size(), 1u);
  EXPECT_FALSE(process->IsCleanedCompletely);
  EXPECT_EQ(mask->Pixels().At(8, 8).a, 0);
}

TEST_F(StepsTest, AFingerKeptOnTheCoatAcrossAStepChangeFinishesNothing) {
  RubAll();
  Run(1.1f);
  // Still the soap in hand: the shower's step takes none of it.
  RubAll();
  EXPECT_EQ(process->currentStep, 2);
  EXPECT_EQ(process->fillRatio, 0.0f);
}

TEST_F(StepsTest, TheLastStepEndsTheBath) {
  for (int step = 0; step < 4; ++step) {
    hand->washerType = static_cast<WasherType>(step);
    RubAll();
    Run(1.1f);
  }
  EXPECT_EQ(process->currentStep, 0);
  EXPECT_EQ(process->ReturnWasherType(), WasherType::none);
  EXPECT_TRUE(process->IsCallPending("onAnimationComplete"));
  Run(2.5f);
  EXPECT_FALSE(process->IsCallPending("onAnimationComplete"));
}

}  // namespace
}  // namespace kw::test
