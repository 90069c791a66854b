// Checks that scene files can write the drawing, animation, camera and effect components, and
// that mistakes in materials point at what is wrong.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLook.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/TextureLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace kw {
namespace {

// Swaps in a picture loader that knows one name, so materials can be tested without picture files.
class DrawingContentTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    TextureLibrary::SetLoader([](std::string_view name) -> TexturePtr {
      // A null result means there is no such picture; the fx/none case below relies on it to get
      // its error.
      if (name != "fx/heart") return nullptr;
      return std::make_shared<Texture>(Image(4, 4, Rgba8{255, 0, 0, 255}), "fx/heart");
    });
  }
  void TearDown() override {
    // The loader is shared by the whole process, so it is cleared here to keep it from reaching
    // later tests.
    TextureLibrary::SetLoader(nullptr);
    EngineTest::TearDown();
  }
  // Returns the message of a failed load, or an empty string if the scene loaded, which then fails
  // the caller's searches.
  std::string LoadError(const std::string& yaml) {
    content.Write("scenes/bad.yaml", yaml);
    // Each case rewrites the same file, so content read for the previous one must be dropped
    // before loading again.
    Content::Forget();
    try {
      SceneManager::LoadNow("bad");
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(DrawingContentTest, SceneFilesWriteEffectsRigsAndMaterials) {
  content.Write("scenes/home.yaml", R"(
- name: Hearts
  ParticleSystem:
    playOnAwake: false
    materials: [{shader: Particle, _MainTex: fx/heart, _Color: "#ff88aa", _Additive: 1}]
    settings: {rate: 0, bursts: [{time: 0, count: 12}], lifetime: {min: 0.5, max: 1}, shape: 2}
- name: WalkCamera
  tag: MainCamera
  Camera: {fieldOfView: 50, cullingMask: 3}
  CameraBrain: {defaultBlend: {style: 0, seconds: 0}}
- name: Dog
- name: Sun
  rotation: [90, 0, 0]
  SceneLighting: {sunIntensity: 1.3, hazeColor: [1, 0.9, 0.8]}
- name: FreeLook
  FreeLook:
    follow: /Dog
    priority: 11
    orbits: [{height: 5, radius: 2}, {height: 3, radius: 4}, {height: 1, radius: 2}]
    rigs: [{}, {body: {zDamping: 3}}, {}]
)");
  SceneManager::LoadNow("home");
  auto* hearts = S().Find("/Hearts")->Get<ParticleSystem>();
  ASSERT_NE(hearts, nullptr);
  EXPECT_EQ(hearts->settings.bursts.at(0).count, 12);
  // The scene writes the shape as a number, and 2 has to arrive as Sphere.
  EXPECT_EQ(hearts->settings.shape, EmitterShape::Sphere);
  const Material* m = hearts->SharedMaterial(0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Kind(), ShaderKind::Particle);
  EXPECT_EQ(m->GetTexture("_MainTex")->Name(), "fx/heart");
  EXPECT_EQ(m->GetFloat("_Additive"), 1.0f);
  auto* look = S().Find("/FreeLook")->Get<FreeLook>();
  // List entries match rigs by position. The empty ones leave their rigs alone, so the second
  // entry reaches the middle rig.
  EXPECT_EQ(look->Rig(FreeLook::kMiddle).body.zDamping, 3.0f);
  EXPECT_EQ(look->orbits[FreeLook::kTop].height, 5.0f);
  Frames(1);
  auto* brain = S().Find("/WalkCamera")->Get<CameraBrain>();
  EXPECT_EQ(brain->ActiveVirtualCamera(), look);
  // With playOnAwake off and a rate of 0, particles can come only from the burst at time 0. The
  // shortest life is 0.5 s, so all 12 are still there after one frame.
  hearts->Play();
  Frames(1);
  EXPECT_EQ(hearts->ParticleCount(), 12);
  // The sun shines straight down from its object, as bright as the scene says.
  FrameData frame;
  RenderSystem::Of(*engine).BuildFrame(frame);
  // A turn of 90 degrees about x takes the object's forward from +z to straight down.
  EXPECT_NEAR(glm::length(frame.lighting.sunDirection - Vec3(0, -1, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(frame.lighting.sunIntensity, 1.3f);
  EXPECT_EQ(frame.lighting.hazeColor, Vec3(1, 0.9f, 0.8f));
  // A setting the scene leaves out keeps the default from Lighting.
  EXPECT_EQ(frame.lighting.skyTop, Lighting{}.skyTop);
}

TEST_F(DrawingContentTest, MaterialMistakesSayWhatIsWrong) {
  struct Case {
    const char* yaml;
    const char* message;
  };
  // Each case holds one mistake and the part of the message that must point to it: a misspelt
  // shader, a missing picture, a colour with too few numbers, a mesh without its model, and a path
  // in place of a model name.
  const Case kCases[] = {
      {"- name: A\n  MeshRenderer: {materials: [{shader: Partcle}]}\n",
       "no shader 'Partcle' (did you mean 'Particle'?)"},
      {"- name: A\n  MeshRenderer: {materials: [{shader: Lit, _MainTex: fx/none}]}\n",
       "no picture 'fx/none'"},
      {"- name: A\n  MeshRenderer: {materials: [{_Color: [1, 2]}]}\n", "_Color"},
      {"- name: A\n  MeshRenderer: {mesh: Body}\n", "is not written as model#name"},
      {"- name: A\n  ModelRenderer: {model: ../secret}\n", "'../secret' is not a model name"},
  };
  for (const Case& c : kCases) {
    std::string error = LoadError(c.yaml);
    EXPECT_NE(error.find(c.message), std::string::npos) << error << "\nwanted: " << c.message;
    // Knowing what is wrong is not enough; the message must also name the scene file.
    EXPECT_NE(error.find("bad.yaml:"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace kw
