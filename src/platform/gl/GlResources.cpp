// Uploading meshes and textures, and making framebuffers, for the GL ES renderer.
#include "platform/gl/GlResources.h"

#include <stdexcept>

#include "platform/gl/GlShaders.h"

namespace kw::gl {
namespace {

// Frames an asset may go unused before its GPU copy is dropped (a few seconds).
constexpr uint64_t kUnusedFrames = 300;

// Copies a vector into a new static buffer, which the caller owns. An empty vector makes no buffer
// and returns 0, and Attrib, Free and the has flags all read that 0 as "this mesh has no such
// data". The buffer is still bound to its target on return; Upload relies on that for the indices.
template <typename T>
GLuint Buffer(GLenum target, const std::vector<T>& data) {
  if (data.empty()) return 0;
  GLuint id = 0;
  glGenBuffers(1, &id);
  glBindBuffer(target, id);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
  return id;
}

// Must run with the mesh's vertex array bound, since that object records the setup. A missing
// buffer leaves the slot disabled, so the shader then reads GL's current constant for it, which is
// (0, 0, 0, 1) unless set otherwise. Stride 0 means tightly packed: 3 components make 12 bytes a
// vertex.
void Attrib(GLuint slot, GLuint buffer, int components) {
  if (!buffer) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

GLint WrapOf(TextureWrap wrap) {
  switch (wrap) {
    case TextureWrap::Clamp:
      return GL_CLAMP_TO_EDGE;
    case TextureWrap::Mirror:
      return GL_MIRRORED_REPEAT;
    default:
      return GL_REPEAT;
  }
}

}  // namespace

// The GL context must still be current here, because each step deletes GL objects.
Resources::~Resources() {
  for (auto& [id, m] : meshes_) Free(m);
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [id, s] : targets_) FreeSurface(s);
  if (white_) glDeleteTextures(1, &white_);
}

void Resources::Init() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter wants mipmaps; with only level 0 the texture would be incomplete
  // and would not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The reference stays good until Collect erases the entry, as an unordered_map does not move its
// elements when it grows.
GpuMesh& Resources::Mesh(const kw::Mesh& mesh, uint64_t frame) {
  GpuMesh& gpu = meshes_[mesh.Id()];
  // A new entry starts at version 0, so any other version uploads on the first call. Free does
  // nothing to an entry that holds no objects yet.
  if (gpu.version != mesh.Version()) {
    Free(gpu);
    Upload(mesh, gpu);
    gpu.version = mesh.Version();
  }
  gpu.lastUsed = frame;
  return gpu;
}

void Resources::Upload(const kw::Mesh& mesh, GpuMesh& gpu) {
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  gpu.positions = Buffer(GL_ARRAY_BUFFER, mesh.positions);
  gpu.normals = Buffer(GL_ARRAY_BUFFER, mesh.normals);
  gpu.uv0 = Buffer(GL_ARRAY_BUFFER, mesh.uv0);
  gpu.uv1 = Buffer(GL_ARRAY_BUFFER, mesh.uv1);
  gpu.colors = Buffer(GL_ARRAY_BUFFER, mesh.colors);
  gpu.weights = Buffer(GL_ARRAY_BUFFER, mesh.weights);
  gpu.joints = Buffer(GL_ARRAY_BUFFER, mesh.joints);
  Attrib(kPosition, gpu.positions, 3);
  Attrib(kNormal, gpu.normals, 3);
  Attrib(kUv0, gpu.uv0, 2);
  Attrib(kUv1, gpu.uv1, 2);
  Attrib(kColor, gpu.colors, 4);
  Attrib(kWeights, gpu.weights, 4);
  if (gpu.joints) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.joints);
    glEnableVertexAttribArray(kJoints);
    glVertexAttribIPointer(kJoints, 4, GL_UNSIGNED_SHORT, 0, nullptr);
  }
  // The index buffer binding is part of the vertex array's state, so this has to happen before the
  // array is unbound on the next line.
  gpu.indices = Buffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBindVertexArray(0);
  gpu.hasNormals = gpu.normals != 0;
  gpu.hasColors = gpu.colors != 0;
  gpu.hasUv0 = gpu.uv0 != 0;
  gpu.hasUv1 = gpu.uv1 != 0;
  gpu.skinned = gpu.joints != 0;
}

void Resources::Free(GpuMesh& gpu) {
  GLuint buffers[] = {gpu.positions, gpu.normals, gpu.uv0,     gpu.uv1,
                      gpu.colors,    gpu.joints,  gpu.weights, gpu.indices};
  for (GLuint b : buffers) {
    if (b) glDeleteBuffers(1, &b);
  }
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  // Clearing the handles and the version makes a second Free harmless and lets Upload start from a
  // blank entry.
  gpu = {};
}

GLuint Resources::Texture(const kw::Texture& texture, uint64_t frame) {
  if (texture.IsGpuOnly()) {
    Surface* target = FindTarget(texture.Id());
    if (!target) return white_;
    target->lastUsed = frame;
    return target->texture;
  }
  // Looks the entry up without inserting, so an unchanged texture returns before its pixels are
  // asked for. Filter and wrap are set only during an upload, so a change to them shows once
  // Version() differs.
  if (auto found = textures_.find(texture.Id());
      found != textures_.end() && found->second.id && found->second.version == texture.Version()) {
    found->second.lastUsed = frame;
    return found->second.id;
  }
  const Image& image = texture.PixelsToUpload();
  // An empty image adds no entry; white stands in and the next call asks again.
  if (image.Empty()) return white_;
  GpuTexture& gpu = textures_[texture.Id()];
  gpu.lastUsed = frame;

  const SamplerSettings& s = texture.sampler;
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new entry is 0x0 and the image is not empty, so the first upload takes the other branch and
  // allocates storage.
  if (gpu.width == image.Width() && gpu.height == image.Height()) {
    // A painted mask changes every frame at the same size: update in place.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.Data());
  }
  // Nearest filtering ignores the mipmap setting. The chain is rebuilt after each upload, because
  // the upload changes only level 0.
  const bool mips = s.mipmaps && s.filter == TextureFilter::Linear;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  const bool nearest = s.filter == TextureFilter::Nearest;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  nearest ? GL_NEAREST
                  : mips  ? GL_LINEAR_MIPMAP_LINEAR
                          : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(s.wrapU));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(s.wrapV));
  gpu.width = image.Width();
  gpu.height = image.Height();
  gpu.version = texture.Version();
  gpu.mipmapped = mips;
  // The texture may let its pixels go here, so everything read from the image comes before this
  // call, and PixelsHeld is asked after it.
  texture.UploadDone();
  gpu.onlyCopy = !texture.PixelsHeld();
  return gpu.id;
}

// A new entry is 0x0, so it is built on first use. A change of size or sample count rebuilds the
// surface, which loses its picture and sets rendered back to false.
Surface& Resources::Target(const TexturePtr& texture, int samples, uint64_t frame) {
  Surface& s = targets_[texture->Id()];
  if (s.width != texture->Width() || s.height != texture->Height() || s.samples != samples) {
    FreeSurface(s);
    MakeSurface(s, texture->Width(), texture->Height(), samples);
  }
  s.owner = texture;
  s.lastUsed = frame;
  return s;
}

Surface* Resources::FindTarget(uint64_t textureId) {
  auto it = targets_.find(textureId);
  return it == targets_.end() ? nullptr : &it->second;
}

void Resources::MakeSurface(Surface& s, int width, int height, int samples) {
  s.width = width;
  s.height = height;
  s.samples = samples;
  glGenTextures(1, &s.texture);
  glBindTexture(GL_TEXTURE_2D, s.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &s.resolveFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, s.resolveFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture, 0);
  // With samples, drawing goes to the renderbuffers of drawFbo and must be resolved into the
  // texture. Without, resolveFbo is drawn into directly. Colour and depth need the same sample
  // count, or the framebuffer is incomplete.
  if (samples > 0) {
    glGenRenderbuffers(1, &s.colorRb);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &s.depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &s.drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              s.depthRb);
  } else {
    // resolveFbo is still bound from above, so the depth and stencil attach to it.
    glGenRenderbuffers(1, &s.resolveDepthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, s.resolveDepthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              s.resolveDepthRb);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make a " + std::to_string(width) + "x" +
                             std::to_string(height) + " framebuffer");
  }
  // Leaves the default framebuffer bound, so a caller must bind its own target again before
  // drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Resources::FreeSurface(Surface& s) {
  if (s.drawFbo) glDeleteFramebuffers(1, &s.drawFbo);
  if (s.resolveFbo) glDeleteFramebuffers(1, &s.resolveFbo);
  GLuint rbs[] = {s.colorRb, s.depthRb, s.resolveDepthRb};
  for (GLuint rb : rbs) {
    if (rb) glDeleteRenderbuffers(1, &rb);
  }
  if (s.texture) glDeleteTextures(1, &s.texture);
  // The owner survives the reset. An empty weak_ptr counts as expired, and Collect would drop an
  // entry that had one.
  std::weak_ptr<kw::Texture> owner = std::move(s.owner);
  s = {};
  s.owner = std::move(owner);
}

// Nothing is dropped in the first 300 frames, targets included. After that, an asset last used in
// frame 100 is kept through frame 400 and dropped in 401.
void Resources::Collect(uint64_t frame) {
  if (frame < kUnusedFrames) return;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.lastUsed + kUnusedFrames < frame) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture whose CPU pixels are gone could not be uploaded again, so it stays until the
    // destructor.
    if (!it->second.onlyCopy && it->second.lastUsed + kUnusedFrames < frame) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  // Targets hold pictures shown long after they were rendered (dog cards): keep them as long as
  // their texture lives.
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.owner.expired()) {
      FreeSurface(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace kw::gl
