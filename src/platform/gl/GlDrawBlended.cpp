// The GL renderer drawing what blends (far to near), the edge smoothing and the 2D overlay.
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/GlPass.h"
#include "platform/gl/GlRenderer.h"

namespace kw {

using gl::InMask;
using gl::Intersects;
using gl::ProgramKind;

// Draws blended scene content, smooths edges from one surface into another and lays 2D quads over
// the result. DrawBlended puts meshes, lines, particle batches and the camera's canvas into one
// list, so they interleave by distance. Lines and particles are built as triangles in world space
// and sent through StreamDynamic; canvas and overlay both end in DrawQuads, which uses the same
// dynamic buffers. Each StreamDynamic replaces the previous contents, so its draws must be issued
// before the next. The methods also share GL state, and most of their closing lines put back what
// later drawing relies on.
void GlRenderer::StreamDynamic(const std::vector<DynamicVertex>& vertices,
                               const std::vector<uint32_t>& indices) {
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  // Specifying the whole buffer anew lets the driver hand out fresh memory instead of waiting for
  // draws that still read the old one.
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(DynamicVertex), vertices.data(),
               GL_STREAM_DRAW);
  // The index buffer binding belongs to the vertex array, so the vertex array has to be bound
  // before this.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
               GL_STREAM_DRAW);
}

// Each entry is sorted as a whole by one point, so two long lines or wide batches that cross are
// not split where they meet. The indices in `items` address itemBounds_ and frame.items alike.
void GlRenderer::DrawBlended(const FrameData& frame, Pass& pass, const std::vector<int>& items) {
  // Everything that blends, sorted far to near: transparent meshes, lines, particle batches.
  struct Entry {
    float distance;
    int queue;
    int kind;  // 0 item, 1 line, 2 particles, 3 the camera's canvases
    int index;
  };
  std::vector<Entry> entries;
  const auto distanceTo = [&](Vec3 p) { return glm::length(p - pass.cameraPos); };
  for (int i : items) {
    entries.push_back(
        {distanceTo(itemBounds_[i].Center()), frame.items[i].material->renderQueue, 0, i});
  }
  // The first two columns of the camera's world matrix are its right and up axes; particles are
  // laid out along them so that they face the camera.
  const Mat4 cameraWorld = glm::inverse(pass.view);
  const Vec3 right = Vec3(cameraWorld[0]), up = Vec3(cameraWorld[1]);
  for (size_t i = 0; i < frame.lines.size(); ++i) {
    const LineStrip& line = frame.lines[i];
    if (line.points.size() < 2 || !line.material || !InMask(pass.mask, line.layer)) continue;
    Bounds b{line.points[0], line.points[0]};
    for (const Vec3& p : line.points) b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
    // The box grows by the full greatest width on every side, more than the half width the ribbon
    // needs, so a line just outside the view is kept while its edge may still show.
    float widest = line.width;
    for (float w : line.widths) widest = std::max(widest, w);
    b.min -= Vec3(widest), b.max += Vec3(widest);
    if (!Intersects(pass.planes, b)) continue;
    entries.push_back({distanceTo(b.Center()), line.material->renderQueue, 1, static_cast<int>(i)});
  }
  for (size_t i = 0; i < frame.particles.size(); ++i) {
    const ParticleBatch& batch = frame.particles[i];
    if (batch.particles.empty() || !batch.material || !InMask(pass.mask, batch.layer)) continue;
    // The batch sorts by the mean position of its particles; the empty test above also keeps the
    // division from being by zero.
    Vec3 c(0.0f);
    for (const Particle& p : batch.particles) c += p.position;
    c /= static_cast<float>(batch.particles.size());
    entries.push_back({distanceTo(c), batch.material->renderQueue, 2, static_cast<int>(i)});
  }
  if (pass.camera && !pass.camera->canvas.empty()) {
    // The whole canvas is one entry at its plane's distance: farther entries are drawn before it,
    // nearer ones after.
    entries.push_back({pass.camera->canvasDistance, 3000, 3, 0});
  }
  // At equal distance the lower queue goes first, and the stable sort then keeps the order of
  // gathering. Distances 5, 12, 5 with queues 3100, 3000, 3000 draw as second, third, first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.queue < b.queue;
  });
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Entry& e : entries) {
    if (e.kind == 0) {
      DrawOne(frame, pass, e.index, *pass.stats);
      continue;
    }
    if (e.kind == 3) {
      DrawCameraCanvas(pass);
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
        // An end of an open line uses itself for the missing neighbour, while a loop wraps round.
        // With four points, point 0 looks at 3 and 1 in a loop, at 0 and 1 otherwise.
        const Vec3 prev = line.points[i > 0 ? i - 1 : (line.loop ? n - 1 : 0)];
        const Vec3 next = line.points[i + 1 < n ? i + 1 : (line.loop ? 0 : n - 1)];
        Vec3 along = next - prev;
        // Neighbours that coincide give no direction, and normalising a zero vector would spread
        // NaN through the vertices.
        if (glm::length(along) < 1e-6f) along = Vec3(1, 0, 0);
        // Perpendicular to both the line and the view, which turns the ribbon's flat side to the
        // camera. Where the line points straight at the camera the product vanishes and the
        // camera's right axis serves instead.
        Vec3 side = glm::cross(glm::normalize(along), glm::normalize(pass.cameraPos - p));
        if (glm::length(side) < 1e-6f) side = right;
        side =
            glm::normalize(side) * (0.5f * (line.widths.size() == n ? line.widths[i] : line.width));
        // The texture's u is the distance along the line in world units, not a fraction of its
        // length.
        if (i > 0) length += glm::length(p - line.points[i - 1]);
        const Vec4 colour = line.colors.size() == n ? line.colors[i] : Vec4(1.0f);
        vertices.push_back({p - side, Vec2(length, 0.0f), colour});
        vertices.push_back({p + side, Vec2(length, 1.0f), colour});
      }
      const size_t segments = line.loop ? n : n - 1;
      for (size_t s = 0; s < segments; ++s) {
        // Point s owns vertices 2s and 2s + 1. The modulo closes a loop: with three points,
        // segment 2 joins vertices 4 and 5 to 0 and 1.
        const uint32_t a = static_cast<uint32_t>(2 * s),
                       b = static_cast<uint32_t>(2 * ((s + 1) % n));
        indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    } else {
      const ParticleBatch& batch = frame.particles[e.index];
      material = batch.material;
      std::vector<const Particle*> order;
      for (const Particle& p : batch.particles) order.push_back(&p);
      // Additive blending sums to the same result in any order, so only other materials pay for
      // the sort. Pointers are sorted because the batch is const.
      if (material->GetFloat("_Additive") <= 0.5f) {
        std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
          return distanceTo(a->position) > distanceTo(b->position);
        });
      }
      for (const Particle* p : order) {
        const float a = glm::radians(p->rotation), h = p->size * 0.5f;
        // The particle's rotation turns the camera axes within their own plane, each scaled to
        // half its size. At 90 degrees r points along up and u against right.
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
    // A canvas drawn in between leaves another program in use, so the program and its uniforms are
    // set again for each entry.
    const gl::Program& p = Use(ProgramKind::Surface, false, false);
    SetFrameUniforms(p, frame, pass);
    SetMaterial(p, *material, pass, false);
    // The vertices are already in world space.
    glUniformMatrix4fv(p.world, 1, GL_FALSE, glm::value_ptr(Mat4(1.0f)));
    // Dynamic vertices carry position, texture coordinates and colour only; the normal is this
    // constant, straight up.
    glVertexAttrib4f(gl::kNormal, 0.0f, 1.0f, 0.0f, 0.0f);
    StreamDynamic(vertices, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++pass.stats->drawCalls;
    pass.stats->triangles += static_cast<long long>(indices.size() / 3);
  }
  glBindVertexArray(0);
  // The depth mask also governs glClear, so with writes left off a later depth clear would do
  // nothing.
  glDepthMask(GL_TRUE);
}

// Every test that could reject a pixel is off, so one triangle can fill the target. Only the depth
// test is turned on again; scissor, blending and culling stay off for whatever draws next.
void GlRenderer::SmoothEdges(const gl::Surface& from, gl::Surface& to) {
  glBindFramebuffer(GL_FRAMEBUFFER, to.DrawTarget());
  glViewport(0, 0, to.width, to.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  const gl::Program& p = Use(ProgramKind::Smooth, false, false);
  // Here the screen uniform holds the size of one source texel, 1/1280 for a width of 1280,
  // whereas DrawQuads passes the size in pixels.
  glUniform2f(p.screen, 1.0f / static_cast<float>(from.width),
              1.0f / static_cast<float>(from.height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, from.texture);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawCameraCanvas(Pass& pass) {
  // The plane's depth: a point that far ahead of the camera, through its projection.
  const Vec4 clip = pass.projection * Vec4(0.0f, 0.0f, pass.camera->canvasDistance, 1.0f);
  // Clamping keeps a canvas nearer than the near plane or beyond the far one from being clipped
  // away.
  const float depth = std::clamp(clip.z / clip.w, -1.0f, 1.0f);
  // Quads are screen pixels of the whole target; the camera's scissor still bounds them.
  glViewport(0, 0, pass.targetWidth, pass.targetHeight);
  DrawQuads(pass.camera->canvas, pass.targetWidth, pass.targetHeight, &depth, *pass.stats);
  // The entries after the canvas need the camera's own viewport again.
  glViewport(pass.viewport[0], pass.viewport[1], pass.viewport[2], pass.viewport[3]);
  glEnable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawOverlay(const FrameData& frame, gl::Surface& surface) {
  if (frame.overlay.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, surface.DrawTarget());
  glViewport(0, 0, surface.width, surface.height);
  // A scissor left on by a camera would cut the overlay to that camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
  DrawQuads(frame.overlay, surface.width, surface.height, nullptr, stats_);
}

// Draws quads in list order, later ones over earlier ones. With a depth they are tested against
// the scene at that one depth but write none; with null they are drawn regardless of depth.
void GlRenderer::DrawQuads(const std::vector<UiQuad>& quads, int width, int height,
                           const float* depth, RenderStats& stats) {
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(quads.size() * 4);
  for (const UiQuad& q : quads) {
    const Vec2 size(q.rect.width, q.rect.height);
    const Vec2 origin(q.rect.x, q.rect.y);
    // The pivot is a fraction of the rectangle: x = 100, width 40 and pivot 0.5 turn the quad
    // about x = 120.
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
    // Exactly six indices per quad, in list order, so quad i starts at index 6 * i; the draw calls
    // below count on it.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (depth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // glClear obeys the stencil mask, so all bits are opened first. Clearing here keeps the marks of
  // one list of quads from affecting the next.
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
  const gl::Program& p = Use(ProgramKind::Overlay, false, false);
  glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
  glUniform1f(p.depth, depth ? *depth : 0.0f);
  // The quads read x and y of the position stream; its z stays 0.
  StreamDynamic(vertices, indices);
  // Runs of quads that share a texture and a stencil state draw together.
  const auto sameState = [](const UiQuad& a, const UiQuad& b) {
    return a.texture == b.texture && a.stencil == b.stencil && a.stencilRef == b.stencilRef &&
           a.colorWrite == b.colorWrite && a.clearMark == b.clearMark;
  };
  // Only neighbours join, which preserves the drawing order: textures A, A, B, A in the same
  // stencil state make three draws.
  for (size_t i = 0; i < quads.size();) {
    const UiQuad& q = quads[i];
    size_t j = i + 1;
    while (j < quads.size() && sameState(quads[j], q)) ++j;
    BindTexture(0, q.texture);
    // A testing quad with clearMark zeroes the mark wherever it passes; Write and None do not use
    // this value.
    const GLenum passed = q.clearMark ? GL_ZERO : GL_KEEP;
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
        glStencilOp(GL_KEEP, GL_KEEP, passed);
        break;
      case StencilOp::TestNotEqual:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, q.stencilRef, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, passed);
        break;
    }
    // A fragment marks the stencil however faint it is unless it is discarded, so quads that write
    // marks get a threshold of 0.5; the others get -1, below any alpha.
    glUniform1f(p.alphaClip, q.stencil == StencilOp::Write ? 0.5f : -1.0f);
    // With colour off, a quad can still mark the stencil without being seen.
    const GLboolean write = q.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
    // The last argument is a byte offset into the bound index buffer: for i = 2 and j = 5 it is 2
    // * 6 * 4 = 48, and 18 indices are drawn.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((j - i) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(i * 6 * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(2 * (j - i));
    i = j;
  }
  // The last run may have left colour writes off, which would also mask later clears and draws.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace kw
