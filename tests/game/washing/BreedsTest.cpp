// Every breed's washable copy: its coat shows through a mask of its own, its body is the touchable
// coat with the mask's coordinates, a touch on the flank cleans that spot, and it stands breathing
// in the tub and shakes itself once the bath is over.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextureLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Content.h"
#include "game/GameTypes.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/MaskCamera.h"

namespace kw::test {
namespace {

class BreedsTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { RegisterGameTypes(r); });
    Content::SetRoot(std::filesystem::path(KW_SOURCE_DIR) / "content");
    // Pictures are the platform's to read: any named brush is a plain white one here.
    TextureLibrary::SetLoader([](std::string_view) {
      return std::make_shared<Texture>(Image(8, 8, Rgba8{255, 255, 255, 255}));
    });
  }
  void TearDown() override {
    TextureLibrary::SetLoader(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(BreedsTest, EachWashableDogCanBeRubbedClean) {
  for (const char* breed : {"Beagle", "Corgi", "Husky", "Dalmatian", "Pug", "Poodle", "Shiba",
                            "Golden", "Dachshund", "Collie"}) {
    SCOPED_TRACE(breed);
    auto washable = Resources::Load(std::string("CleanAbleModles/") + breed);
    ASSERT_TRUE(washable);
    SceneObject& dog = Instantiate(*washable);
    auto* painter = dog.Get<MaskCamera>();
    auto* process = dog.Get<CleaningProcess>();
    ASSERT_TRUE(painter && process);
    ASSERT_TRUE(painter->objMask && painter->albedo);
    EXPECT_GT(process->completionMargin, 0.0f);
    EXPECT_EQ(process->_Step.size(), 4u);
    Run(1.1f);
    // The body is what a finger touches, with the mask's coordinates on every corner.
    EXPECT_EQ(dog.tag, "Cleanable");
    auto* collider = dog.Get<MeshCollider>();
    ASSERT_TRUE(collider && collider->Triangles());
    EXPECT_GT(collider->Triangles()->indices.size(), 1000u);
    EXPECT_EQ(collider->Triangles()->uvs.size(), collider->Triangles()->positions.size());
    painter->texturecord_0 = Vec2(0.5f, 0.5f);
    Run(2.0f / 60.0f);
    process->CalculateProgress();
    EXPECT_GT(process->FilledPixelCount, 0);
    auto* animator = dog.Get<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idleStand"));
    animator->Play("AfterClean");
    Run(0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("AfterClean"));
    Run(1.5f);  // the shake is done: it stands again
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idleStand"));
    Destroy(dog);
    Run(1.0f / 60.0f);
  }
}

}  // namespace
}  // namespace kw::test
