// A dog whose model came after it woke, as a stray waiting on the trail, still shows its dirt.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/dogs/DogBehaviour.h"

namespace kw::test {
namespace {

class StrayDirtTest : public CoreTest {};

TEST_F(StrayDirtTest, ACoatBuiltAfterTheDogWokeTakesTheMuddyTintAndLosesItWhenClean) {
  MakeHub();
  game->dirtCurv = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  SceneObject& stray = S().Create("Stray");
  stray.SetActive(false);
  DogBehaviour& dog = stray.Add<DogBehaviour>();
  stray.Show();
  dog.SetEnabled(false);
  // The model arrives later: the dog never started, so it holds no reference to it.
  auto& body = S().Create("Body", &stray).Add<SkinnedMeshRenderer>();
  body.materials = {std::make_shared<Material>(ShaderKind::Lit)};

  dog.UpdateTextureTransparance(1.0f);
  const Vec4 dirty = body.materials[0]->GetColor("_Color");
  EXPECT_LT(dirty.b, 0.8f);
  EXPECT_LT(dirty.b, dirty.r);  // brown, not grey

  dog.UpdateTextureTransparance(0.0f);
  EXPECT_EQ(body.materials[0]->GetColor("_Color"), Vec4(1.0f));
}

}  // namespace
}  // namespace kw::test
