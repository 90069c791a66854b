// Checks the animator on a model in a running engine: node objects, clips moving them, events
// calling components, blend shapes, copies and swapping the controller.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/RenderSystem.h"

namespace kw {
namespace {

// Counts the eating clip's event.
class EatListener : public Component {
 public:
  int done = 0;
  void ConsumptionDone() { ++done; }
  static void Describe(Type<EatListener>& type) {
    type.Method("ConsumptionDone", &EatListener::ConsumptionDone);
  }
};

AnimationChannel Channel(int node, ChannelPath path, KeyInterpolation interpolation,
                         std::vector<float> times, std::vector<float> values, int components) {
  AnimationChannel c;
  c.node = node;
  c.path = path;
  c.interpolation = interpolation;
  c.times = std::move(times);
  c.values = std::move(values);
  c.components = components;
  return c;
}

// Body (a skinned triangle with an "Empty" shape) on Hips > Head > Mouth.
std::shared_ptr<ModelAsset> SmallDog() {
  auto m = std::make_shared<ModelAsset>();
  auto node = [](std::string name, int parent, std::vector<int> children, Vec3 at) {
    ModelNode n;
    n.name = std::move(name);
    n.parent = parent;
    n.children = std::move(children);
    n.translation = at;
    return n;
  };
  m->nodes = {node("Body", -1, {}, Vec3(0.0f)), node("Hips", -1, {2}, Vec3(0.0f)),
              node("Head", 1, {3}, {0, 0.5f, 0.3f}), node("Mouth", 2, {}, {0, 0, 0.2f})};
  m->nodes[0].mesh = 0;
  m->nodes[0].skin = 0;
  m->nodes[0].weights = {0.0f};
  m->roots = {0, 1};
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Body";
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  mesh->joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->morphTargets = {{"Empty", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}, {}}};
  mesh->submeshes = {{0, 3, 0}};
  m->meshes = {{mesh, {std::make_shared<Material>(ShaderKind::Lit, "Coat")}}};
  m->skins = {
      {"Skin", {1, 2}, {Mat4(1.0f), glm::inverse(glm::translate(Mat4(1.0f), {0, 0.5f, 0.3f}))}, 1}};
  AnimationClip walk{"Walk",
                     1.0f,
                     {Channel(1, ChannelPath::Translation, KeyInterpolation::Linear, {0, 1},
                              {0, 0, 0, 0, 0, 1}, 3)}};
  AnimationClip eat{
      "Eat",
      1.0f,
      {Channel(0, ChannelPath::Weights, KeyInterpolation::Step, {0, 0.5f}, {0.0f, 1.0f}, 1)}};
  m->clips = {walk, eat};
  return m;
}

constexpr const char* kDogController = R"(
parameters: {Hungry: trigger}
default: Walk
states:
  Walk: {}
  Eat: {events: [{time: 0.25, method: ConsumptionDone}]}
transitions:
  - {from: Walk, to: Eat, when: Hungry, duration: 0.5}
)";

class AnimatorTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { r.Add<EatListener>("EatListener"); });
    ModelLibrary::Put("test/Dog", SmallDog());
    ControllerLibrary::Put(ParseAnimatorController(kDogController, "test/Dog", "Dog.yaml"));
    ControllerLibrary::Put(
        ParseAnimatorController("default: Lie\nstates: {Lie: {clip: Eat}}", "test/Lie", "L.yaml"));
    ControllerLibrary::Put(
        ParseAnimatorController("states: {Walk: {}}", "test/WalkOnly", "W.yaml"));
  }

  SceneObject& MakeDog(const std::string& name) {
    // As content makes it: components filled in while hidden, then shown.
    SceneObject& dog = S().Create(name);
    dog.Hide();
    Add<ModelRenderer>(dog, "ModelRenderer").model = ModelLibrary::Get("test/Dog");
    Add<Animator>(dog, "Animator").controller = ControllerLibrary::Get("test/Dog");
    Add<EatListener>(dog, "EatListener");
    dog.Show();
    return dog;
  }

  template <class T>
  T& Add(SceneObject& o, std::string_view name) {
    const TypeInfo* type = engine->Types().Find(name);
    return *static_cast<T*>(type->cast(&o.Add(*type)));
  }

  SceneObject& Node(SceneObject& dog, const char* name) {
    SceneObject* n = dog.GetInChildren<ModelRenderer>()->FindNode(name);
    EXPECT_NE(n, nullptr) << name;
    return *n;
  }
};

TEST_F(AnimatorTest, ModelNodesBecomeObjectsThatClipsMove) {
  SceneObject& dog = MakeDog("Rex");
  SceneObject& mouth = Node(dog, "Mouth");
  EXPECT_EQ(mouth.Parent()->name, "Head");
  EXPECT_EQ(Node(dog, "Hips").Parent(), &dog);
  auto* body = Node(dog, "Body").Get<SkinnedMeshRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bones.size(), 2u);

  // A prop held in the mouth rides along with the walk.
  SceneObject& ball = S().Create("Ball", &mouth);
  ball.transform.localPosition = Vec3(0.0f);
  Frames(30);  // half a second
  EXPECT_NEAR(Node(dog, "Hips").transform.localPosition.z, 0.5f, 0.02f);
  EXPECT_NEAR(ball.transform.Position().z, 0.5f + 0.3f + 0.2f, 0.02f);
  EXPECT_NEAR(dog.Get<Animator>()->GetCurrentStateInfo().normalizedTime, 0.5f, 0.02f);

  // The skin follows: the hips' palette entry carries the bind pose to where the hips are now,
  // also after the whole dog is moved.
  dog.transform.SetPosition({3, 0, 0});
  FrameData frame;
  RenderSystem::Of(*engine).BuildFrame(frame);
  ASSERT_EQ(frame.items.size(), 1u);
  Vec3 hips = Vec3(frame.items[0].jointPalette[0] * Vec4(0, 0, 0, 1));
  EXPECT_NEAR(glm::length(hips - Node(dog, "Hips").transform.Position()), 0.0f, 1e-4f);
  EXPECT_NEAR(hips.x, 3.0f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerFadesIntoEatingWhoseEventCallsTheDogOncePerLoop) {
  SceneObject& dog = MakeDog("Rex");
  auto* animator = dog.Get<Animator>();
  animator->SetTrigger("Hungry");
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  Run(0.5f);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Eat"));
  EXPECT_EQ(dog.Get<EatListener>()->done, 1);  // at 0.25 s into Eat, during the fade
  Run(2.0f);
  EXPECT_EQ(dog.Get<EatListener>()->done, 3);
  // Half speed: one more pass takes two seconds.
  animator->speed = 0.5f;
  Run(1.9f);
  EXPECT_EQ(dog.Get<EatListener>()->done, 4);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, BlendShapesFromClipsAndFromCode) {
  SceneObject& dog = MakeDog("Rex");
  auto* body = Node(dog, "Body").Get<SkinnedMeshRenderer>();
  auto* animator = dog.Get<Animator>();
  // No clip of this controller touches the shape: what code sets stays. (With one that does,
  // every state writes it, the rest value where its clip has none.)
  animator->SetController(ControllerLibrary::Get("test/WalkOnly"));
  body->SetBlendShapeWeight("Empty", 40.0f);
  Frames(3);
  EXPECT_EQ(body->GetBlendShapeWeight(0), 40.0f);
  body->SetBlendShapeWeight(0, 250.0f);
  EXPECT_EQ(body->GetBlendShapeWeight(0), 100.0f);
  body->SetBlendShapeWeight(5, 10.0f);  // no such shape: ignored
  animator->SetController(ControllerLibrary::Get("test/Dog"));

  animator->Play("Eat", 0, 0.6f);  // past the step to 1
  Frames(1);
  EXPECT_EQ(body->GetBlendShapeWeight(0), 100.0f);
  animator->Play("Eat", 0, 0.0f);
  Frames(1);
  EXPECT_EQ(body->GetBlendShapeWeight(0), 0.0f);

  // What the renderer gets: one skinned item with 0..1 weights and a palette per bone.
  FrameData frame;
  RenderSystem::Of(*engine).BuildFrame(frame);
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].jointPalette.size(), 2u);
  ASSERT_EQ(frame.items[0].morphWeights.size(), 1u);
  EXPECT_EQ(frame.items[0].morphWeights[0], 0.0f);
  // The head bone in its bind pose: its palette entry leaves vertices where they are.
  Vec4 p = frame.items[0].jointPalette[1] * Vec4(0, 1, 0, 1);
  EXPECT_NEAR(glm::length(Vec3(p) - Vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, CopiesAnimateOnTheirOwnAndSwappedControllersStartAfresh) {
  SceneObject& rex = MakeDog("Rex");
  Frames(6);
  SceneObject& copy = Instantiate(rex);
  EXPECT_EQ(copy.Get<ModelRenderer>()->NodeCount(), 4);
  EXPECT_NE(Node(copy, "Hips").Parent(), &rex) << "the copy's nodes are its own";
  EXPECT_EQ(copy.Children().size(), rex.Children().size()) << "no second set of nodes";
  copy.Get<Animator>()->Play("Walk", 0, 0.0f);
  rex.Get<Animator>()->SetController(ControllerLibrary::Get("test/Lie"));
  EXPECT_TRUE(rex.Get<Animator>()->GetCurrentStateInfo().IsName("Lie"));
  Run(0.25f);
  EXPECT_NEAR(Node(copy, "Hips").transform.localPosition.z, 0.25f, 0.02f);
  float rexHips = Node(rex, "Hips").transform.localPosition.z;
  Run(0.25f);
  EXPECT_EQ(Node(rex, "Hips").transform.localPosition.z, rexHips) << "Lie does not walk";
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, AnimatorKeepsItsStateUntilItsModelArrives) {
  SceneObject& dog = S().Create("Late");
  auto& animator = Add<Animator>(dog, "Animator");
  Add<EatListener>(dog, "EatListener");
  animator.controller = ControllerLibrary::Get("test/Dog");
  animator.Play("Eat");
  Run(0.5f);  // no model: a state lasts a second
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Eat"));
  EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 0.02f);
  // The model comes in a child; the clip's length counts from then on.
  SceneObject& body = S().Create("Body", &dog);
  body.Hide();
  Add<ModelRenderer>(body, "ModelRenderer").model = ModelLibrary::Get("test/Dog");
  body.Show();
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Eat")) << "not started over";
  animator.Play("Eat", 0, 0.6f);
  Frames(1);
  EXPECT_EQ(Node(body, "Body").Get<SkinnedMeshRenderer>()->GetBlendShapeWeight(0), 100.0f);
}

}  // namespace
}  // namespace kw
