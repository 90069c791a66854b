// The moving geometry of effects: trails that follow a point, and simulated particles.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/graphics/FrameData.h"

namespace kw {

struct TrailSettings {
  float time = 0.5f;                // seconds a point stays
  float minVertexDistance = 0.05f;  // metres the head moves before a new point
  float startWidth = 0.1f;          // metres at the head
  float endWidth = 0.0f;            // metres at the tail
  Vec4 startColor{1.0f};
  Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

// The fading ribbon behind a thrown toy: where its head has been in the last `time` seconds.
class Trail {
 public:
  TrailSettings settings;

  // The head is at `position` at game time `now` (seconds).
  void Update(Vec3 position, float now);
  void Clear() { points_.clear(); }
  size_t PointCount() const { return points_.size(); }
  // The ribbon at time `now`, tail first, narrowing and fading with age; fewer than two points
  // draw nothing.
  void Fill(LineStrip& out, float now) const;

 private:
  struct Point {
    Vec3 position;
    float time;
  };
  std::deque<Point> points_;
};

struct ParticleSettings {
  bool looping = true;
  float duration = 1.0f;  // seconds of emission per loop
  float rate = 10.0f;     // particles per second while emitting
  int burst = 0;          // particles at each start
  int maxParticles = 200;
  float lifetime = 1.0f;            // seconds
  float lifetimeJitter = 0.2f;      // share of the lifetime, either way
  Vec3 velocity{0.0f, 1.0f, 0.0f};  // metres per second, in the emitter's space
  float spread = 25.0f;             // degrees of the cone around the velocity
  float speedJitter = 0.2f;         // share of the speed, either way
  Vec3 gravity{0.0f, -1.0f, 0.0f};  // metres per second squared, in world space
  Vec3 shape{0.0f};                 // half-size of the box particles start in, emitter space
  float startSize = 0.1f, endSize = 0.05f;  // metres
  Vec4 startColor{1.0f}, endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float spin = 0.0f;       // degrees per second, either way at random
  bool worldSpace = true;  // false: particles move with the emitter
};

// Particles born from an emitter and moved each step; own random numbers, so effects never
// disturb the game's seeded ones.
class ParticleSimulation {
 public:
  explicit ParticleSimulation(uint32_t seed = 1) : random_(seed) {}

  ParticleSettings settings;

  void Play();
  // Stops emitting; with `clear`, also removes what is alive.
  void Stop(bool clear = false);
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  size_t Count() const { return particles_.size(); }

  void Emit(int count, const Mat4& emitter);
  // Advances `seconds` with the emitter at `emitter`.
  void Step(float seconds, const Mat4& emitter);
  void Fill(ParticleBatch& out, const Mat4& emitter) const;

 private:
  struct Live {
    Vec3 position;  // world space, or emitter space when not worldSpace
    Vec3 velocity;
    float age;
    float lifetime;
    float rotation;
    float spin;
  };
  float Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
  }

  std::mt19937 random_;
  std::vector<Live> particles_;
  bool playing_ = false;
  float clock_ = 0.0f;    // seconds into the current loop
  float pending_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace kw
