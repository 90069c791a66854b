// Lines through points set by code, and trails that moving objects leave behind.
#include "engine/particles/LineRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// Turns points into line strips for the frame: a line's points are set by code, while a trail lays
// its own as its object moves and drops them as they age. A trail joins the list below in OnEnable
// and leaves it in OnDisable or its destructor; the list holds plain pointers, so a missed removal
// would leave one dangling. UpdateAll steps the listed trails, and each Step stores the time that
// Collect later measures ages against.
std::vector<TrailRenderer*>& Trails() {
  static std::vector<TrailRenderer*> trails;
  return trails;
}

// A line or trail without a material of its own: unlit, blended, white.
MaterialPtr DefaultLineMaterial() {
  static MaterialPtr material = std::make_shared<Material>(ShaderKind::Line, "DefaultLine");
  return material;
}

// The result does not own the material: the default is kept alive by its static, any other by the
// renderer's own list. Only the first slot counts, and an empty one falls back to the default.
const Material* LineMaterial(const std::vector<MaterialPtr>& materials) {
  return materials.empty() || !materials[0] ? DefaultLineMaterial().get() : materials[0].get();
}

}  // namespace

TrailRenderer::~TrailRenderer() { std::erase(Trails(), this); }

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Drawable>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
  count = std::max(0, count);
  // Growing from 2 points to 5 repeats the second three times, so the line gets no longer until
  // the new points are set.
  Vec3 last = positions.empty() ? Vec3(0.0f) : positions.back();
  positions.resize(static_cast<size_t>(count), last);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::Collect(FrameData& frame) {
  // One point makes no line, and it would also make the division by n - 1 below a division by
  // zero.
  if (positions.size() < 2) return;
  LineStrip strip;
  strip.loop = loop;
  strip.material = LineMaterial(materials);
  strip.layer = Object().layer;
  Mat4 world = Object().transform.WorldMatrix();
  size_t n = positions.size();
  for (size_t i = 0; i < n; ++i) {
    // Runs by index, not by distance: the third of five points gets 0.5 however the points are
    // spaced, so widths 0.2 to 0.4 give 0.3 there.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    strip.points.push_back(useWorldSpace ? positions[i] : Vec3(world * Vec4(positions[i], 1.0f)));
    strip.widths.push_back(startWidth + (endWidth - startWidth) * t);
    strip.colors.push_back(Lerp(startColor, endColor, t).ToVec4());
  }
  frame.lines.push_back(std::move(strip));
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<Drawable>()
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("emitting", &TrailRenderer::emitting)
      .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
  Drawable::OnEnable();
  Trails().push_back(this);
}

// A trail switched off and on again starts afresh where its object is then.
void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  std::erase(Trails(), this);
  points_.clear();
}

void TrailRenderer::UpdateAll() {
  for (TrailRenderer* t : Trails()) {
    if (t->IsActiveAndEnabled()) t->Step(Time::time);
  }
}

void TrailRenderer::Step(double now) {
  // Stored even when not emitting, so that Collect goes on fading the old points. Points are laid
  // in order of time, so expiry need only look at the front.
  now_ = now;
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  Vec3 here = Object().transform.Position();
  // Measured from the last laid point, not the last frame, so slow movement adds up: at 0.04
  // metres a frame and a minimum of 0.1, a point is laid on the third frame.
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::Collect(FrameData& frame) {
  // The call to points_.back() further down needs at least one point.
  if (points_.empty()) return;
  LineStrip strip;
  strip.material = LineMaterial(materials);
  strip.layer = Object().layer;
  // Oldest first; the head follows the object between laid points so the trail never lags it.
  auto add = [&](Vec3 p, double born) {
    // With a time of 0.5, a point born 0.2 seconds ago gets 0.4, and widths 0.1 to 0 give 0.06. A
    // time of zero counts as fully aged instead of dividing by it.
    float age = time > 0.0f ? static_cast<float>((now_ - born) / time) : 1.0f;
    float t = std::clamp(age, 0.0f, 1.0f);  // 0 at the object, 1 at the tail
    strip.points.push_back(p);
    strip.widths.push_back(startWidth + (endWidth - startWidth) * t);
    strip.colors.push_back(Lerp(startColor, endColor, t).ToVec4());
  };
  for (const Point& p : points_) add(p.position, p.born);
  Vec3 here = Object().transform.Position();
  // The head is added to the strip only, with age 0, and never stored. It is left out when the
  // object is still on the last point, which would give a segment of no length.
  if (emitting && glm::length(here - points_.back().position) > 1e-4f) add(here, now_);
  if (strip.points.size() < 2) return;
  frame.lines.push_back(std::move(strip));
}

}  // namespace kw
