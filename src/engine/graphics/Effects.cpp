// Trail bookkeeping and a small particle simulation.
#include "engine/graphics/Effects.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace kw {

// Points are added in time order, so the oldest is at the front and expiry can stop at the first
// one still young enough. This needs `now` not to run backwards.
void Trail::Update(Vec3 position, float now) {
  while (!points_.empty() && now - points_.front().time > settings.time) points_.pop_front();
  if (points_.empty() ||
      glm::length(position - points_.back().position) >= settings.minVertexDistance) {
    points_.push_back({position, now});
  } else {
    points_.back().position = position;  // the head follows exactly between points
  }
}

void Trail::Fill(LineStrip& out, float now) const {
  out.points.clear();
  out.colors.clear();
  out.widths.clear();
  if (points_.size() < 2) return;
  for (const Point& p : points_) {
    // 0 at the head, 1 where a point is about to go.
    const float age =
        settings.time > 0.0f ? std::clamp((now - p.time) / settings.time, 0.0f, 1.0f) : 1.0f;
    out.points.push_back(p.position);
    // With the default settings a point 0.25 s old has age 0.5, giving width 0.05 and alpha 0.5.
    out.widths.push_back(glm::mix(settings.startWidth, settings.endWidth, age));
    out.colors.push_back(glm::mix(settings.startColor, settings.endColor, age));
  }
}

void ParticleSimulation::Play() {
  if (playing_) return;
  playing_ = true;
  clock_ = 0.0f;
  pending_ = 0.0f;
}

void ParticleSimulation::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSimulation::Emit(int count, const Mat4& emitter) {
  const float speed = glm::length(settings.velocity);
  // A zero velocity cannot be normalised, so up stands in as the axis; the zero speed still gives
  // such particles no starting velocity.
  const Vec3 axis = speed > 0.0f ? settings.velocity / speed : Vec3(0.0f, 1.0f, 0.0f);
  // The tilt needs an axis square to the velocity. The cross product with up shrinks to nothing
  // near vertical, so x is used there, as with the default velocity.
  const Vec3 side = std::abs(axis.y) < 0.99f ? glm::normalize(glm::cross(axis, Vec3(0, 1, 0)))
                                             : Vec3(1.0f, 0.0f, 0.0f);
  // Particles beyond maxParticles are dropped, not owed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    // A direction within the cone: tilt off the axis, then turn about it.
    const float tilt = glm::radians(Uniform(0.0f, settings.spread));
    const float turn = Uniform(0.0f, 360.0f);
    Vec3 dir = glm::mat3(glm::rotate(Mat4(1.0f), glm::radians(turn), axis)) *
               (glm::mat3(glm::rotate(Mat4(1.0f), tilt, side)) * axis);
    const float v = speed * (1.0f + Uniform(-settings.speedJitter, settings.speedJitter));
    const Vec3 start(Uniform(-1, 1) * settings.shape.x, Uniform(-1, 1) * settings.shape.y,
                     Uniform(-1, 1) * settings.shape.z);
    Live p;
    p.position = settings.worldSpace ? Vec3(emitter * Vec4(start, 1.0f)) : start;
    p.velocity = settings.worldSpace ? glm::mat3(emitter) * (dir * v) : dir * v;
    p.age = 0.0f;
    // The floor keeps the lifetime above zero, as Fill divides by it.
    p.lifetime = std::max(0.01f, settings.lifetime * (1.0f + Uniform(-settings.lifetimeJitter,
                                                                     settings.lifetimeJitter)));
    p.rotation = Uniform(0.0f, 360.0f);
    p.spin = settings.spin * (Uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f);
    particles_.push_back(p);
  }
}

void ParticleSimulation::Step(float seconds, const Mat4& emitter) {
  if (seconds <= 0.0f) return;
  // Emitter-space particles need gravity turned into that space, so that Fill's transform brings
  // it back to its world direction.
  const Vec3 gravity =
      settings.worldSpace ? settings.gravity : glm::inverse(glm::mat3(emitter)) * settings.gravity;
  for (Live& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  // Done before emission, so expired particles free room under maxParticles and newborns are not
  // aged until the next step.
  std::erase_if(particles_, [](const Live& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (clock_ == 0.0f && settings.burst > 0) Emit(settings.burst, emitter);
  // A run that does not loop emits only for the time left: at clock_ 0.9 of 1.0, a step of 0.25
  // counts as 0.1 s.
  const float emitting =
      settings.looping ? seconds : std::max(0.0f, std::min(seconds, settings.duration - clock_));
  pending_ += settings.rate * emitting;
  const int count = static_cast<int>(pending_);
  // Keeps the fraction: at rate 10, steps of 0.04 s bring pending_ to 0.4, 0.8, then 1.2, which
  // emits one and leaves 0.2.
  pending_ -= static_cast<float>(count);
  Emit(count, emitter);
  clock_ += seconds;
  if (clock_ >= settings.duration) {
    if (settings.looping) {
      // Carries the overrun into the next loop: 1.05 becomes 0.05 for a duration of 1. The minimum
      // keeps the divisor off zero, where fmod gives NaN.
      clock_ = std::fmod(clock_, std::max(settings.duration, 1e-3f));
      if (settings.burst > 0) Emit(settings.burst, emitter);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSimulation::Fill(ParticleBatch& out, const Mat4& emitter) const {
  out.particles.clear();
  for (const Live& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Particle q;
    // Emitter-space particles use the matrix given now, so they follow an emitter that has moved
    // since their birth.
    q.position = settings.worldSpace ? p.position : Vec3(emitter * Vec4(p.position, 1.0f));
    q.size = glm::mix(settings.startSize, settings.endSize, t);
    q.color = glm::mix(settings.startColor, settings.endColor, t);
    q.rotation = p.rotation;
    out.particles.push_back(q);
  }
}

}  // namespace kw
