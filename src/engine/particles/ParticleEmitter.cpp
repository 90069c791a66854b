// The particles of one emitter: when they are born, how they move, grow, fade and die.
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/FrameData.h"

namespace kw {

namespace {

// Simulates the particles of one emitter: Step ages them, removes the dead, moves the rest and
// then, while playing, adds the births due from bursts and rate. Every birth goes through Birth,
// which holds the cap and draws the starting values. Settings and the emitter's matrix are passed
// in on each call and not kept, so a change to them counts from the next call on. Birth, Step and
// Write must be given the same worldSpace, since it decides which space the stored positions and
// velocities are in.
constexpr float kGravity = 9.81f;  // m/s^2
// A frame cannot pass more whole cycles than this, so a long hitch cannot flood the system.
constexpr int kMaxCyclesPerStep = 4;

}  // namespace

void EmitterSettings::Describe(Type<EmitterSettings>& type) {
  using S = EmitterSettings;
  type.Field("duration", &S::duration)
      .Field("looping", &S::looping)
      .Field("lifetime", &S::lifetime)
      .Field("speed", &S::speed)
      .Field("size", &S::size)
      .Field("rotation", &S::rotation)
      .Field("color", &S::color)
      .Field("rate", &S::rate)
      .Field("bursts", &S::bursts)
      .Field("maxParticles", &S::maxParticles)
      .Field("gravity", &S::gravity)
      .Field("drag", &S::drag)
      .Field("shape", &S::shape)
      .Field("angle", &S::angle)
      .Field("radius", &S::radius)
      .Field("sizeAtEnd", &S::sizeAtEnd)
      .Field("colorAtEnd", &S::colorAtEnd)
      .Field("fadeIn", &S::fadeIn)
      .Field("worldSpace", &S::worldSpace);
}

// Effects draw from their own generator so that they never change the game's random sequence.
float ParticleEmitter::Uniform() {
  // A xorshift generator: a state of zero would stay zero for good, which is why the constructor
  // replaces a zero seed with 1.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The upper 24 bits fit a float exactly, so the result can reach 0 but never 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Play() {
  playing_ = true;
  fresh_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleEmitter::Emit(int count, const EmitterSettings& settings, const Mat4& emitter) {
  for (int i = 0; i < count; ++i) Birth(settings, emitter);
}

void ParticleEmitter::Birth(const EmitterSettings& s, const Mat4& emitter) {
  // Births over the cap are dropped, not put off until there is room.
  if (static_cast<int>(particles_.size()) >= s.maxParticles) return;
  Vec3 origin(0.0f);
  Vec3 direction(0.0f, 0.0f, 1.0f);
  switch (s.shape) {
    case EmitterShape::Point: {
      // An even z and an even angle spread directions evenly over the sphere: z = 0.6 leaves a
      // ring of radius 0.8.
      float z = 2.0f * Uniform() - 1.0f, a = glm::two_pi<float>() * Uniform();
      float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      direction = Vec3(r * std::cos(a), r * std::sin(a), z);
      break;
    }
    case EmitterShape::Cone: {
      float a = glm::two_pi<float>() * Uniform();
      Vec3 ring(std::cos(a), std::sin(a), 0.0f);
      // The square root spreads births evenly over the disc instead of crowding its centre. The
      // same share sets the tilt, so the rim leans out most: a draw of 0.25 gives half the radius
      // and, at 25 degrees, a tilt of 12.5.
      float out = std::sqrt(Uniform());
      origin = ring * (s.radius * out);
      float tilt = glm::radians(s.angle) * out;
      direction = Vec3(ring.x * std::sin(tilt), ring.y * std::sin(tilt), std::cos(tilt));
      break;
    }
    case EmitterShape::Sphere: {
      float z = 2.0f * Uniform() - 1.0f, a = glm::two_pi<float>() * Uniform();
      float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      direction = Vec3(r * std::cos(a), r * std::sin(a), z);
      // The cube root does the same for the ball's volume: a draw of 0.125 lands at half the
      // radius.
      origin = direction * (s.radius * std::cbrt(Uniform()));
      break;
    }
  }
  Live p;
  p.velocity = direction * Draw(s.speed);
  p.position = origin;
  if (s.worldSpace) {
    p.position = Vec3(emitter * Vec4(origin, 1.0f));
    // With w = 0 the emitter's position stays out of the velocity, but its rotation and scale
    // still apply.
    p.velocity = Vec3(emitter * Vec4(p.velocity, 0.0f));
  }
  // The lower limit keeps the division by lifetime in Write finite.
  p.lifetime = std::max(0.01f, Draw(s.lifetime));
  p.size = Draw(s.size);
  p.rotation = Draw(s.rotation);
  p.color = s.color;
  particles_.push_back(p);
}

void ParticleEmitter::EmitOverTime(float dt, const EmitterSettings& s, const Mat4& emitter) {
  // The lower limit keeps fmod below from dividing by zero.
  float duration = std::max(0.01f, s.duration);
  float from = cycleTime_;
  float to = from + dt;
  if (!s.looping) to = std::min(to, duration);
  // Bursts whose time falls in (from, to], cycle by cycle; those at 0 fire on a fresh start.
  int cycles = s.looping ? kMaxCyclesPerStep : 1;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    float base = cycle * duration;
    if (base > to) break;
    for (const ParticleBurst& b : s.bursts) {
      float t = base + std::clamp(b.time, 0.0f, duration);
      // Leaving out from and including to makes a burst on a step's edge fire once. With a looping
      // cycle of 5 seconds and a step from 4.9 to 5.1, a burst at 0 is due at 5 in the second
      // cycle, and cycleTime_ goes on from 0.1.
      bool due = (t > from || (fresh_ && t == 0.0f)) && t <= to;
      if (due) Emit(b.count, s, emitter);
    }
  }
  fresh_ = false;
  // At a rate of 10 and steps of 0.016, each step adds 0.16: the seventh reaches 1.12, gives one
  // birth and carries 0.12 on.
  rateCarry_ += s.rate * (to - from);
  int births = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(births);
  Emit(births, s, emitter);
  cycleTime_ = s.looping ? std::fmod(to, duration) : to;
  if (!s.looping && to >= duration) playing_ = false;
}

void ParticleEmitter::Step(float dt, const EmitterSettings& s, const Mat4& emitter) {
  dt = std::max(0.0f, dt);
  for (Live& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Live& p) { return p.age >= p.lifetime; });
  Vec3 pull(0.0f, -kGravity * s.gravity, 0.0f);
  // Local particles are moved in the emitter's space, so the pull is turned into that space to
  // keep pointing down in the world when the emitter is tilted.
  if (!s.worldSpace) pull = Vec3(glm::inverse(emitter) * Vec4(pull, 0.0f));
  // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. Without the floor at 0, a long step
  // would turn particles back.
  float keep = std::max(0.0f, 1.0f - s.drag * dt);
  for (Live& p : particles_) {
    p.velocity = (p.velocity + pull * dt) * keep;
    p.position += p.velocity * dt;
  }
  // New particles are born after the old ones moved, so they start at the emitter.
  if (playing_) EmitOverTime(dt, s, emitter);
}

void ParticleEmitter::Write(ParticleBatch& batch, const EmitterSettings& s,
                            const Mat4& emitter) const {
  // World particles ignore the emitter's scale in their size. Local ones take the length of the
  // matrix's first column, the scale along x, for the whole particle.
  float emitterScale = s.worldSpace ? 1.0f : glm::length(Vec3(emitter[0]));
  for (const Live& p : particles_) {
    float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Vec4 tint = glm::mix(Vec4(1.0f), s.colorAtEnd, life);
    // With a fadeIn of 0.2, a particle at 0.05 of its life shows a quarter of its alpha.
    float fade = s.fadeIn > 0.0f ? std::min(1.0f, life / s.fadeIn) : 1.0f;
    Particle out;
    out.position = s.worldSpace ? p.position : Vec3(emitter * Vec4(p.position, 1.0f));
    // A sizeAtEnd of 3 doubles the size at half of the life.
    out.size = p.size * (1.0f + (s.sizeAtEnd - 1.0f) * life) * emitterScale;
    out.color =
        Vec4(p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a * fade);
    out.rotation = p.rotation;
    batch.particles.push_back(out);
  }
}

}  // namespace kw
