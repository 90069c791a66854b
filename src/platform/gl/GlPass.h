// What the GL renderer's source files share: one pass's settings and small geometry helpers.
#pragma once

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "platform/gl/GlRenderer.h"

namespace kw::gl {

inline constexpr int kJointUnit = 4;
inline constexpr int kShadowUnit = 3;
// Shadow casters behind the camera's view (a tall tree at the back) still throw shade into it.
inline constexpr float kShadowCasterReach = 60.0f;  // metres towards the sun
// Clip space (-1..1) to shadow-map texture space (0..1).
inline const Mat4 kShadowBias =
    glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));

inline bool InMask(uint32_t mask, int layer) { return (mask >> (layer & 31)) & 1u; }

inline bool IsBlended(ShaderKind kind) {
  return kind == ShaderKind::Transparent || kind == ShaderKind::Particle ||
         kind == ShaderKind::Line || kind == ShaderKind::Ui;
}

// The six planes of a view-projection, each as (normal, distance), normals pointing inwards.
inline std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
  const Mat4 t = glm::transpose(m);
  std::array<Vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
  return planes;
}

inline bool Intersects(const std::array<Vec4, 6>& planes, const Bounds& b) {
  const Vec3 c = b.Center(), e = b.Extents();
  for (const Vec4& p : planes) {
    const float r = glm::dot(e, glm::abs(Vec3(p)));
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  }
  return true;
}

inline bool AnyWeight(std::span<const float> weights) {
  return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

}  // namespace kw::gl

namespace kw {

struct GlRenderer::Pass {
  Mat4 view{1.0f}, projection{1.0f}, viewProj{1.0f};
  Vec3 cameraPos{0.0f};
  std::array<Vec4, 6> planes{};
  bool shadowed = false;
  bool shadowPass = false;
  uint32_t mask = 0xffffffffu;
  RenderStats* stats = nullptr;
  const CameraData* camera = nullptr;  // null in the sun's passes
  int targetWidth = 0, targetHeight = 0;
  int viewport[4] = {0, 0, 0, 0};
};

}  // namespace kw
