// Draws a frame with GL ES 3: sun shadows, cameras in order, opaque then blended, then the overlay.
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace kw {
namespace {

using gl::ProgramKind;

constexpr int kJointUnit = 4;
constexpr int kShadowUnit = 3;
// Shadow casters behind the camera's view (a tall tree at the back) still throw shade into it.
constexpr float kShadowCasterReach = 60.0f;  // metres towards the sun

bool InMask(uint32_t mask, int layer) { return (mask >> (layer & 31)) & 1u; }

bool IsBlended(ShaderKind kind) {
  return kind == ShaderKind::Transparent || kind == ShaderKind::Particle ||
         kind == ShaderKind::Line || kind == ShaderKind::Ui;
}

// The six planes of a view-projection, each as (normal, distance), normals pointing inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
  const Mat4 t = glm::transpose(m);
  std::array<Vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
  return planes;
}

bool Intersects(const std::array<Vec4, 6>& planes, const Bounds& b) {
  const Vec3 c = b.Center(), e = b.Extents();
  for (const Vec4& p : planes) {
    const float r = glm::dot(e, glm::abs(Vec3(p)));
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  }
  return true;
}

bool AnyWeight(std::span<const float> weights) {
  return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

}  // namespace

struct GlRenderer::Pass {
  Mat4 view{1.0f}, projection{1.0f}, viewProj{1.0f};
  Vec3 cameraPos{0.0f};
  std::array<Vec4, 6> planes{};
  bool shadowed = false;
  bool shadowPass = false;
  uint32_t mask = 0xffffffffu;
  RenderStats* stats = nullptr;
};

GlRenderer::GlRenderer(GlRendererSettings settings) : settings_(settings) {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) throw std::runtime_error("no current GL ES context");
  driver_ = renderer;
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
    if (driver_.find(soft) != std::string::npos) software_ = true;
  }
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Drawing on the processor, multisampling costs more than the whole scene: such drivers get
  // no MSAA and lighter shadow filtering unless asked otherwise.
  lowQuality_ = settings_.quality == RenderQuality::Low ||
                (settings_.quality == RenderQuality::Auto && software_);
  samples_ = settings_.msaaSamples < 0 ? (lowQuality_ ? 0 : 4) : settings_.msaaSamples;
  samples_ = std::min(samples_, static_cast<int>(maxSamples));
  if (samples_ == 1) samples_ = 0;

  resources_.Init();
  glGenTextures(1, &jointTexture_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVertices_);
  glGenBuffers(1, &dynamicIndices_);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  const GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(gl::kUv0);
  glVertexAttribPointer(gl::kUv0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(gl::kColor);
  glVertexAttribPointer(gl::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
  glBindVertexArray(0);
  // What a vertex reads for a stream its mesh lacks.
  glVertexAttrib4f(gl::kNormal, 0.0f, 1.0f, 0.0f, 0.0f);
  glVertexAttrib4f(gl::kUv0, 0.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(gl::kUv1, 0.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(gl::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
  glVertexAttrib4f(gl::kWeights, 1.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttribI4ui(gl::kJoints, 0, 0, 0, 0);
  EnsureShadowMap();
}

GlRenderer::~GlRenderer() {
  for (auto& [variant, program] : programs_) glDeleteProgram(program.id);
  gl::Resources::FreeSurface(screen_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  glDeleteTextures(1, &jointTexture_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &dynamicVertices_);
  glDeleteBuffers(1, &dynamicIndices_);
  glDeleteVertexArrays(1, &dynamicVao_);
  glDeleteVertexArrays(1, &skyVao_);
  for (MorphSlot& s : morphSlots_) {
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.positions);
    glDeleteBuffers(1, &s.normals);
  }
}

std::string GlRenderer::Description() const {
  std::string out = driver_;
  out += samples_ > 0 ? ", " + std::to_string(samples_) + "x MSAA" : ", no MSAA";
  out += lowQuality_ ? ", low quality" : "";
  return out;
}

const gl::Program& GlRenderer::Use(ProgramKind kind, bool skinned, bool instanced) {
  gl::ProgramVariant variant{kind, skinned, instanced};
  auto it = programs_.find(variant);
  if (it == programs_.end())
    it = programs_.emplace(variant, gl::BuildProgram(variant, lowQuality_)).first;
  glUseProgram(it->second.id);
  return it->second;
}

void GlRenderer::EnsureScreen(int width, int height) {
  if (screen_.width == width && screen_.height == height && screen_.resolveFbo) return;
  gl::Resources::FreeSurface(screen_);
  gl::Resources::MakeSurface(screen_, width, height, samples_);
}

void GlRenderer::EnsureShadowMap() {
  const int size = settings_.shadowMapSize;
  if (size <= 0 || shadowTexture_) return;
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make the shadow map");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Render(const FrameData& frame) {
  ++frameNumber_;
  stats_ = {};
  shadowStats_ = {};
  const int width = std::max(frame.width, 1), height = std::max(frame.height, 1);
  EnsureScreen(width, height);

  itemBounds_.resize(frame.items.size());
  morphSlotOfItem_.assign(frame.items.size(), -1);
  morphSlotsUsed_ = 0;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const kw::DrawItem& item = frame.items[i];
    if (item.mesh) itemBounds_[i] = item.mesh->bounds.Transformed(item.world);
  }

  // Whatever no camera covers is black.
  glBindFramebuffer(GL_FRAMEBUFFER, screen_.DrawTarget());
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  for (size_t c = 0; c < frame.cameras.size(); ++c)
    RenderCamera(frame, frame.cameras[c], static_cast<int>(c));
  DrawOverlay(frame);

  Resolve(screen_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  resources_.Collect(frameNumber_);
}

void GlRenderer::Resolve(const gl::Surface& s) {
  if (!s.drawFbo) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.drawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void GlRenderer::RenderCamera(const FrameData& frame, const CameraData& camera, int) {
  gl::Surface* surface = &screen_;
  if (camera.target) {
    if (camera.target->Width() <= 0 || camera.target->Height() <= 0) return;
    surface = &resources_.Target(camera.target, samples_, frameNumber_);
  }
  Pass pass;
  pass.view = camera.view;
  pass.projection = camera.projection;
  pass.viewProj = camera.projection * camera.view;
  pass.cameraPos = Vec3(glm::inverse(camera.view)[3]);
  pass.planes = FrustumPlanes(pass.viewProj);
  pass.mask = camera.cullingMask;
  pass.stats = &stats_;

  // Which items this camera sees, split into solid and blended.
  std::vector<int> opaque, blended;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const kw::DrawItem& item = frame.items[i];
    if (!item.mesh || !item.material || !InMask(camera.cullingMask, item.layer)) continue;
    if (item.submesh < 0 || item.submesh >= static_cast<int>(item.mesh->submeshes.size())) continue;
    // Skinned meshes move away from their bind pose's box; they are few, so never culled.
    if (item.jointPalette.empty() && !Intersects(pass.planes, itemBounds_[i])) continue;
    (IsBlended(item.material->Kind()) ? blended : opaque).push_back(static_cast<int>(i));
  }

  pass.shadowed = camera.shadows && shadowTexture_ != 0;
  if (pass.shadowed) ShadowPass(frame, camera, pass.viewProj);

  const Rect& r = camera.viewport;
  const int x = static_cast<int>(r.x * surface->width), y = static_cast<int>(r.y * surface->height);
  const int w = std::max(1, static_cast<int>(r.width * surface->width));
  const int h = std::max(1, static_cast<int>(r.height * surface->height));
  glBindFramebuffer(GL_FRAMEBUFFER, surface->DrawTarget());
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  switch (camera.clear) {
    case ClearMode::Sky:
    case ClearMode::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b,
                   camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // our left-handed meshes wind clockwise seen from the front
  if (camera.clear == ClearMode::Sky) DrawSky(frame, pass.viewProj);

  DrawOpaque(frame, pass, opaque);
  DrawBlended(frame, pass, blended);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  if (camera.target) {
    Resolve(*surface);
    surface->rendered = true;
  }
}

void GlRenderer::ShadowPass(const FrameData& frame, const CameraData& camera,
                            const Mat4& viewProj) {
  const Lighting& light = frame.lighting;
  const int size = settings_.shadowMapSize;
  // The part of the camera's view within the shadow distance, wrapped in a sphere so the map
  // does not swim as the camera turns.
  const Mat4 inv = glm::inverse(viewProj);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 4; ++i) {
    const Vec2 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f);
    Vec4 n = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 f = inv * Vec4(ndc, 1.0f, 1.0f);
    Vec3 nearP = Vec3(n) / n.w, farP = Vec3(f) / f.w;
    Vec3 ray = farP - nearP;
    float len = glm::length(ray);
    if (len > light.shadowDistance) farP = nearP + ray * (light.shadowDistance / len);
    corners[i] = nearP;
    corners[i + 4] = farP;
  }
  Vec3 center(0.0f);
  for (const Vec3& c : corners) center += c / 8.0f;
  float radius = 0.0f;
  for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - center));
  radius = std::ceil(radius * 4.0f) / 4.0f;

  const Vec3 dir = glm::normalize(light.sunDirection);
  const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const float back = radius + kShadowCasterReach;
  Mat4 lightView = glm::lookAtLH(center - dir * back, center, up);
  Mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
  // Snap the map to whole texels: shadows' edges stay put as the camera moves.
  Mat4 lightViewProj = lightProj * lightView;
  Vec4 origin = lightViewProj * Vec4(0, 0, 0, 1) * (size * 0.5f);
  Vec2 snap = (glm::round(Vec2(origin)) - Vec2(origin)) * (2.0f / size);
  lightProj[3][0] += snap.x;
  lightProj[3][1] += snap.y;
  lightViewProj = lightProj * lightView;

  const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  shadowMatrix_ = bias * lightViewProj;
  shadowTexelWorld_ = 2.0f * radius / size;

  Pass pass;
  pass.viewProj = lightViewProj;
  pass.planes = FrustumPlanes(lightViewProj);
  pass.shadowPass = true;
  pass.stats = &shadowStats_;
  std::vector<int> casters;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const kw::DrawItem& item = frame.items[i];
    if (!item.castShadows || !item.mesh || !item.material) continue;
    if (!InMask(camera.cullingMask, item.layer)) continue;
    const ShaderKind kind = item.material->Kind();
    if (kind != ShaderKind::Lit && kind != ShaderKind::Unlit) continue;
    if (item.submesh < 0 || item.submesh >= static_cast<int>(item.mesh->submeshes.size())) continue;
    if (item.jointPalette.empty() && !Intersects(pass.planes, itemBounds_[i])) continue;
    casters.push_back(static_cast<int>(i));
  }

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  DrawOpaque(frame, pass, casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawSky(const FrameData& frame, const Mat4& viewProj) {
  const gl::Program& p = Use(ProgramKind::Sky, false, false);
  const Lighting& l = frame.lighting;
  glUniformMatrix4fv(p.inverseViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
  glUniform3fv(p.skyTop, 1, glm::value_ptr(l.skyTop));
  glUniform3fv(p.skyHorizon, 1, glm::value_ptr(l.skyHorizon));
  glUniform3fv(p.skyBottom, 1, glm::value_ptr(l.skyBottom));
  glUniform3fv(p.sunDir, 1, glm::value_ptr(glm::normalize(l.sunDirection)));
  glUniform3fv(p.sunColor, 1, glm::value_ptr(l.sunColor));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

void GlRenderer::SetFrameUniforms(const gl::Program& p, const FrameData& frame, const Pass& pass) {
  const Lighting& l = frame.lighting;
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
  if (pass.shadowPass) return;
  glUniform3fv(p.sunDir, 1, glm::value_ptr(glm::normalize(l.sunDirection)));
  glUniform3fv(p.sunColor, 1, glm::value_ptr(l.sunColor * l.sunIntensity));
  glUniform3fv(p.sky, 1, glm::value_ptr(l.skyAmbient));
  glUniform3fv(p.ground, 1, glm::value_ptr(l.groundAmbient));
  glUniform3fv(p.rimColor, 1, glm::value_ptr(l.rimColor * l.rimStrength));
  glUniform3fv(p.cameraPos, 1, glm::value_ptr(pass.cameraPos));
  glUniform3fv(p.hazeColor, 1, glm::value_ptr(l.hazeColor));
  glUniform3f(p.haze, l.hazeStart, l.hazeEnd, l.hazeMax);
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
  glUniform1f(p.shadowStrength, l.shadowStrength);
  const float size = static_cast<float>(std::max(settings_.shadowMapSize, 1));
  glUniform1f(p.shadowRadius, std::max(l.shadowSoftness, 0.5f) / size);
  glUniform1f(p.normalBias, shadowTexelWorld_ * 1.5f);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
}

GLuint GlRenderer::BindTexture(int unit, const Texture* texture) {
  // Uploading binds on the active unit, so pick the unit first.
  glActiveTexture(GL_TEXTURE0 + unit);
  GLuint id = texture ? resources_.Texture(*texture, frameNumber_) : resources_.White();
  glBindTexture(GL_TEXTURE_2D, id);
  return id;
}

void GlRenderer::SetMaterial(const gl::Program& p, const Material& m, const Pass& pass,
                             bool receiveShadows) {
  if (pass.shadowPass) return;
  const ShaderKind kind = m.Kind();
  // A coat shown through a mask keeps its picture in "_ColorTex" and the mask in "_MainTex".
  const bool coat = m.HasTexture("_ColorTex");
  const std::string mainName = coat ? "_ColorTex" : "_MainTex";
  const std::string maskName = coat ? "_MainTex" : "_Mask";
  TexturePtr main = m.GetTexture(mainName), mask = m.GetTexture(maskName),
             dirt = m.GetTexture("_DirtTex");
  BindTexture(0, main.get());
  BindTexture(1, mask.get());
  BindTexture(2, dirt.get());
  const Vec2 mo = m.GetTextureOffset(mainName), ms = m.GetTextureScale(mainName);
  const Vec2 ko = m.GetTextureOffset(maskName), ks = m.GetTextureScale(maskName);
  glUniform4f(p.mainST, mo.x, mo.y, ms.x, ms.y);
  glUniform4f(p.maskST, ko.x, ko.y, ks.x, ks.y);
  glUniform4fv(p.color, 1, glm::value_ptr(m.GetColor("_Color")));
  glUniform1f(p.useMask, mask ? 1.0f : 0.0f);
  glUniform4fv(p.dirtColor, 1,
               glm::value_ptr(m.GetColor("_DirtColor", Vec4(0.5f, 0.36f, 0.22f, 1.0f))));
  glUniform1f(p.useDirtTex, dirt ? 1.0f : 0.0f);
  const bool lit = kind == ShaderKind::Lit || kind == ShaderKind::Transparent;
  glUniform1f(p.lit, lit ? 1.0f : 0.0f);
  glUniform1f(p.gloss, m.GetFloat("_Glossiness", 0.2f));
  glUniform1f(p.rim, m.GetFloat("_Rim", 1.0f));
  glUniform1f(p.cutoff, m.GetFloat("_Cutoff", 0.0f));
  glUniform1f(p.softDot, kind == ShaderKind::Particle && !main ? 1.0f : 0.0f);
  glUniform1f(p.hazeOn, kind == ShaderKind::Sky || kind == ShaderKind::Ui ? 0.0f : 1.0f);
  glUniform1f(p.shadowOn, lit && pass.shadowed && receiveShadows ? 1.0f : 0.0f);

  if (m.doubleSided || kind == ShaderKind::Particle || kind == ShaderKind::Line) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  if (IsBlended(kind)) {
    glEnable(GL_BLEND);
    if (m.GetFloat("_Additive") > 0.5f) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

void GlRenderer::UploadJoints(std::span<const Mat4> palette) {
  const int rows = static_cast<int>(palette.size());
  glActiveTexture(GL_TEXTURE0 + kJointUnit);
  glBindTexture(GL_TEXTURE_2D, jointTexture_);
  if (rows > jointRows_) {
    jointRows_ = std::max(rows, 64);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, jointRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // Each joint is one row of four texels, one per matrix column.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, rows, GL_RGBA, GL_FLOAT, palette.data());
}

GLuint GlRenderer::MeshVao(const FrameData& frame, int index, gl::GpuMesh& gpu) {
  const kw::DrawItem& item = frame.items[index];
  if (item.morphWeights.empty() || !AnyWeight(item.morphWeights) ||
      item.mesh->morphTargets.empty()) {
    return gpu.vao;
  }
  int& slotIndex = morphSlotOfItem_[index];
  if (slotIndex >= 0) return morphSlots_[slotIndex].vao;
  // Blend the shapes on the CPU: bowls and faces have few vertices.
  const Mesh& mesh = *item.mesh;
  std::vector<Vec3> positions = mesh.positions;
  std::vector<Vec3> normals = mesh.normals;
  for (size_t t = 0; t < mesh.morphTargets.size() && t < item.morphWeights.size(); ++t) {
    const float w = item.morphWeights[t];
    if (w == 0.0f) continue;
    const MorphTarget& target = mesh.morphTargets[t];
    for (size_t v = 0; v < target.positionDeltas.size() && v < positions.size(); ++v) {
      positions[v] += target.positionDeltas[v] * w;
    }
    for (size_t v = 0; v < target.normalDeltas.size() && v < normals.size(); ++v) {
      normals[v] += target.normalDeltas[v] * w;
    }
  }
  if (morphSlotsUsed_ == static_cast<int>(morphSlots_.size())) {
    MorphSlot s;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.positions);
    glGenBuffers(1, &s.normals);
    morphSlots_.push_back(s);
  }
  slotIndex = morphSlotsUsed_++;
  MorphSlot& slot = morphSlots_[slotIndex];
  glBindVertexArray(slot.vao);
  auto attrib = [](GLuint slotId, GLuint buffer, int n) {
    if (!buffer) {
      glDisableVertexAttribArray(slotId);
      return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(slotId);
    glVertexAttribPointer(slotId, n, GL_FLOAT, GL_FALSE, 0, nullptr);
  };
  glBindBuffer(GL_ARRAY_BUFFER, slot.positions);
  glBufferData(GL_ARRAY_BUFFER, positions.size() * sizeof(Vec3), positions.data(), GL_STREAM_DRAW);
  attrib(gl::kPosition, slot.positions, 3);
  if (!normals.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, slot.normals);
    glBufferData(GL_ARRAY_BUFFER, normals.size() * sizeof(Vec3), normals.data(), GL_STREAM_DRAW);
    attrib(gl::kNormal, slot.normals, 3);
  } else {
    attrib(gl::kNormal, 0, 3);
  }
  attrib(gl::kUv0, gpu.uv0, 2);
  attrib(gl::kUv1, gpu.uv1, 2);
  attrib(gl::kColor, gpu.colors, 4);
  attrib(gl::kWeights, gpu.weights, 4);
  if (gpu.joints) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.joints);
    glEnableVertexAttribArray(gl::kJoints);
    glVertexAttribIPointer(gl::kJoints, 4, GL_UNSIGNED_SHORT, 0, nullptr);
  } else {
    glDisableVertexAttribArray(gl::kJoints);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  return slot.vao;
}

void GlRenderer::DrawItem(const FrameData& frame, Pass& pass, int index, RenderStats& stats) {
  const kw::DrawItem& item = frame.items[index];
  gl::GpuMesh& gpu = resources_.Mesh(*item.mesh, frameNumber_);
  if (!gpu.indices) return;
  const bool skinned = !item.jointPalette.empty() && gpu.skinned;
  const gl::Program& p =
      Use(pass.shadowPass ? ProgramKind::Shadow : ProgramKind::Surface, skinned, false);
  SetFrameUniforms(p, frame, pass);
  SetMaterial(p, *item.material, pass, item.receiveShadows);
  if (pass.shadowPass) {
    if (item.material->doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    }
  }
  glUniformMatrix4fv(p.world, 1, GL_FALSE, glm::value_ptr(item.world));
  if (skinned) UploadJoints(item.jointPalette);
  glBindVertexArray(MeshVao(frame, index, gpu));
  const SubMesh& sub = item.mesh->submeshes[item.submesh];
  const GLenum mode = item.mesh->topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
  glDrawElements(mode, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(sub.indexStart) * 4));
  ++stats.drawCalls;
  stats.triangles += mode == GL_TRIANGLES ? sub.indexCount / 3 : 0;
}

void GlRenderer::DrawInstanced(const FrameData& frame, Pass& pass, const std::vector<int>& group,
                               RenderStats& stats) {
  const kw::DrawItem& first = frame.items[group.front()];
  gl::GpuMesh& gpu = resources_.Mesh(*first.mesh, frameNumber_);
  if (!gpu.indices) return;
  std::vector<Mat4> worlds;
  worlds.reserve(group.size());
  for (int i : group) worlds.push_back(frame.items[i].world);
  const gl::Program& p =
      Use(pass.shadowPass ? ProgramKind::Shadow : ProgramKind::Surface, false, true);
  SetFrameUniforms(p, frame, pass);
  SetMaterial(p, *first.material, pass, first.receiveShadows);
  if (pass.shadowPass) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (first.material->doubleSided) glDisable(GL_CULL_FACE);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, worlds.size() * sizeof(Mat4), worlds.data(), GL_STREAM_DRAW);
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(gl::kInstanceWorld + c);
    glVertexAttribPointer(gl::kInstanceWorld + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                          reinterpret_cast<void*>(sizeof(Vec4) * c));
    glVertexAttribDivisor(gl::kInstanceWorld + c, 1);
  }
  const SubMesh& sub = first.mesh->submeshes[first.submesh];
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(sub.indexStart) * 4),
                          static_cast<GLsizei>(group.size()));
  ++stats.drawCalls;
  stats.triangles +=
      static_cast<long long>(sub.indexCount / 3) * static_cast<long long>(group.size());
}

void GlRenderer::DrawOpaque(const FrameData& frame, Pass& pass, std::vector<int>& items) {
  // Same mesh, submesh and material side by side: those runs draw as one instanced call.
  auto simple = [&](int i) {
    const kw::DrawItem& it = frame.items[i];
    return it.jointPalette.empty() && !AnyWeight(it.morphWeights) &&
           it.mesh->topology == MeshTopology::Triangles;
  };
  auto key = [&](int i) {
    const kw::DrawItem& it = frame.items[i];
    // The shadow pass ignores materials, so more items share a run there.
    const void* material = pass.shadowPass && !it.material->doubleSided ? nullptr : it.material;
    return std::make_tuple(!simple(i), material, it.mesh->Id(), it.submesh, it.receiveShadows);
  };
  std::sort(items.begin(), items.end(), [&](int a, int b) { return key(a) < key(b); });
  RenderStats& stats = *pass.stats;
  std::vector<int> run;
  for (size_t i = 0; i < items.size();) {
    size_t j = i + 1;
    if (simple(items[i])) {
      while (j < items.size() && simple(items[j]) && key(items[j]) == key(items[i])) ++j;
    }
    if (j - i >= 2) {
      run.assign(items.begin() + i, items.begin() + j);
      DrawInstanced(frame, pass, run, stats);
    } else {
      DrawItem(frame, pass, items[i], stats);
    }
    i = j;
  }
  glBindVertexArray(0);
}

void GlRenderer::StreamDynamic(const std::vector<DynamicVertex>& vertices,
                               const std::vector<uint32_t>& indices) {
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(DynamicVertex), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
               GL_STREAM_DRAW);
}

void GlRenderer::DrawBlended(const FrameData& frame, Pass& pass, const std::vector<int>& items) {
  // Everything that blends, sorted far to near: transparent meshes, lines, particle batches.
  struct Entry {
    float distance;
    int queue;
    int kind;  // 0 item, 1 line, 2 particles
    int index;
  };
  std::vector<Entry> entries;
  const auto distanceTo = [&](Vec3 p) { return glm::length(p - pass.cameraPos); };
  for (int i : items) {
    entries.push_back(
        {distanceTo(itemBounds_[i].Center()), frame.items[i].material->renderQueue, 0, i});
  }
  const Mat4 cameraWorld = glm::inverse(pass.view);
  const Vec3 right = Vec3(cameraWorld[0]), up = Vec3(cameraWorld[1]);
  for (size_t i = 0; i < frame.lines.size(); ++i) {
    const LineStrip& line = frame.lines[i];
    if (line.points.size() < 2 || !line.material || !InMask(pass.mask, line.layer)) continue;
    Bounds b{line.points[0], line.points[0]};
    for (const Vec3& p : line.points) b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
    b.min -= Vec3(line.width), b.max += Vec3(line.width);
    if (!Intersects(pass.planes, b)) continue;
    entries.push_back({distanceTo(b.Center()), line.material->renderQueue, 1, static_cast<int>(i)});
  }
  for (size_t i = 0; i < frame.particles.size(); ++i) {
    const ParticleBatch& batch = frame.particles[i];
    if (batch.particles.empty() || !batch.material || !InMask(pass.mask, batch.layer)) continue;
    Vec3 c(0.0f);
    for (const Particle& p : batch.particles) c += p.position;
    c /= static_cast<float>(batch.particles.size());
    entries.push_back({distanceTo(c), batch.material->renderQueue, 2, static_cast<int>(i)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.queue < b.queue;
  });
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Entry& e : entries) {
    if (e.kind == 0) {
      DrawItem(frame, pass, e.index, *pass.stats);
      continue;
    }
    vertices.clear();
    indices.clear();
    const Material* material = nullptr;
    if (e.kind == 1) {
      const LineStrip& line = frame.lines[e.index];
      material = line.material;
      const size_t n = line.points.size();
      float length = 0.0f;
      for (size_t i = 0; i < n; ++i) {
        const Vec3 p = line.points[i];
        const Vec3 prev = line.points[i > 0 ? i - 1 : (line.loop ? n - 1 : 0)];
        const Vec3 next = line.points[i + 1 < n ? i + 1 : (line.loop ? 0 : n - 1)];
        Vec3 along = next - prev;
        if (glm::length(along) < 1e-6f) along = Vec3(1, 0, 0);
        Vec3 side = glm::cross(glm::normalize(along), glm::normalize(pass.cameraPos - p));
        if (glm::length(side) < 1e-6f) side = right;
        side =
            glm::normalize(side) * (0.5f * (line.widths.size() == n ? line.widths[i] : line.width));
        if (i > 0) length += glm::length(p - line.points[i - 1]);
        const Vec4 colour = line.colors.size() == n ? line.colors[i] : Vec4(1.0f);
        vertices.push_back({p - side, Vec2(length, 0.0f), colour});
        vertices.push_back({p + side, Vec2(length, 1.0f), colour});
      }
      const size_t segments = line.loop ? n : n - 1;
      for (size_t s = 0; s < segments; ++s) {
        const uint32_t a = static_cast<uint32_t>(2 * s),
                       b = static_cast<uint32_t>(2 * ((s + 1) % n));
        indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    } else {
      const ParticleBatch& batch = frame.particles[e.index];
      material = batch.material;
      std::vector<const Particle*> order;
      for (const Particle& p : batch.particles) order.push_back(&p);
      if (material->GetFloat("_Additive") <= 0.5f) {
        std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
          return distanceTo(a->position) > distanceTo(b->position);
        });
      }
      for (const Particle* p : order) {
        const float a = glm::radians(p->rotation), h = p->size * 0.5f;
        const Vec3 r = (right * std::cos(a) + up * std::sin(a)) * h;
        const Vec3 u = (up * std::cos(a) - right * std::sin(a)) * h;
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({p->position - r - u, Vec2(0, 0), p->color});
        vertices.push_back({p->position + r - u, Vec2(1, 0), p->color});
        vertices.push_back({p->position + r + u, Vec2(1, 1), p->color});
        vertices.push_back({p->position - r + u, Vec2(0, 1), p->color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
    }
    if (indices.empty()) continue;
    const gl::Program& p = Use(ProgramKind::Surface, false, false);
    SetFrameUniforms(p, frame, pass);
    SetMaterial(p, *material, pass, false);
    glUniformMatrix4fv(p.world, 1, GL_FALSE, glm::value_ptr(Mat4(1.0f)));
    glVertexAttrib4f(gl::kNormal, 0.0f, 1.0f, 0.0f, 0.0f);
    StreamDynamic(vertices, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++pass.stats->drawCalls;
    pass.stats->triangles += static_cast<long long>(indices.size() / 3);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawOverlay(const FrameData& frame) {
  if (frame.overlay.empty()) return;
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(frame.overlay.size() * 4);
  for (const UiQuad& q : frame.overlay) {
    const Vec2 size(q.rect.width, q.rect.height);
    const Vec2 origin(q.rect.x, q.rect.y);
    const Vec2 pivot = origin + size * q.pivot;
    const float a = glm::radians(q.rotation), c = std::cos(a), s = std::sin(a);
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (const Vec2& k : corners) {
      Vec2 p = origin + size * k - pivot;
      p = Vec2(p.x * c - p.y * s, p.x * s + p.y * c) + pivot;
      const Vec2 uv(q.uv.x + q.uv.width * k.x, q.uv.y + q.uv.height * k.y);
      vertices.push_back({Vec3(p, 0.0f), uv, q.color});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screen_.DrawTarget());
  glViewport(0, 0, screen_.width, screen_.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClear(GL_STENCIL_BUFFER_BIT);
  const gl::Program& p = Use(ProgramKind::Overlay, false, false);
  glUniform2f(p.screen, static_cast<float>(screen_.width), static_cast<float>(screen_.height));
  // The overlay reads x and y of the position stream; its z stays 0.
  StreamDynamic(vertices, indices);
  // Runs of quads that share a texture and a stencil state draw together.
  for (size_t i = 0; i < frame.overlay.size();) {
    const UiQuad& q = frame.overlay[i];
    size_t j = i + 1;
    while (j < frame.overlay.size() && frame.overlay[j].texture == q.texture &&
           frame.overlay[j].stencil == q.stencil && frame.overlay[j].stencilRef == q.stencilRef &&
           frame.overlay[j].colorWrite == q.colorWrite) {
      ++j;
    }
    BindTexture(0, q.texture);
    switch (q.stencil) {
      case StencilOp::None:
        glDisable(GL_STENCIL_TEST);
        break;
      case StencilOp::Write:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, q.stencilRef, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
      case StencilOp::TestEqual:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, q.stencilRef, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    }
    glUniform1f(p.alphaClip, q.stencil == StencilOp::Write ? 0.5f : -1.0f);
    const GLboolean write = q.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((j - i) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(i * 6 * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(2 * (j - i));
    i = j;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

Image GlRenderer::ReadPixels() {
  if (!screen_.resolveFbo) return {};
  Image image(screen_.width, screen_.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return image;
}

Image GlRenderer::ReadPixels(const Texture& target) {
  gl::Surface* s = resources_.FindTarget(target.Id());
  if (!s || !s->rendered) return {};
  Image image(s->width, s->height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return image;
}

}  // namespace kw
