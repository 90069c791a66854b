// How long a frame of animation, camera rigs and frame filling takes for a home full of dogs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLook.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/graphics/ModelRenderer.h"

namespace {

using namespace kw;

constexpr int kJoints = 40;  // about a dog's skeleton
constexpr int kKeys = 30;    // one second at 30 keys a second

// A chain of joints skinning one mesh, with a walk that turns every joint.
std::shared_ptr<ModelAsset> Skeleton() {
  auto m = std::make_shared<ModelAsset>();
  // Node 0 is the body that carries the mesh, so joint j sits at node index j and the loops over
  // joints count from 1.
  m->nodes.resize(kJoints + 1);
  m->nodes[0].name = "body";
  m->nodes[0].mesh = 0;
  m->nodes[0].skin = 0;
  // The body and joint 1 are both roots: the chain stands beside the skinned node, not under it,
  // which is why joint 1 gets no parent below.
  m->roots = {0, 1};
  ModelSkin skin;
  for (int j = 1; j <= kJoints; ++j) {
    m->nodes[j].name = "joint" + std::to_string(j);
    m->nodes[j].translation = Vec3(0, 0, 0.05f);
    if (j > 1) m->nodes[j].parent = j - 1;
    if (j < kJoints) m->nodes[j].children = {j + 1};
    skin.joints.push_back(j);
    // Inverse binds pair with joints by position, so the two lists must grow together.
    skin.inverseBinds.push_back(Mat4(1.0f));
  }
  m->skins = {skin};
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  mesh->submeshes = {{0, 3, 0}};
  m->meshes = {{mesh, {std::make_shared<Material>()}}};
  AnimationClip walk{"Walk", 1.0f, {}};
  for (int j = 1; j <= kJoints; ++j) {
    AnimationChannel c;
    c.node = j;
    c.path = ChannelPath::Rotation;
    c.components = 4;
    for (int k = 0; k < kKeys; ++k) {
      // Dividing by kKeys - 1 puts the first key at 0 and the last, 29 / 29, exactly at the clip's
      // length of 1.0.
      c.times.push_back(static_cast<float>(k) / (kKeys - 1));
      // Adding j shifts the phase, so neighbouring joints turn differently, each by at most 0.3
      // radians.
      Quat q = glm::angleAxis(0.3f * std::sin(k * 0.4f + j), Vec3(1, 0, 0));
      // Four floats a key in x, y, z, w order, to match components; 30 keys give 120 values.
      c.values.insert(c.values.end(), {q.x, q.y, q.z, q.w});
    }
    walk.channels.push_back(c);
  }
  // Idle is the same clip under another name, so both controller states find a clip and cost the
  // same to sample.
  m->clips = {walk, walk};
  m->clips[1].name = "Idle";
  return m;
}

void DogsFrame(benchmark::State& state) {
  const int dogs = static_cast<int>(state.range(0));
  EngineOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() / "kw-bench-data";
  options.content = std::filesystem::temp_directory_path() / "kw-bench-content";
  Engine engine(options);
  ModelLibrary::Put("bench/Dog", Skeleton());
  ControllerLibrary::Put(ParseAnimatorController(
      "parameters: {Rest: bool}\ndefault: Walk\nstates: {Walk: {}, Idle: {}}\n"
      "transitions: [{from: Walk, to: Idle, when: Rest}, {from: Idle, to: Walk, when: '!Rest'}]",
      "bench/Dog", "bench"));
  TypeRegistry& types = engine.Types();
  auto add = [&](SceneObject& o, std::string_view type) -> Component& {
    // The lookup is dereferenced at once, so the name must be a registered type; callers downcast
    // unchecked, so name and cast must agree.
    return o.Add(*types.Find(type));
  };
  Scene& scene = engine.GetScene();
  std::vector<Animator*> animators;
  for (int i = 0; i < dogs; ++i) {
    SceneObject& dog = scene.Create("Dog" + std::to_string(i));
    // The dog stays hidden until its model and controller are set, so it is not shown half built.
    dog.Hide();
    static_cast<ModelRenderer&>(add(dog, "ModelRenderer")).model = ModelLibrary::Get("bench/Dog");
    auto& animator = static_cast<Animator&>(add(dog, "Animator"));
    animator.controller = ControllerLibrary::Get("bench/Dog");
    animators.push_back(&animator);
    dog.Show();
  }
  SceneObject& camera = scene.Create("Main");
  add(camera, "Camera");
  add(camera, "CameraBrain");
  auto& look = static_cast<FreeLook&>(add(scene.Create("FreeLook"), "FreeLook"));
  look.follow = animators[0]->Object();
  int frame = 0;
  for (auto _ : state) {
    // Dogs change state now and then, so cross-fades are part of the cost.
    if (++frame % 30 == 0) animators[frame % dogs]->SetBool("Rest", frame % 60 == 0);
    engine.Frame(1.0f / 60.0f);
  }
  state.SetLabel(std::to_string(dogs) + " dogs of " + std::to_string(kJoints) + " joints");
}
BENCHMARK(DogsFrame)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
