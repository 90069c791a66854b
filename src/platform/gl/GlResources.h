// GPU copies of the engine's meshes and textures, and the framebuffers cameras render into.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"

namespace kw::gl {

struct GpuMesh {
  GLuint vao = 0;
  GLuint positions = 0, normals = 0, uv0 = 0, uv1 = 0, colors = 0, joints = 0, weights = 0;
  GLuint indices = 0;
  uint64_t version = 0;
  uint64_t lastUsed = 0;
  bool hasNormals = false, hasColors = false, hasUv0 = false, hasUv1 = false, skinned = false;
};

struct GpuTexture {
  GLuint id = 0;
  int width = 0, height = 0;
  uint64_t version = 0;
  uint64_t lastUsed = 0;
  bool mipmapped = false;
  // The texture let its CPU copy go after the upload: this is the only copy, kept while the game
  // runs (the libraries that own such pictures keep them too) rather than decoded again.
  bool onlyCopy = false;
};

// A place to draw: a multisampled colour and depth-stencil pair resolved into a texture that can
// be sampled or read back.
struct Surface {
  int width = 0, height = 0, samples = 0;
  GLuint drawFbo = 0, colorRb = 0, depthRb = 0;  // multisampled; absent when samples is 0
  GLuint resolveFbo = 0, texture = 0, resolveDepthRb = 0;
  uint64_t lastUsed = 0;
  bool rendered = false;
  std::weak_ptr<kw::Texture> owner;  // the surface goes when its texture does

  GLuint DrawTarget() const { return drawFbo ? drawFbo : resolveFbo; }
};

class Resources {
 public:
  ~Resources();

  // The mesh's buffers, uploaded again when its version changed.
  GpuMesh& Mesh(const kw::Mesh& mesh, uint64_t frame);
  // The texture's GPU copy: a camera's target for GPU-only textures, else uploaded pixels.
  GLuint Texture(const kw::Texture& texture, uint64_t frame);
  // The surface a camera draws into for `texture`, made or resized as needed.
  Surface& Target(const TexturePtr& texture, int samples, uint64_t frame);
  Surface* FindTarget(uint64_t textureId);
  GLuint White() const { return white_; }

  void Init();
  // Drops what has gone unused for a while: the asset is likely gone.
  void Collect(uint64_t frame);

  static void MakeSurface(Surface& s, int width, int height, int samples);
  static void FreeSurface(Surface& s);

 private:
  void Upload(const kw::Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  std::unordered_map<uint64_t, Surface> targets_;
  GLuint white_ = 0;
};

}  // namespace kw::gl
