// Position Verlet with distance constraints for the rope, and the tube built around it.
#include "engine/physics/RopeSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace kw {

namespace {

// Moves a chain of points by Verlet integration, where velocity is not stored but read from the
// gap between points_ and previous_, then pulls neighbours back to the rest distance. Callers pin
// the ends with SetEnds before Step, which cuts the frame into sub-steps of integration followed
// by constraint passes. BuildRopeTube is independent of the simulation and sweeps a ring of
// vertices along any list of points.
constexpr float kMaxSubStep = 1.0f / 60.0f;  // seconds; longer steps let a taut rope jitter
// Caps one call at 8/60, about 0.133 seconds: a 0.5 second frame moves the rope by 0.133 and the
// rest is dropped.
constexpr int kMaxSubSteps = 8;              // a long frame is clamped, never caught up

}  // namespace

// Settings are clamped before Reset, which divides by the point count less one and would divide by
// zero with a single point.
RopeSimulation::RopeSimulation(const RopeSettings& settings) : settings_(settings) {
  settings_.points = std::max(settings_.points, 2);
  settings_.iterations = std::max(settings_.iterations, 1);
  settings_.damping = std::clamp(settings_.damping, 0.0f, 1.0f);
  Reset(Vec3(0.0f), Vec3(0.0f, -settings_.length, 0.0f));
}

void RopeSimulation::Reset(const Vec3& start, const Vec3& end) {
  size_t n = static_cast<size_t>(settings_.points);
  points_.resize(n);
  for (size_t i = 0; i < n; ++i)
    points_[i] = glm::mix(start, end, static_cast<float>(i) / static_cast<float>(n - 1));
  // Equal positions mean zero velocity, so the rope starts at rest.
  previous_ = points_;
  rest_ = settings_.length / static_cast<float>(n - 1);
  lastStep_ = 0.0f;
}

// Writes both arrays so that a moved end carries no velocity of its own.
void RopeSimulation::SetEnds(const Vec3& start, const Vec3& end) {
  points_.front() = previous_.front() = start;
  points_.back() = previous_.back() = end;
}

void RopeSimulation::SetDamping(float damping) {
  settings_.damping = std::clamp(damping, 0.0f, 1.0f);
}

void RopeSimulation::SetLength(float length) {
  settings_.length = std::max(length, 0.0f);
  rest_ = settings_.length / static_cast<float>(points_.size() - 1);
}

void RopeSimulation::SetIterations(int iterations) {
  settings_.iterations = std::max(iterations, 1);
}

void RopeSimulation::SetGravity(const Vec3& gravity) { settings_.gravity = gravity; }

void RopeSimulation::Step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(dt > 0.0f)) return;
  // A step of 0.02 gives ceil(1.2) = 2 sub-steps of 0.01 seconds each.
  int steps = std::min(kMaxSubSteps, static_cast<int>(std::ceil(dt / kMaxSubStep)));
  float h =
      std::min(dt, kMaxSubStep * static_cast<float>(kMaxSubSteps)) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) SubStep(h);
}

void RopeSimulation::SubStep(float h) {
  // Time-corrected Verlet: the step before may have been of another length.
  float ratio = lastStep_ > 0.0f ? h / lastStep_ : 1.0f;
  // The loss is per second, so the power makes it independent of sub-step length: damping 0.5
  // keeps about 0.988 of the speed over 1/60 second, and half over a full second.
  float keep = std::pow(1.0f - settings_.damping, h);
  Vec3 pull = settings_.gravity * h * h;
  for (size_t i = 1; i + 1 < points_.size(); ++i) {
    Vec3 velocity = (points_[i] - previous_[i]) * ratio * keep;
    previous_[i] = points_[i];
    points_[i] += velocity + pull;
  }
  SolveConstraints();
  lastStep_ = h;
}

// Corrections apply in place, so each segment sees the moves of the one before it; fixing one
// disturbs its neighbour, and repeated passes spread the error out. With rest 0.1 and distance
// 0.12, two free points move 0.01 each, while beside a pinned end the free point moves the whole
// 0.02.
void RopeSimulation::SolveConstraints() {
  size_t last = points_.size() - 1;
  for (int pass = 0; pass < settings_.iterations; ++pass) {
    for (size_t i = 0; i < last; ++i) {
      Vec3 delta = points_[i + 1] - points_[i];
      float d = glm::length(delta);
      // Coincident points give no direction to push along, and d is a divisor below.
      if (d < 1e-7f) continue;
      float wa = i == 0 ? 0.0f : 1.0f;  // the pinned ends do not give way
      float wb = i + 1 == last ? 0.0f : 1.0f;
      // Happens only in a two-point rope, whose single segment has both ends pinned.
      if (wa + wb == 0.0f) continue;
      Vec3 correction = delta * ((d - rest_) / (d * (wa + wb)));
      points_[i] += correction * wa;
      points_[i + 1] -= correction * wb;
    }
  }
}

float RopeSimulation::FastestPointSpeed() const {
  if (!(lastStep_ > 0.0f)) return 0.0f;
  float fastest = 0.0f;
  for (size_t i = 0; i < points_.size(); ++i)
    fastest = std::max(fastest, glm::length(points_[i] - previous_[i]));
  return fastest / lastStep_;
}

void BuildRopeTube(const std::vector<Vec3>& points, float radius, int sides, RopeGeometry& out) {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.indices.clear();
  sides = std::max(sides, 3);
  if (points.size() < 2) return;
  const float circumference = glm::two_pi<float>() * std::max(radius, 1e-6f);
  // A frame carried along the rope by parallel transport, so the tube does not twist.
  Vec3 tangent = points[1] - points[0];
  tangent = glm::length(tangent) > 1e-7f ? glm::normalize(tangent) : Vec3(0, 0, 1);
  // Picks a reference axis well away from the tangent, since the cross product of parallel vectors
  // is zero and cannot be normalized.
  Vec3 side = std::abs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  Vec3 normal = glm::normalize(glm::cross(tangent, side));
  float along = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += glm::length(points[i] - points[i - 1]);
    Vec3 next = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    Vec3 before = i > 0 ? points[i] - points[i - 1] : next;
    Vec3 t = next + before;
    // In a hairpin the two segments cancel out; the previous ring's frame is then kept.
    if (glm::length(t) > 1e-7f) {
      t = glm::normalize(t);
      // Removes the part of the old normal that lies along the new tangent, leaving the nearest
      // perpendicular direction. The fallbacks below cover a normal that vanishes this way.
      normal = normal - t * glm::dot(normal, t);
      if (glm::length(normal) < 1e-6f) normal = glm::cross(t, Vec3(1, 0, 0));
      if (glm::length(normal) < 1e-6f) normal = glm::cross(t, Vec3(0, 1, 0));
      normal = glm::normalize(normal);
      tangent = t;
    }
    Vec3 binormal = glm::cross(tangent, normal);
    // Runs one past the last face: the seam vertex is doubled so u can reach 1 there instead of
    // wrapping back to 0.
    for (int s = 0; s <= sides; ++s) {
      float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
      Vec3 n = normal * std::cos(angle) + binormal * std::sin(angle);
      out.positions.push_back(points[i] + n * radius);
      out.normals.push_back(n);
      out.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(sides),
                           along / circumference);
    }
  }
  const uint32_t ring = static_cast<uint32_t>(sides + 1);
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
      // With 6 sides a ring has 7 vertices, so i = 1, s = 2 gives a = 9, b = 10, c = 16, d = 17.
      // The order a, b, c makes the face point outward. The tube's ends stay open.
      uint32_t a = i * ring + s, b = a + 1, c = a + ring, d = c + 1;
      out.indices.insert(out.indices.end(), {a, b, c, b, d, c});
    }
  }
}

}  // namespace kw
