// kw-model-shot: renders a glTF model (or a built-in toy) on a sunny lawn into a PNG, to look at
// art.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/graphics/ModelAsset.h"
#include "engine/graphics/Shapes.h"
#include "platform/ImageFiles.h"
#include "platform/Window.h"

namespace {

using namespace kw;

// Turns the command line into one picture: the arguments name a model or the demo, a Stage
// collects what to draw, and a hidden window renders it and saves the pixels. Models go in first,
// because FrameTheShot places the lawn and camera from the bounds they leave behind. The demo's
// extras come after that, as they need the frame's height and its main camera. Draw items hold
// plain pointers, so the Stage, the loaded models and the extras must all live until Render
// returns.
constexpr const char* kUsage =
    "usage: kw-model-shot MODEL.glb|demo OUT.png [CLIP] [SECONDS] [--size WxH] [--with "
    "MORE.glb]...\n"
    "  --with adds more models at their own places around the first, which the shot frames\n";

struct Options {
  std::string model, out, clip;
  std::vector<std::string> more;
  float time = 0.0f;
  int width = 1280, height = 720;
};

// Flags and their values are taken out first, so they may stand anywhere among the plain words.
// The two to four words that remain are read by position, which means SECONDS can only be given
// after a CLIP.
bool ParseArgs(int argc, char** argv, Options& o) {
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (!ParseWindowSize(argv[++i], o.width, o.height)) return false;
    } else if (a == "--with" && i + 1 < argc) {
      o.more.push_back(argv[++i]);
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() < 2 || plain.size() > 4) return false;
  o.model = plain[0];
  o.out = plain[1];
  if (plain.size() > 2) o.clip = plain[2];
  if (plain.size() > 3) o.time = std::strtof(plain[3].c_str(), nullptr);
  return true;
}

// Everything the picture holds, kept alive until it is drawn.
struct Stage {
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<MaterialPtr> materials;
  // AddModel adds one entry here and in weights for each node with a mesh, shared by that node's
  // submeshes. Growing the outer list moves the inner vectors but leaves their elements in place.
  std::vector<std::vector<Mat4>> palettes;
  std::vector<std::vector<float>> weights;
  FrameData frame;
  Bounds bounds{Vec3(1.0f), Vec3(-1.0f)};  // empty until something is added
};

// The stage keeps a reference of its own, so a caller may drop the returned one while draw items
// still point at the material.
MaterialPtr Paint(Stage& s, Vec3 colour, float gloss = 0.15f) {
  auto m = std::make_shared<Material>(ShaderKind::Lit);
  m->SetColor("_Color", Vec4(colour, 1.0f));
  m->SetFloat("_Glossiness", gloss);
  s.materials.push_back(m);
  return m;
}

// The item takes its plain pointer before the mesh is moved into the stage, since afterwards the
// argument is null. The material is not stored here, so something else must already own it, as
// Paint arranges.
void Add(Stage& s, std::shared_ptr<Mesh> mesh, const MaterialPtr& m, const Mat4& world) {
  DrawItem item;
  item.mesh = mesh.get();
  item.material = m.get();
  item.world = world;
  s.frame.items.push_back(item);
  s.meshes.push_back(std::move(mesh));
}

// A chunky toy pup from spheres and cylinders, facing the camera (-z).
void AddDemoDog(Stage& s) {
  const auto coat = Paint(s, {0.86f, 0.58f, 0.3f}), belly = Paint(s, {0.97f, 0.9f, 0.78f});
  const auto dark = Paint(s, {0.22f, 0.14f, 0.1f}, 0.6f),
             collar = Paint(s, {0.85f, 0.18f, 0.2f}, 0.4f);
  auto sphere = shapes::Sphere(1.0f, 32, 20);
  auto leg = shapes::Cylinder(0.09f, 0.35f, 16);
  // Scales first and moves second, so the offset itself is not scaled.
  auto T = [](Vec3 p, Vec3 scale) { return glm::scale(glm::translate(Mat4(1.0f), p), scale); };
  Add(s, sphere, coat, T({0, 0.55f, 0.1f}, {0.32f, 0.28f, 0.45f}));
  Add(s, sphere, belly, T({0, 0.5f, -0.12f}, {0.24f, 0.22f, 0.25f}));
  Add(s, sphere, coat, T({0, 0.92f, -0.32f}, {0.26f, 0.24f, 0.25f}));
  Add(s, sphere, belly, T({0, 0.84f, -0.53f}, {0.13f, 0.1f, 0.12f}));
  Add(s, sphere, dark, T({0, 0.9f, -0.64f}, {0.05f, 0.04f, 0.04f}));
  for (float side : {-1.0f, 1.0f}) {
    Add(s, sphere, dark, T({side * 0.1f, 1.0f, -0.53f}, {0.035f, 0.045f, 0.03f}));
    // Read from the right: the sphere is stretched, then tilted about its own centre, then moved
    // into place. Multiplying the angle by side mirrors the tilt.
    Add(s, sphere, coat,
        glm::rotate(T({side * 0.22f, 1.02f, -0.3f}, Vec3(1)), side * 0.5f, Vec3(0, 0, 1)) *
            glm::scale(Mat4(1.0f), {0.07f, 0.2f, 0.12f}));
    for (float z : {-0.15f, 0.35f}) Add(s, leg, coat, T({side * 0.16f, 0.0f, z}, Vec3(1)));
  }
  Add(s, shapes::Cylinder(0.2f, 0.06f, 24), collar, T({0, 0.72f, -0.3f}, {1.0f, 1.0f, 0.9f}));
  Add(s, sphere, coat,
      glm::rotate(T({0, 0.72f, 0.55f}, Vec3(1)), -0.7f, Vec3(1, 0, 0)) *
          glm::scale(Mat4(1.0f), {0.06f, 0.2f, 0.06f}));
  // Set by hand, which also stops a model added with --with from taking over the framing. The
  // leash reaches outside this box and does not widen it.
  s.bounds = {{-0.4f, 0.0f, -0.7f}, {0.4f, 1.25f, 0.7f}};
}

// The demo's extras: a leash line, soap bubbles and a card showing the pup from another camera,
// so every kind of drawing shows up in one picture.
struct DemoExtras {
  MaterialPtr leash = std::make_shared<Material>(ShaderKind::Line);
  MaterialPtr bubbles = std::make_shared<Material>(ShaderKind::Particle);
  TexturePtr card = Texture::GpuOnly(256, 256, "card");
  TexturePtr rounded;
};

// Opacity follows the distance to the rounded outline, with a soft edge one pixel wide. With size
// 128 and radius 24, the corner pixel has q = (23.5, 23.5), about 33.2 long, so its alpha clamps
// to 0. A pixel halfway along an edge has a length of 23.5 and gets 1.
Image RoundedCard(int size, float radius) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      const Vec2 q =
          glm::max(glm::abs(p - Vec2(size * 0.5f)) - Vec2(size * 0.5f - radius), Vec2(0.0f));
      const float alpha = glm::clamp(radius - glm::length(q) + 0.5f, 0.0f, 1.0f);
      image.At(x, y) = {255, 255, 255, static_cast<uint8_t>(alpha * 255.0f)};
    }
  }
  return image;
}

// Run this after FrameTheShot: the card's size comes from the frame's height, and the portrait
// camera is put in front of the main one already there.
void AddDemoExtras(Stage& s, DemoExtras& extras) {
  extras.leash->SetColor("_Color", Vec4(0.85f, 0.2f, 0.25f, 1.0f));
  LineStrip leash;
  // A straight line with a sine sag that is nothing at the ends and 0.35 in the middle. At i = 8
  // the point is (-0.6, 0.67, -0.5), where the line alone would be at y = 1.02.
  for (int i = 0; i <= 16; ++i) {
    const float t = i / 16.0f;
    leash.points.push_back(Vec3(0.0f, 0.72f, -0.3f) + t * Vec3(-1.2f, 0.6f, -0.4f) -
                           Vec3(0.0f, 0.35f * std::sin(t * 3.14159f), 0.0f));
  }
  leash.width = 0.025f;
  leash.material = extras.leash.get();
  s.frame.lines.push_back(leash);

  extras.bubbles->SetColor("_Color", Vec4(0.85f, 0.95f, 1.0f, 0.7f));
  ParticleBatch bubbles;
  // Each bubble turns 2.4 radians further round a circle of radius 0.5 and sits 0.03 higher, from
  // 0.9 up to 1.59.
  for (int i = 0; i < 24; ++i) {
    const float a = i * 2.4f;
    bubbles.particles.push_back({Vec3(std::cos(a) * 0.5f, 0.9f + 0.03f * i, std::sin(a) * 0.5f),
                                 0.05f + 0.004f * (i % 7), Vec4(1.0f), 0.0f});
  }
  bubbles.material = extras.bubbles.get();
  s.frame.particles.push_back(bubbles);

  // A card picture, as the dog cards have: a second camera renders into a texture first.
  CameraData portrait;
  portrait.view = glm::lookAtLH(Vec3(0.0f, 1.0f, -1.6f), Vec3(0.0f, 0.85f, -0.3f), Vec3(0, 1, 0));
  portrait.projection = glm::perspectiveLH_NO(glm::radians(40.0f), 1.0f, 0.1f, 20.0f);
  portrait.clear = ClearMode::Color;
  portrait.clearColor = Vec4(0.98f, 0.93f, 0.82f, 1.0f);
  portrait.target = extras.card;
  s.frame.cameras.insert(s.frame.cameras.begin(), portrait);

  extras.rounded = std::make_shared<Texture>(RoundedCard(128, 24.0f));
  // At a height of 720 the card is 216 wide with a margin of 36, so it spans 468 to 684 in y.
  const float size = s.frame.height * 0.3f, margin = s.frame.height * 0.05f;
  UiQuad shadow, card, picture;
  shadow.rect = {margin + 6.0f, s.frame.height - margin - size - 8.0f, size, size};
  shadow.texture = extras.rounded.get();
  shadow.color = Vec4(0.3f, 0.2f, 0.1f, 0.25f);
  card.rect = {margin, s.frame.height - margin - size, size, size};
  card.texture = extras.rounded.get();
  card.color = Vec4(1.0f, 0.97f, 0.9f, 1.0f);
  card.stencil = StencilOp::Write;  // the picture is clipped to the card's rounded corners
  // Copying the card gives the picture the same rectangle. The card must stay ahead of it in the
  // overlay, because it writes the stencil that the picture tests.
  picture = card;
  picture.texture = extras.card.get();
  picture.color = Vec4(1.0f);
  picture.stencil = StencilOp::TestEqual;
  s.frame.overlay = {shadow, card, picture};
}

// Without a clip name the model keeps its rest pose; an unknown name throws, listing the clips
// there are. The framing uses the rest bounds, so a different clip or time does not shift the
// camera. Materials stay owned by the model, which must therefore outlive the drawing.
void AddModel(Stage& s, const ModelAsset& model, const std::string& clipName, float time) {
  ModelPose pose = model.RestPose();
  if (!clipName.empty()) {
    const AnimationClip* clip = model.FindClip(clipName);
    if (!clip) {
      std::string names;
      for (const AnimationClip& c : model.clips) names += (names.empty() ? "" : ", ") + c.name;
      throw std::runtime_error(model.source + " has no clip '" + clipName +
                               "' (it has: " + (names.empty() ? "none" : names) + ")");
    }
    model.Apply(*clip, time, true, pose);
  }
  const std::vector<Mat4> world = model.WorldMatrices(pose);
  s.palettes.reserve(model.nodes.size());
  s.weights.reserve(model.nodes.size());
  for (size_t n = 0; n < model.nodes.size(); ++n) {
    const ModelNode& node = model.nodes[n];
    // A node without a mesh draws nothing, but its matrix was already worked out with the others
    // in world.
    if (node.mesh < 0) continue;
    const ModelMesh& mm = model.meshes[node.mesh];
    s.palettes.push_back(model.JointPalette(node.skin, world, Mat4(1.0f)));
    s.weights.push_back(pose.weights[n]);
    for (size_t sub = 0; sub < mm.mesh->submeshes.size(); ++sub) {
      DrawItem item;
      item.mesh = mm.mesh.get();
      item.submesh = static_cast<int>(sub);
      item.material = mm.materials[sub].get();
      item.world = world[n];
      item.jointPalette = s.palettes.back();
      item.morphWeights = s.weights.back();
      s.frame.items.push_back(item);
    }
    s.meshes.push_back(mm.mesh);
  }
  // The first model frames the shot; the others are its surroundings.
  if (s.bounds.max.x < s.bounds.min.x) s.bounds = model.RestBounds();
}

void FrameTheShot(Stage& s, int width, int height) {
  const Vec3 centre = s.bounds.Center();
  // The floor keeps the camera distance above zero for a model with no extent.
  const float radius = std::max(glm::length(s.bounds.Extents()), 0.05f);
  // A lawn under the model.
  auto lawn = Paint(s, {0.46f, 0.72f, 0.3f}, 0.05f);
  Add(s, shapes::Disc(radius * 12.0f, 64), lawn,
      glm::translate(Mat4(1.0f), Vec3(centre.x, s.bounds.min.y, centre.z)));
  s.frame.items.back().castShadows = false;

  CameraData cam;
  const float fov = glm::radians(35.0f);
  // This is where a sphere just touches the top and bottom of the view, plus 5 percent of room.
  // For radius 1 it gives 1 / sin(17.5°) * 1.05, about 3.49. The clip planes, shadows and haze
  // scale with it, so small and large models are framed alike.
  const float distance = radius / std::sin(fov * 0.5f) * 1.05f;
  const Vec3 eye = centre + glm::normalize(Vec3(0.55f, 0.38f, -1.0f)) * distance;
  cam.view = glm::lookAtLH(eye, centre, Vec3(0, 1, 0));
  cam.projection = glm::perspectiveLH_NO(fov, static_cast<float>(width) / height, distance * 0.05f,
                                         distance * 20.0f);
  s.frame.cameras.push_back(cam);
  s.frame.width = width;
  s.frame.height = height;
  s.frame.lighting.shadowDistance = distance * 1.6f;
  s.frame.lighting.hazeStart = distance * 2.0f;
  s.frame.lighting.hazeEnd = distance * 12.0f;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The last argument, 0, leaves a driver already chosen in the environment alone.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // pictures need no display
  try {
    Stage stage;
    ModelAsset model;
    // Sized up front so that no loaded model moves while draw items point at its materials.
    std::vector<ModelAsset> more(o.more.size());
    DemoExtras extras;
    if (o.model == "demo") {
      AddDemoDog(stage);
    } else {
      model = ModelAsset::Load(o.model);
      AddModel(stage, model, o.clip, o.time);
    }
    // The clip and time apply to the first model only; these stand in their rest pose.
    for (size_t i = 0; i < o.more.size(); ++i) {
      more[i] = ModelAsset::Load(o.more[i]);
      AddModel(stage, more[i], "", 0.0f);
    }
    FrameTheShot(stage, o.width, o.height);
    if (o.model == "demo") AddDemoExtras(stage, extras);
    WindowSetup wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.hidden = true;
    wo.resizable = false;
    wo.renderer.quality = RenderQuality::High;  // one picture: take the time to make it smooth
    Window window(wo);
    window.Renderer().Render(stage.frame);
    SavePng(window.Renderer().ReadPixels(), o.out);
    const RenderStats st = window.Renderer().Stats();
    std::printf("%s: %d draw calls, %lld triangles (%s)\n", o.out.c_str(), st.drawCalls,
                st.triangles, window.Renderer().Description().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kw-model-shot: %s\n", e.what());
    return 1;
  }
  return 0;
}
