// The particles of one emitter: when they are born, how they move, grow, fade and die.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Type.h"
#include "engine/math/Math.h"

namespace kw {

struct ParticleBatch;

// A value drawn uniformly between two bounds for each new particle.
struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;

  static void Describe(Type<FloatRange>& type) {
    type.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
  }
};

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;

  static void Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
};

enum class EmitterShape {
  Point,   // all from the emitter's origin
  Cone,    // from a disc of `radius`, spreading up to `angle` degrees from the emitter's z
  Sphere,  // from inside a ball of `radius`, outward
};

struct EmitterSettings {
  float duration = 5.0f;  // seconds of one cycle
  bool looping = true;
  FloatRange lifetime{1.0f, 1.0f};  // seconds
  FloatRange speed{5.0f, 5.0f};     // metres per second at birth
  FloatRange size{1.0f, 1.0f};      // metres across at birth
  FloatRange rotation{0.0f, 0.0f};  // degrees at birth
  Vec4 color{1.0f};                 // at birth, straight alpha
  float rate = 10.0f;               // particles per second while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  float gravity = 0.0f;  // share of 9.81 m/s^2 pulling down
  float drag = 0.0f;     // share of speed lost per second
  EmitterShape shape = EmitterShape::Cone;
  float angle = 25.0f;  // degrees
  float radius = 0.0f;  // metres
  // Multipliers of size and colour over each particle's life, from birth to death.
  float sizeAtEnd = 1.0f;
  Vec4 colorAtEnd{1.0f};
  float fadeIn = 0.0f;  // share of life over which a particle fades in from clear
  // World particles stay where they were born when the emitter moves; local ones move with it.
  bool worldSpace = true;

  static void Describe(Type<EmitterSettings>& type);
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(std::uint32_t seed = 1u) : seed_(seed ? seed : 1u) {}

  // Starts a cycle from its beginning (bursts at 0 fire on the next step); particles alive
  // stay.
  void Play();
  // Stops emitting; particles alive live out their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits now, whether playing or not.
  void Emit(int count, const EmitterSettings& settings, const Mat4& emitter);

  // Moves time on: births from rate and bursts, then motion and death. `emitter` is the
  // emitter's world matrix now.
  void Step(float dt, const EmitterSettings& settings, const Mat4& emitter);

  bool IsPlaying() const { return playing_; }
  // Playing, or particles still in the air.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  float Time() const { return cycleTime_; }

  // The particles as the renderer wants them, in world space.
  void Write(ParticleBatch& batch, const EmitterSettings& settings, const Mat4& emitter) const;

 private:
  struct Live {
    Vec3 position{0.0f};  // world, or the emitter's own space
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    Vec4 color{1.0f};
  };

  float Uniform();
  float Draw(FloatRange range) { return range.min + (range.max - range.min) * Uniform(); }
  void Birth(const EmitterSettings& settings, const Mat4& emitter);
  void EmitOverTime(float dt, const EmitterSettings& settings, const Mat4& emitter);

  std::vector<Live> particles_;
  std::uint32_t seed_;
  bool playing_ = false;
  bool fresh_ = false;  // bursts at the cycle's start are still due
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;  // the part of a particle owed from earlier steps
};

}  // namespace kw
