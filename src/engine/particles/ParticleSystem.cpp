// A particle effect on an object, played and stopped on demand.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

namespace {

// Runs an emitter simulation for each effect on a scene object. Enabled effects are in the list
// below, UpdateAll steps them with their own settings and world matrix and then steps the trails,
// and Collect writes the live particles into a batch for the frame. The list holds plain pointers,
// so OnDisable and the destructor both take the effect off it. Play, Stop and Clear go through the
// object's children, while Emit acts on this effect alone.
std::vector<ParticleSystem*>& Effects() {
  static std::vector<ParticleSystem*> effects;
  return effects;
}

constexpr int kDotSize = 64;  // texels across the default particle

}  // namespace

ParticleSystem::~ParticleSystem() { std::erase(Effects(), this); }

// One shared state moves on with each call, so effects created one after another draw different
// sequences and copies of an effect do not move in step.
std::uint32_t ParticleSystem::NextSeed() {
  static std::uint32_t seed = 0x9e3779b9u;
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

MaterialPtr DefaultParticleMaterial() {
  // Built on the first call and shared by every effect without a material, so a change to it shows
  // on all of them.
  static MaterialPtr material = [] {
    Image dot(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
      for (int x = 0; x < kDotSize; ++x) {
        // Half a texel is added to sample texel centres, which keeps the dot symmetric: x = 0
        // gives about -0.984 and x = 63 gives 0.984.
        float dx = (x + 0.5f) / kDotSize * 2.0f - 1.0f, dy = (y + 0.5f) / kDotSize * 2.0f - 1.0f;
        float r = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        // A smoothstep falloff: halfway out, a = 0.5 gives an alpha of 127, and it flattens to 0
        // at the rim. Clear texels stay white, so filtering draws no dark edge.
        dot.At(x, y) = Rgba8{255, 255, 255, static_cast<uint8_t>(255.0f * a * a * (3 - 2 * a))};
      }
    }
    auto m = std::make_shared<Material>(ShaderKind::Particle, "DefaultParticle");
    m->SetTexture("_MainTex", std::make_shared<Texture>(std::move(dot), "DefaultParticle"));
    return m;
  }();
  return material;
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Drawable>()
      .Field("settings", &ParticleSystem::settings)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Effects().push_back(this);
  // Starts this effect alone, as those below check their own flag when they are enabled.
  if (playOnAwake) simulation_.Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  std::erase(Effects(), this);
  // Clears as well, so an effect shown again does not carry on with old particles.
  simulation_.Stop(true);
}

void ParticleSystem::Play() {
  for (ParticleSystem* p : Object().GetAllInChildren<ParticleSystem>()) p->simulation_.Play();
}

void ParticleSystem::Stop(bool clear) {
  for (ParticleSystem* p : Object().GetAllInChildren<ParticleSystem>()) p->simulation_.Stop(clear);
}

void ParticleSystem::Clear() {
  for (ParticleSystem* p : Object().GetAllInChildren<ParticleSystem>()) p->simulation_.Clear();
}

void ParticleSystem::Emit(int count) {
  simulation_.Emit(count, settings, Object().transform.WorldMatrix());
}

void ParticleSystem::UpdateAll(float dt) {
  for (ParticleSystem* p : Effects()) {
    if (!p->IsActiveAndEnabled()) continue;
    p->simulation_.Step(dt, p->settings, p->Object().transform.WorldMatrix());
  }
  TrailRenderer::UpdateAll();
}

void ParticleSystem::Collect(FrameData& frame) {
  if (simulation_.Count() == 0) return;
  ParticleBatch batch;
  MaterialPtr material =
      materials.empty() || !materials[0] ? DefaultParticleMaterial() : materials[0];
  // The batch does not own the material; the materials list or the default's static keeps it
  // alive.
  batch.material = material.get();
  batch.layer = Object().layer;
  simulation_.Write(batch, settings, Object().transform.WorldMatrix());
  frame.particles.push_back(std::move(batch));
}

void RegisterParticleTypes(TypeRegistry& registry) {
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<LineRenderer>("LineRenderer");
  registry.Add<TrailRenderer>("TrailRenderer");
}

}  // namespace kw
