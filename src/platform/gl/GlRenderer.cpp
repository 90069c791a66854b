// Draws a frame with GL ES 3: sun shadows, cameras in order, opaque then blended, then the overlay.
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/gl/GlPass.h"

namespace kw {

using gl::AnyWeight;
using gl::FrustumPlanes;
using gl::InMask;
using gl::Intersects;
using gl::IsBlended;
using gl::kShadowBias;
using gl::kShadowCasterReach;
using gl::ProgramKind;

// Needs a current GL ES context. Settles quality, samples and map size first, because the shadow
// map made at the end and the programs built later depend on them.
GlRenderer::GlRenderer(GlRendererSettings settings) : settings_(settings) {
  // GL returns null here when no context is current, which makes it a cheap test before any object
  // is created.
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
  // A negative count means choose: 4 samples normally, 0 at low quality. Any other value is taken
  // as asked, then capped to what the driver offers.
  samples_ = settings_.msaaSamples < 0 ? (lowQuality_ ? 0 : 4) : settings_.msaaSamples;
  // Only a negative size is replaced. A size of 0 stays, and EnsureShadowMap then makes no map.
  if (settings_.shadowMapSize < 0) settings_.shadowMapSize = lowQuality_ ? 1024 : 2048;
  smoothing_ = samples_ == 0 && settings_.edgeSmoothing;
  samples_ = std::min(samples_, static_cast<int>(maxSamples));
  // One sample per pixel is no multisampling, so it is treated as 0.
  if (samples_ == 1) samples_ = 0;

  resources_.Init();
  glGenTextures(1, &jointTexture_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVertices_);
  glGenBuffers(1, &dynamicIndices_);
  // The vertex array records the index buffer and the attribute layout, so drawing dynamic
  // geometry later needs only this one bind.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  const GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(gl::kPosition);
  // A null pointer is offset 0, so the position must stay the first member of DynamicVertex.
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
  // These constants belong to the context and not to a vertex array, so setting them here serves
  // every array that has the stream disabled. The weights and joints below put the full weight on
  // joint 0.
  glVertexAttrib4f(gl::kUv0, 0.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(gl::kUv1, 0.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(gl::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
  glVertexAttrib4f(gl::kWeights, 1.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttribI4ui(gl::kJoints, 0, 0, 0, 0);
  EnsureShadowMap();
}

// GL names can only be deleted while their context is current, so the renderer must go before the
// context does.
GlRenderer::~GlRenderer() {
  for (auto& [variant, program] : programs_) glDeleteProgram(program.id);
  gl::Resources::FreeSurface(screen_);
  gl::Resources::FreeSurface(smoothed_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  if (shadowCacheFbo_) glDeleteFramebuffers(1, &shadowCacheFbo_);
  if (shadowCacheDepth_) glDeleteRenderbuffers(1, &shadowCacheDepth_);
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

// Builds a line such as "llvmpipe, no MSAA, smoothed edges, low quality" from the choices made in
// the constructor.
std::string GlRenderer::Description() const {
  std::string out = driver_;
  out += samples_ > 0 ? ", " + std::to_string(samples_) + "x MSAA" : ", no MSAA";
  out += smoothing_ ? ", smoothed edges" : "";
  out += lowQuality_ ? ", low quality" : "";
  return out;
}

// Programs are built the first time a combination is asked for and kept until the destructor. The
// program is made current here, so callers set uniforms only after this call.
const gl::Program& GlRenderer::Use(ProgramKind kind, bool skinned, bool instanced, bool alphaTest) {
  gl::ProgramVariant variant{kind, skinned, instanced, alphaTest};
  auto it = programs_.find(variant);
  if (it == programs_.end())
    it = programs_.emplace(variant, gl::BuildProgram(variant, lowQuality_)).first;
  glUseProgram(it->second.id);
  return it->second;
}

void GlRenderer::EnsureScreen(int width, int height) {
  // The check for resolveFbo makes the first call build the surface even if the sizes happen to
  // match.
  if (screen_.width == width && screen_.height == height && screen_.resolveFbo) return;
  gl::Resources::FreeSurface(screen_);
  gl::Resources::MakeSurface(screen_, width, height, samples_);
  gl::Resources::FreeSurface(smoothed_);
  // The smoothed copy takes no samples, since smoothing is used in place of multisampling.
  if (smoothing_) gl::Resources::MakeSurface(smoothed_, width, height, 0);
}

// Does nothing if the size is not positive or the map exists. shadowTexture_ then stays 0 in the
// first case, and RenderCamera takes that as shadows off.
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
  // With comparison on, a lookup returns how much of the sample passes the depth test and not the
  // depth itself. ES 3 also needs it for linear filtering of a depth texture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has depth only, so colour writes and reads are switched off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make the shadow map");
  }
  // The cache of still scenery's depth: plain depth, copied into the map each frame.
  glGenRenderbuffers(1, &shadowCacheDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, shadowCacheDepth_);
  // The format and size must equal the shadow map's, because a depth blit between differing
  // formats is an error.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
  glGenFramebuffers(1, &shadowCacheFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowCacheFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            shadowCacheDepth_);
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without the cache every caster is drawn each frame; nothing else changes.
    glDeleteFramebuffers(1, &shadowCacheFbo_);
    glDeleteRenderbuffers(1, &shadowCacheDepth_);
    // Zero tells ShadowPass that there is no cache and keeps the destructor from deleting the
    // names again.
    shadowCacheFbo_ = shadowCacheDepth_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the whole frame: per-frame state is reset, cameras render in order, then come smoothing,
// the overlay and the copy to the window. The resets must precede the cameras, which read the
// bounds and fill the morph slots and caster keys.
void GlRenderer::Render(const FrameData& frame) {
  ++frameNumber_;
  stats_ = {};
  shadowStats_ = {};
  // A window of no size still gets a 1 by 1 surface, as GL cannot render to an empty one.
  const int width = std::max(frame.width, 1), height = std::max(frame.height, 1);
  EnsureScreen(width, height);

  // Last frame's keys are sorted because ShadowPass looks them up by binary search; this frame's
  // are gathered afresh. Swapping keeps both vectors' storage.
  std::swap(lastCasterKeys_, casterKeys_);
  std::sort(lastCasterKeys_.begin(), lastCasterKeys_.end());
  casterKeys_.clear();
  shadowCachedThisFrame_ = false;
  itemBounds_.resize(frame.items.size());
  morphSlotOfItem_.assign(frame.items.size(), -1);
  morphSlotsUsed_ = 0;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const kw::DrawItem& item = frame.items[i];
    // Items without a mesh keep whatever box was there; both culling loops skip them before
    // reading it.
    if (item.mesh) itemBounds_[i] = item.mesh->bounds.Transformed(item.world);
  }

  // Whatever no camera covers is black.
  glBindFramebuffer(GL_FRAMEBUFFER, screen_.DrawTarget());
  // glClear obeys the scissor and the write masks, so what earlier draws left set must be undone
  // or part of the surface would keep its old contents.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  for (const CameraData& camera : frame.cameras) RenderCamera(frame, camera);
  // The overlay goes on after smoothing: text and cards are drawn crisp already.
  final_ = &screen_;
  if (smoothing_) {
    SmoothEdges(screen_, smoothed_);
    final_ = &smoothed_;
  }
  DrawOverlay(frame, *final_);

  // The overlay may have been drawn into a multisampled buffer, so it is resolved before the copy
  // to the window.
  Resolve(*final_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  resources_.Collect(frameNumber_);
  // A GL error is a fault of this renderer: say so once, without stopping the game.
  if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedGlError_) {
    reportedGlError_ = true;
    char code[16];
    std::snprintf(code, sizeof(code), "0x%04x", error);
    ReportWarning(std::string("the GL ES renderer met GL error ") + code + " in frame " +
                  std::to_string(frameNumber_));
  }
}

// Copies the multisampled picture into the plain one that can be sampled and read. A surface
// without a separate drawFbo needs no copy. The scissor goes off first, since blits are clipped by
// it.
void GlRenderer::Resolve(const gl::Surface& s) {
  if (!s.drawFbo) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.drawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

// Culls and sorts the items for one camera, brings the shadow map up to date, then draws solid,
// sky and blended in that order. Its viewport is a fraction of the target's size.
void GlRenderer::RenderCamera(const FrameData& frame, const CameraData& camera) {
  gl::Surface* surface = &screen_;
  if (camera.target) {
    if (camera.target->Width() <= 0 || camera.target->Height() <= 0) return;
    surface = &resources_.Target(camera.target, samples_, frameNumber_);
  }
  Pass pass;
  pass.view = camera.view;
  pass.projection = camera.projection;
  pass.viewProj = camera.projection * camera.view;
  // The inverse view matrix takes camera space to the world, so its last column is the camera's
  // position.
  pass.cameraPos = Vec3(glm::inverse(camera.view)[3]);
  pass.planes = FrustumPlanes(pass.viewProj);
  pass.mask = camera.cullingMask;
  pass.stats = &stats_;

  // Which items this camera sees, split into solid and blended.
  std::vector<int> opaque, blended;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const kw::DrawItem& item = frame.items[i];
    if (!item.mesh || !item.material || !InMask(camera.cullingMask, item.layer)) continue;
    // DrawOne and DrawInstanced index submeshes without a check, so bad indices must be dropped
    // here.
    if (item.submesh < 0 || item.submesh >= static_cast<int>(item.mesh->submeshes.size())) continue;
    // Skinned meshes move away from their bind pose's box; they are few, so never culled.
    if (item.jointPalette.empty() && !Intersects(pass.planes, itemBounds_[i])) continue;
    (IsBlended(item.material->Kind()) ? blended : opaque).push_back(static_cast<int>(i));
  }

  pass.shadowed = camera.shadows && shadowTexture_ != 0;
  // This binds its own framebuffer and viewport, so it has to run before the camera's target is
  // set up below.
  if (pass.shadowed) ShadowPass(frame, camera, pass.viewProj);

  const Rect& r = camera.viewport;
  // On a surface 1280 wide, x 0.5 starts at pixel 640. The width and height are kept to at least
  // one pixel.
  const int x = static_cast<int>(r.x * surface->width), y = static_cast<int>(r.y * surface->height);
  const int w = std::max(1, static_cast<int>(r.width * surface->width));
  const int h = std::max(1, static_cast<int>(r.height * surface->height));
  pass.camera = &camera;
  pass.targetWidth = surface->width;
  pass.targetHeight = surface->height;
  pass.viewport[0] = x, pass.viewport[1] = y, pass.viewport[2] = w, pass.viewport[3] = h;
  glBindFramebuffer(GL_FRAMEBUFFER, surface->DrawTarget());
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear ignores the viewport but not the scissor; without it, a camera covering a corner would
  // wipe the whole surface.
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
  DrawOpaque(frame, pass, opaque);
  // The sky goes behind what was drawn, so only the pixels it shows are shaded.
  if (camera.clear == ClearMode::Sky) DrawSky(frame, pass.viewProj);
  // Blended items come last because they mix with the colours already there, the sky's included.
  DrawBlended(frame, pass, blended);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  if (camera.target) {
    // Resolved at once, so cameras later in the frame can sample this target. The flag lets
    // ReadPixels return it.
    Resolve(*surface);
    surface->rendered = true;
  }
}

namespace {

// FNV-1a over raw bytes, seeded.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed) {
  uint64_t h = 1469598103934665603ull ^ seed;
  const auto* p = static_cast<const unsigned char*>(data);
  // Each byte is mixed in before the multiply, so the order of bytes matters. No bytes at all give
  // the seeded start value.
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// What a caster looks like to the sun: its mesh and version, submesh, sides and place.
uint64_t CasterKey(const kw::DrawItem& item) {
  // The matrix is compared by its bits, so the slightest move gives a new key. The first hash
  // seeds the second, which ties place and mesh together.
  uint64_t h = HashBytes(&item.world, sizeof(item.world), item.mesh->Id());
  const uint64_t more[3] = {item.mesh->Version(), static_cast<uint64_t>(item.submesh),
                            item.material->doubleSided ? 1u : 0u};
  return HashBytes(more, sizeof(more), h);
}

// The corners of the part of a camera's view within `distance` metres of it.
std::array<Vec3, 8> ViewCorners(const Mat4& viewProj, float distance) {
  // Undoes the projection for the corners of the clip cube. Bit 0 of i picks right or left and bit
  // 1 top or bottom, so i = 1 is the lower right; near corners fill 0 to 3 and far ones 4 to 7.
  const Mat4 inv = glm::inverse(viewProj);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 4; ++i) {
    const Vec2 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f);
    Vec4 n = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 f = inv * Vec4(ndc, 1.0f, 1.0f);
    // A perspective projection leaves w different from 1, so the division is needed to get world
    // positions.
    Vec3 nearP = Vec3(n) / n.w, farP = Vec3(f) / f.w;
    Vec3 ray = farP - nearP;
    float len = glm::length(ray);
    // The far corner is pulled in along its own edge: an edge of 300 m with a distance of 60 is
    // scaled by 0.2.
    if (len > distance) farP = nearP + ray * (distance / len);
    corners[i] = nearP;
    corners[i + 4] = farP;
  }
  return corners;
}

}  // namespace

// Fits the sun's orthographic view around what the camera sees, then draws the casters' depth. It
// leaves shadowMatrix_ and shadowTexelWorld_ for SetFrameUniforms, so the camera's own draws must
// follow it.
void GlRenderer::ShadowPass(const FrameData& frame, const CameraData& camera,
                            const Mat4& viewProj) {
  const Lighting& light = frame.lighting;
  const int size = settings_.shadowMapSize;
  const std::array<Vec3, 8> corners = ViewCorners(viewProj, light.shadowDistance);
  // A second camera of the frame that looks into the part the map already covers (a card's
  // portrait of a dog in the garden) uses it as it is.
  if (shadowFrame_ == frameNumber_ && shadowMask_ == camera.cullingMask) {
    // shadowMatrix_ ends in texture space; taking the bias off again gives clip space, where the
    // borders are at plus and minus w. The 0.98 keeps the view a little away from the map's edge.
    const Mat4 lightViewProj = glm::inverse(kShadowBias) * shadowMatrix_;
    const bool inside = std::all_of(corners.begin(), corners.end(), [&](const Vec3& c) {
      const Vec4 p = lightViewProj * Vec4(c, 1.0f);
      return std::abs(p.x) < 0.98f * p.w && std::abs(p.y) < 0.98f * p.w && std::abs(p.z) < p.w;
    });
    if (inside) return;
  }
  shadowFrame_ = frameNumber_;
  // Casters are chosen by this mask, so a camera with another mask cannot reuse the map.
  shadowMask_ = camera.cullingMask;
  // The view wrapped in a sphere, so the map does not swim as the camera turns.
  Vec3 center(0.0f);
  for (const Vec3& c : corners) center += c / 8.0f;
  float radius = 0.0f;
  for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - center));
  // Rounded up to quarter metres, so tiny rounding differences do not change the texel size: 10.1
  // becomes 10.25.
  radius = std::ceil(radius * 4.0f) / 4.0f;

  const Vec3 dir = glm::normalize(light.sunDirection);
  // lookAt needs an up vector that is not parallel to the view. With the sun within about 8
  // degrees of vertical, Z takes over from Y.
  const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // The eye stands back beyond the sphere to catch casters on the sun's side. With a radius of 20
  // it is 80 m from the center, and the depth range of 100 ends at the sphere's far side.
  const float back = radius + kShadowCasterReach;
  Mat4 lightView = glm::lookAtLH(center - dir * back, center, up);
  Mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
  // Snap the map to whole texels: shadows' edges stay put as the camera moves.
  Mat4 lightViewProj = lightProj * lightView;
  // The world origin's place in texels shows how far the grid is off. On a 2048 map, 0.3003 lands
  // at 307.51, so the map shifts by 0.49 texel, or 0.49 * 2 / 2048 in clip units.
  Vec4 origin = lightViewProj * Vec4(0, 0, 0, 1) * (size * 0.5f);
  Vec2 snap = (glm::round(Vec2(origin)) - Vec2(origin)) * (2.0f / size);
  // An orthographic w is 1, so adding to the translation column moves the result by just that
  // much.
  lightProj[3][0] += snap.x;
  lightProj[3][1] += snap.y;
  lightViewProj = lightProj * lightView;

  shadowMatrix_ = kShadowBias * lightViewProj;
  // The map spans 2 * radius metres: a radius of 16 over 2048 texels makes each 0.0156 m wide.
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
    // Only solid kinds cast; blended ones and the sky are left out.
    if (kind != ShaderKind::Lit && kind != ShaderKind::Unlit) continue;
    if (item.submesh < 0 || item.submesh >= static_cast<int>(item.mesh->submeshes.size())) continue;
    // Tested against the sun's box and not the camera's view, so a caster off screen still counts.
    if (item.jointPalette.empty() && !Intersects(pass.planes, itemBounds_[i])) continue;
    casters.push_back(static_cast<int>(i));
  }

  // Scenery that stood still since the last frame is drawn into a cached map, redrawn only when
  // that scenery or the sun's view of it changes; what moves is drawn over a copy of it.
  std::vector<int> still, moving;
  // The sun's matrix and the mask go into the key, so a change in either redraws the cache even if
  // no caster moved.
  uint64_t stillKey = HashBytes(&lightViewProj, sizeof(lightViewProj), camera.cullingMask);
  // The cache holds one view of the sun, so only the first shadow pass of a frame uses it; another
  // would overwrite what the next frame hopes to find.
  const bool cacheable = shadowCacheFbo_ != 0 && !shadowCachedThisFrame_;
  for (int i : casters) {
    const kw::DrawItem& item = frame.items[i];
    const uint64_t key = CasterKey(item);
    // Recorded for moving casters too: one that stops is found here next frame and then joins the
    // still ones, which changes stillKey and redraws the cache once.
    casterKeys_.push_back(key);
    const bool stands = cacheable && item.jointPalette.empty() && !AnyWeight(item.morphWeights) &&
                        std::binary_search(lastCasterKeys_.begin(), lastCasterKeys_.end(), key);
    if (stands) {
      still.push_back(i);
      stillKey += key * 0x9e3779b97f4a7c15ull;  // order does not matter
    } else {
      // Without the cache everything lands here and is drawn onto a cleared map.
      moving.push_back(i);
    }
  }

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depth slightly away from the sun, more on steep slopes, so that surfaces do not
  // shadow themselves through rounding.
  glPolygonOffset(1.5f, 3.0f);
  glViewport(0, 0, size, size);
  if (cacheable) {
    shadowCachedThisFrame_ = true;
    if (stillKey != shadowCacheKey_) {
      glBindFramebuffer(GL_FRAMEBUFFER, shadowCacheFbo_);
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawOpaque(frame, pass, still);
      shadowCacheKey_ = stillKey;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shadowCacheFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
    // The copy overwrites the map's full depth, so it needs no clear; moving casters are then
    // depth tested against the still ones.
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  DrawOpaque(frame, pass, moving);
  // Left on, the offset would shift the depth of the camera's own triangles as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws a single triangle from a vertex array without streams; the inverse matrix lets the shader
// turn screen positions into view directions. Depth is tested but not written, so blended items
// drawn next are not hidden by the sky.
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
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

// Reads the last rendered frame, overlay included, from the resolved buffer, since GL cannot read
// pixels from a multisampled one. GL delivers the bottom row first.
Image GlRenderer::ReadPixels() {
  if (!final_->resolveFbo) return {};
  Image image(final_->width, final_->height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return image;
}

Image GlRenderer::ReadPixels(const Texture& target) {
  gl::Surface* s = resources_.FindTarget(target.Id());
  // A target that no camera has drawn yet gives an empty image instead of undefined pixels.
  if (!s || !s->rendered) return {};
  Image image(s->width, s->height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return image;
}

}  // namespace kw
