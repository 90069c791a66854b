// The GL renderer drawing meshes: materials, skins, blend shapes and instanced runs.
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/GlPass.h"
#include "platform/gl/GlRenderer.h"

namespace kw {

using gl::AnyWeight;
using gl::IsBlended;
using gl::kJointUnit;
using gl::kShadowUnit;
using gl::ProgramKind;

// Uniform values live in the program object, so DrawOne and DrawInstanced call this after each
// Use, which has made p current. A shadow pass gets the view-projection alone, since only depth is
// drawn there. sunDirection must not be zero, because normalizing it would divide by zero.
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
  // Shadows can be switched off with a map size of 0; the floor of 1 keeps the division below
  // finite.
  const float size = static_cast<float>(std::max(settings_.shadowMapSize, 1));
  // Softness counts texels and becomes a fraction of the map, never under half a texel: softness 2
  // on a 2048 map gives 2 / 2048, about 0.001.
  glUniform1f(p.shadowRadius, std::max(l.shadowSoftness, 0.5f) / size);
  // The bias follows the texel size ShadowPass worked out, so a wider map pushes further: a texel
  // of 0.0156 m gives about 0.039 m.
  glUniform1f(p.normalBias, shadowTexelWorld_ * 2.5f);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
}

GLuint GlRenderer::BindTexture(int unit, const Texture* texture) {
  // Uploading binds on the active unit, so pick the unit first.
  glActiveTexture(GL_TEXTURE0 + unit);
  // A missing texture becomes the white one, so the unit never keeps the picture of the previous
  // draw.
  GLuint id = texture ? resources_.Texture(*texture, frameNumber_) : resources_.White();
  glBindTexture(GL_TEXTURE_2D, id);
  return id;
}

// Sets the material's uniforms and also the culling, blending and depth-write state. GL state
// outlives a draw, so both branches of each choice set it in full. In a shadow pass it returns at
// once, and the callers set culling themselves.
void GlRenderer::SetMaterial(const gl::Program& p, const Material& m, const Pass& pass,
                             bool receiveShadows) {
  if (pass.shadowPass) return;
  const ShaderKind kind = m.Kind();
  // A coat shown through a mask keeps its picture in "_ColorTex" and the mask in "_MainTex".
  const bool coat = m.HasTexture("_ColorTex");
  // With "_ColorTex" present the two names swap roles. Offsets and scales are read below under the
  // same swapped names, so each picture keeps its own tiling.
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
  glUniform1f(p.maskUv1, m.GetFloat("_MaskUv1", 0.0f));
  glUniform4fv(p.color, 1, glm::value_ptr(m.GetColor("_Color")));
  // White stands in for absent textures, so these flags are how the shader can tell a missing
  // picture from a white one.
  glUniform1f(p.useMask, mask ? 1.0f : 0.0f);
  glUniform1f(p.hasMainTex, main ? 1.0f : 0.0f);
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
  // Shadows need all three: a lit kind, a camera pass with a shadow map, and an item that accepts
  // them.
  glUniform1f(p.shadowOn, lit && pass.shadowed && receiveShadows ? 1.0f : 0.0f);

  // Particles and lines are drawn from both sides whatever the material says.
  if (m.doubleSided || kind == ShaderKind::Particle || kind == ShaderKind::Line) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  if (IsBlended(kind)) {
    glEnable(GL_BLEND);
    if (m.GetFloat("_Additive") > 0.5f) {
      // Additive colour is source times its alpha plus what is there: 0.5 at alpha 0.5 over 0.25
      // gives 0.5. The target's alpha is left as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75. With GL_SRC_ALPHA for alpha too it would stay at 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Blended surfaces are still depth tested but must not hide what is drawn behind them later.
    // glClear obeys this mask too, so it has to be back on before the next depth clear.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

// Holds one palette at a time: each skinned draw overwrites the rows of the one before, so the
// upload must come right before its draw.
void GlRenderer::UploadJoints(std::span<const Mat4> palette) {
  const int rows = static_cast<int>(palette.size());
  glActiveTexture(GL_TEXTURE0 + kJointUnit);
  glBindTexture(GL_TEXTURE_2D, jointTexture_);
  // Storage only grows, from at least 64 rows: 20 joints allocate 64, 80 then reallocate 80, and
  // 30 after that reuse those 80.
  if (rows > jointRows_) {
    jointRows_ = std::max(rows, 64);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, jointRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
    // The default minifying filter expects mipmaps, and 32-bit float textures are not filterable
    // in plain ES 3, so without GL_NEAREST the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // Each joint is one row of four texels, one per matrix column.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, rows, GL_RGBA, GL_FLOAT, palette.data());
}

// Gives the mesh's own vertex array, or one holding a blended copy when a shape has weight. The
// copy is made once per item and frame; the shadow pass and later cameras find it through
// morphSlotOfItem_.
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
  // Works on copies, because other items may draw the same mesh with other weights.
  std::vector<Vec3> positions = mesh.positions;
  std::vector<Vec3> normals = mesh.normals;
  // Stops at the shorter list: three shapes with two weights blend the first two.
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
  // Render sets the used count back to 0, so slots are reused from frame to frame and new GL
  // objects are made only when one frame needs more than before.
  if (morphSlotsUsed_ == static_cast<int>(morphSlots_.size())) {
    MorphSlot s;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.positions);
    glGenBuffers(1, &s.normals);
    morphSlots_.push_back(s);
  }
  // slotIndex refers into morphSlotOfItem_, so this also records the slot for later passes. The
  // slot reference is taken after push_back, which may move the vector.
  slotIndex = morphSlotsUsed_++;
  MorphSlot& slot = morphSlots_[slotIndex];
  glBindVertexArray(slot.vao);
  auto attrib = [](GLuint slotId, GLuint buffer, int n) {
    // A reused slot may still have this stream enabled from another mesh. Once disabled, it reads
    // the constant set in the constructor.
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
    // Joint numbers need the integer form of the call; glVertexAttribPointer would hand them to
    // the shader as floats.
    glVertexAttribIPointer(gl::kJoints, 4, GL_UNSIGNED_SHORT, 0, nullptr);
  } else {
    glDisableVertexAttribArray(gl::kJoints);
  }
  // The index buffer binding is stored in the vertex array, so the slot draws with the mesh's own
  // indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  return slot.vao;
}

// Draws a single item, the path for skinned, morphed and line meshes and for runs of one. The
// submesh index is not checked here; RenderCamera and ShadowPass filter it first.
void GlRenderer::DrawOne(const FrameData& frame, Pass& pass, int index, RenderStats& stats) {
  const kw::DrawItem& item = frame.items[index];
  gl::GpuMesh& gpu = resources_.Mesh(*item.mesh, frameNumber_);
  if (!gpu.indices) return;
  // Skinning needs both a palette on the item and a mesh uploaded as skinned; otherwise the plain
  // program draws it.
  const bool skinned = !item.jointPalette.empty() && gpu.skinned;
  const gl::Program& p = Use(pass.shadowPass ? ProgramKind::Shadow : ProgramKind::Surface, skinned,
                             false, !pass.shadowPass && item.material->GetFloat("_Cutoff") > 0.0f);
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
  // The offset is in bytes and indices take 4 each, so indexStart 300 begins at byte 1200.
  glDrawElements(mode, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(sub.indexStart) * 4));
  ++stats.drawCalls;
  stats.triangles += mode == GL_TRIANGLES ? sub.indexCount / 3 : 0;
}

// The group must not be empty and its items must share the key made in DrawOpaque: mesh, material,
// submesh and shadow flag come from the first, and only the world matrices differ.
void GlRenderer::DrawInstanced(const FrameData& frame, Pass& pass, const std::vector<int>& group,
                               RenderStats& stats) {
  const kw::DrawItem& first = frame.items[group.front()];
  gl::GpuMesh& gpu = resources_.Mesh(*first.mesh, frameNumber_);
  if (!gpu.indices) return;
  std::vector<Mat4> worlds;
  worlds.reserve(group.size());
  for (int i : group) worlds.push_back(frame.items[i].world);
  const gl::Program& p = Use(pass.shadowPass ? ProgramKind::Shadow : ProgramKind::Surface, false,
                             true, !pass.shadowPass && first.material->GetFloat("_Cutoff") > 0.0f);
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
  // A matrix attribute takes four consecutive locations, one per column, at byte offsets 0, 16, 32
  // and 48. The divisor of 1 moves on once per instance instead of once per vertex.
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
  // Widened before multiplying, so large groups do not overflow: 36 indices and 50 instances add
  // 12 * 50 = 600.
  stats.triangles +=
      static_cast<long long>(sub.indexCount / 3) * static_cast<long long>(group.size());
}

// Reorders items in place, cuts them into runs and draws each run. ShadowPass uses it too, for the
// still and the moving casters.
void GlRenderer::DrawOpaque(const FrameData& frame, Pass& pass, std::vector<int>& items) {
  // Same mesh, submesh and material side by side: those runs draw as one instanced call.
  auto simple = [&](int i) {
    const kw::DrawItem& it = frame.items[i];
    // Skinned and morphed items have vertices of their own, so they cannot share an instanced
    // draw.
    return it.jointPalette.empty() && !AnyWeight(it.morphWeights) &&
           it.mesh->topology == MeshTopology::Triangles;
  };
  auto key = [&](int i) {
    const kw::DrawItem& it = frame.items[i];
    // The shadow pass ignores materials, so more items share a run there.
    const void* material = pass.shadowPass && !it.material->doubleSided ? nullptr : it.material;
    // Simple items sort first, as false precedes true, and equal keys end up adjacent, which the
    // run search below relies on.
    return std::make_tuple(!simple(i), material, it.mesh->Id(), it.submesh, it.receiveShadows);
  };
  auto distance = [&](int i) { return glm::length(itemBounds_[i].Center() - pass.cameraPos); };
  std::sort(items.begin(), items.end(), [&](int a, int b) { return key(a) < key(b); });
  struct Run {
    float nearest;
    size_t begin, end;
  };
  // Runs are half-open ranges: keys A A A B B give [0, 3) and [3, 5). An item that is not simple
  // stays a run of one.
  std::vector<Run> runs;
  for (size_t i = 0; i < items.size();) {
    size_t j = i + 1;
    if (simple(items[i])) {
      while (j < items.size() && simple(items[j]) && key(items[j]) == key(items[i])) ++j;
    }
    // Near to far, runs and the instances inside them: hidden pixels are then never shaded,
    // which is most of the cost when the processor draws.
    std::sort(items.begin() + i, items.begin() + j,
              [&](int a, int b) { return distance(a) < distance(b); });
    runs.push_back({distance(items[i]), i, j});
    i = j;
  }
  if (!pass.shadowPass) {
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  }
  RenderStats& stats = *pass.stats;
  std::vector<int> group;
  for (const Run& r : runs) {
    if (r.end - r.begin >= 2) {
      group.assign(items.begin() + r.begin, items.begin() + r.end);
      DrawInstanced(frame, pass, group, stats);
    } else {
      DrawOne(frame, pass, items[r.begin], stats);
    }
  }
  // Left bound, a mesh's vertex array would take on the next index buffer that anyone binds.
  glBindVertexArray(0);
}

}  // namespace kw
