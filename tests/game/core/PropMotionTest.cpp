// Checks the small moving props of the garden: the pond's water scrolls its texture.
#include <gtest/gtest.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/core/CoreFixture.h"
#include "game/core/PropMotion.h"

namespace kw {
namespace {

using test::CoreTest;

// The offset goes where the renderer reads it: the "_MainTex" texture transform, starting from
// the one the material came with.
TEST_F(CoreTest, WaterScrollsTheOffsetTheRendererReads) {
  SceneObject& water = S().Create("Water");
  auto material = std::make_shared<Material>(ShaderKind::Lit);
  material->SetTextureOffset("_MainTex", {0.5f, 0.25f});
  water.Add<MeshRenderer>().materials = {material};
  auto& flow = water.Add<animatedwater>();
  flow.speedX = 0.1f;
  flow.speedY = -0.2f;
  Run(1.0f);
  const Vec2 offset = water.Get<MeshRenderer>()->OwnMaterial()->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, 0.6f, 0.03f);
  EXPECT_NEAR(offset.y, 0.05f, 0.05f);
  EXPECT_EQ(water.Get<MeshRenderer>()->OwnMaterial()->GetTextureScale("_MainTex"), Vec2(1.0f));
}

}  // namespace
}  // namespace kw
