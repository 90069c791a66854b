// A particle effect on an object, played and stopped on demand: sparkles over a dressed dog,
// foam off the sponge, dirt flying from a dig. Play and Stop reach the effects below it too.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/particles/ParticleEmitter.h"

namespace kw {

class ParticleSystem : public Drawable {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~ParticleSystem() override;
  EmitterSettings settings;
  bool playOnAwake = true;  // plays whenever the object is shown

  // Starts emitting (from the cycle's start) here and in the effects below.
  void Play();
  // Stops emitting; the particles in the air live out their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  bool IsPlaying() const { return simulation_.IsPlaying(); }
  bool IsAlive() const { return simulation_.IsAlive(); }
  int ParticleCount() const { return simulation_.Count(); }

  // Moves every shown effect on by `dt` seconds of game time: the particles stage of the frame.
  static void UpdateAll(float dt);

  static void Describe(Type<ParticleSystem>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(FrameData& frame) override;

 private:
  ParticleEmitter simulation_{NextSeed()};
  static std::uint32_t NextSeed();
};

// A material for effects without one: a soft white dot, blended.
MaterialPtr DefaultParticleMaterial();

void RegisterParticleTypes(class TypeRegistry& registry);

}  // namespace kw
