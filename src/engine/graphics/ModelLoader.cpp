// Reads glTF 2.0 files into a ModelAsset, turning glTF's right-handed space into ours on the way.
#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/ModelAsset.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// glTF is right-handed with +z towards the viewer; we are left-handed with +z forward. Mirroring
// z turns one into the other: positions and directions negate z, rotations negate x and y, and
// every triangle's winding reverses.
Vec3 FlipZ(Vec3 v) { return Vec3(v.x, v.y, -v.z); }
// A quarter turn about y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707), while a turn about z is
// unchanged, because mirroring z leaves the xy plane as it was.
Quat FlipZ(Quat q) { return Quat(q.w, -q.x, -q.y, q.z); }
// Converts a point back to glTF space, applies the matrix there and mirrors the result. The mirror
// is its own inverse, so products and inverses of converted matrices match the converted products
// and inverses, which lets node matrices and inverse binds be converted separately.
Mat4 FlipZ(const Mat4& m) {
  const Mat4 s = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  return s * m * s;
}

// Turns accessor indices from the file into plain arrays for Builder. Indices, types and byte
// ranges come from the file, so each is checked before memory is read, and a failure becomes a
// ModelLoadError that names the source. It keeps a reference to the parsed model, which must
// outlive it.
class Reader {
 public:
  Reader(const tinygltf::Model& model, std::string source)
      : m_(model), source_(std::move(source)) {}

  // Being noreturn, it can end a branch of a function that must return a value, as the default
  // case in Component does.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ModelLoadError(source_ + ": " + what);
  }

  // Reads accessor `index` as `want` floats per element, whatever its layout: interleaved or not,
  // any component type, normalised integers scaled to 0..1 or -1..1, sparse values applied.
  std::vector<float> Floats(int index, int want) const {
    const tinygltf::Accessor& a = Accessor(index);
    const int have = ComponentsOf(a);
    // Fewer components than asked for are accepted and the rest stay 0: a three-component colour
    // read with want 4 gives r, g, b, 0, and the caller decides what the 0 means.
    if (have > want) Fail("accessor " + std::to_string(index) + " has too many components");
    // The zeros also serve as the data of an accessor without a buffer view, which glTF defines as
    // all zeros, possibly with sparse values laid on top.
    std::vector<float> out(a.count * want, 0.0f);
    if (a.bufferView >= 0) {
      auto [data, stride] = Elements(a, have);
      for (size_t i = 0; i < a.count; ++i) {
        for (int c = 0; c < have; ++c) {
          out[i * want + c] = Component(data + i * stride, a.componentType, c, a.normalized);
        }
      }
    }
    // Has to come after the dense copy, since sparse entries replace elements of it.
    if (a.sparse.isSparse) ApplySparse(a, have, want, out);
    return out;
  }

  // Kept apart from Floats because a float holds whole numbers exactly only up to 16,777,216, and
  // larger vertex indices would be rounded. An accessor without a buffer view fails in View
  // instead of giving zeros.
  std::vector<uint32_t> Indices(int index) const {
    const tinygltf::Accessor& a = Accessor(index);
    if (ComponentsOf(a) != 1) Fail("index accessor " + std::to_string(index) + " is not scalar");
    auto [data, stride] = Elements(a, 1);
    std::vector<uint32_t> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
      const unsigned char* p = data + i * stride;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          out[i] = *p;
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
          out[i] = Load<uint16_t>(p);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          out[i] = Load<uint32_t>(p);
          break;
        default:
          Fail("indices must be 8, 16 or 32-bit unsigned integers");
      }
    }
    return out;
  }

  // Goes through Accessor, so asking for a count also proves that the index exists.
  size_t Count(int index) const { return Accessor(index).count; }

 private:
  // Copies the bytes instead of casting the pointer, because a value in the buffer need not be
  // aligned for its type.
  template <typename T>
  static T Load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
  }

  const tinygltf::Accessor& Accessor(int index) const {
    if (index < 0 || index >= static_cast<int>(m_.accessors.size())) {
      Fail("accessor " + std::to_string(index) + " does not exist");
    }
    return m_.accessors[index];
  }

  // The upper limit of 16 is a 4x4 matrix, the largest element glTF has; an unknown type gives a
  // value of 0 or less and is refused too.
  int ComponentsOf(const tinygltf::Accessor& a) const {
    int n = tinygltf::GetNumComponentsInType(a.type);
    if (n <= 0 || n > 16) Fail("accessor type " + std::to_string(a.type) + " is not supported");
    return n;
  }

  int SizeOf(int componentType) const {
    int size = tinygltf::GetComponentSizeInBytes(componentType);
    if (size <= 0) Fail("component type " + std::to_string(componentType) + " is not supported");
    return size;
  }

  // The first element and the distance between elements, after checking that `count` elements
  // lie inside both the view and the buffer.
  std::pair<const unsigned char*, size_t> View(int viewIndex, size_t offset, size_t count,
                                               size_t elementSize) const {
    if (viewIndex < 0 || viewIndex >= static_cast<int>(m_.bufferViews.size())) {
      Fail("buffer view " + std::to_string(viewIndex) + " does not exist");
    }
    const tinygltf::BufferView& view = m_.bufferViews[viewIndex];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m_.buffers.size())) {
      Fail("buffer view " + std::to_string(viewIndex) + " names a missing buffer");
    }
    const tinygltf::Buffer& buffer = m_.buffers[view.buffer];
    // A byteStride of 0 means the elements are packed tightly, so the distance between them is
    // their own size.
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    if (stride < elementSize)
      Fail("buffer view " + std::to_string(viewIndex) + " stride too small");
    // The last element needs only its own bytes, not a whole stride. With offset 12, stride 32,
    // three elements of 12 bytes, the span is 12 + 64 + 12 = 88. A count of 0 is handled apart
    // because count - 1 would wrap round to a huge unsigned number.
    const size_t span = count == 0 ? 0 : offset + stride * (count - 1) + elementSize;
    // The two halves check different things: that the view lies inside its buffer, and that the
    // elements lie inside the view.
    if (view.byteOffset + view.byteLength > buffer.data.size() || span > view.byteLength) {
      Fail("buffer view " + std::to_string(viewIndex) + " reaches past its data (truncated file?)");
    }
    return {buffer.data.data() + view.byteOffset + offset, stride};
  }

  // The element size is component size times component count, so three floats take 12 bytes. The
  // accessor's offset counts from the start of its view, and View adds the view's own offset.
  std::pair<const unsigned char*, size_t> Elements(const tinygltf::Accessor& a, int have) const {
    return View(a.bufferView, a.byteOffset, a.count,
                static_cast<size_t>(SizeOf(a.componentType)) * have);
  }

  // Reads component `c` of the element that starts at `element`. Components of one element lie
  // next to each other even in interleaved data; the stride applies only between elements and has
  // been added by the caller.
  float Component(const unsigned char* element, int type, int c, bool normalized) const {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(element + 4 * c);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
        float v = element[c];
        return normalized ? v / 255.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        float v = static_cast<int8_t>(element[c]);
        // Signed bytes reach from -128 to 127, so -128 / 127 would be about -1.008; the clamp
        // keeps the result within -1..1. The 16-bit case below has the same extra negative value.
        return normalized ? std::max(v / 127.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        float v = Load<uint16_t>(element + 2 * c);
        return normalized ? v / 65535.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        float v = Load<int16_t>(element + 2 * c);
        return normalized ? std::max(v / 32767.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return static_cast<float>(Load<uint32_t>(element + 4 * c));
      default:
        Fail("component type " + std::to_string(type) + " is not supported");
    }
  }

  // A sparse accessor stores a list of element numbers and a parallel list of replacement values.
  // With the numbers 5 and 9, the first value overwrites element 5 and the second element 9, and
  // the others keep what Floats put there. The values have the accessor's own component type and
  // count, while the numbers have their own type.
  void ApplySparse(const tinygltf::Accessor& a, int have, int want, std::vector<float>& out) const {
    const auto& sparse = a.sparse;
    const size_t n = static_cast<size_t>(sparse.count);
    const int indexType = sparse.indices.componentType;
    auto [idx, idxStride] =
        View(sparse.indices.bufferView, sparse.indices.byteOffset, n, SizeOf(indexType));
    auto [val, valStride] = View(sparse.values.bufferView, sparse.values.byteOffset, n,
                                 static_cast<size_t>(SizeOf(a.componentType)) * have);
    for (size_t i = 0; i < n; ++i) {
      const unsigned char* p = idx + i * idxStride;
      size_t target = indexType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? *p
                      : indexType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? Load<uint16_t>(p)
                                                                            : Load<uint32_t>(p);
      // Must come before the write, as the target comes straight from the file and `out` has room
      // for a.count elements only.
      if (target >= a.count) Fail("sparse index out of range");
      for (int c = 0; c < have; ++c) {
        // The value is read with `have` components but placed at a step of `want`, matching the
        // layout Floats chose for `out`.
        out[target * want + c] = Component(val + i * valStride, a.componentType, c, a.normalized);
      }
    }
  }

  const tinygltf::Model& m_;
  std::string source_;
};

// Keeps external buffers and images of a .gltf inside its own folder, and never lets the loader
// expand a path through the shell.
struct FolderGuard {
  fs::path folder;
};

bool GuardedExists(const std::string& path, void* user) { return tinygltf::FileExists(path, user); }

std::string GuardedExpand(const std::string& path, void*) { return path; }

bool GuardedRead(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                 void* user) {
  const auto* guard = static_cast<const FolderGuard*>(user);
  std::error_code ec;
  // Both paths are made canonical first, so ".." parts and symbolic links are resolved before they
  // are compared.
  fs::path resolved = fs::weakly_canonical(path, ec);
  fs::path folder = fs::weakly_canonical(guard->folder, ec);
  auto rel = resolved.lexically_relative(folder);
  // The relative path is compared part by part. For the folder /m/dogs, /m/dogs/tex/a.png gives
  // tex/a.png and is read, whereas /m/dogs2/a.png gives ../dogs2/a.png and is refused, although
  // its text starts with the folder's. An empty result means that no relative path exists.
  if (ec || rel.empty() || *rel.begin() == "..") {
    if (err) *err += "refused to read '" + path + "' outside the model's folder\n";
    return false;
  }
  return tinygltf::ReadWholeFile(out, err, path, nullptr);
}

bool NoWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err += "writing is not allowed while loading\n";
  return false;
}

std::vector<unsigned char> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ModelLoadError(file.string() + ": cannot open the file");
  // Stream buffer iterators copy the raw bytes; formatted stream iterators would skip bytes that
  // look like white space.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// tinygltf trusts the chunk lengths of a .glb; check them first so a cut-off file is reported
// rather than read past its end.
void CheckGlbHeader(const std::vector<unsigned char>& bytes, const std::string& source) {
  auto fail = [&](const std::string& what) { throw ModelLoadError(source + ": " + what); };
  // Does no range check of its own, so the size test below has to run before its first use.
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  // The smallest length that holds the 12-byte file header and the 8-byte header of the first
  // chunk.
  if (bytes.size() < 20) fail("too short to be a .glb file");
  if (std::memcmp(bytes.data(), "glTF", 4) != 0) fail("not a .glb file (bad magic)");
  if (u32(4) != 2) fail("glTF binary version " + std::to_string(u32(4)) + " is not supported");
  // Once this passes, the length in the header is within the bytes read, and the chunk loop can
  // use it as its limit. Bytes after that length are tolerated.
  if (u32(8) > bytes.size()) fail("truncated: header says " + std::to_string(u32(8)) + " bytes");
  size_t at = 12;
  while (at + 8 <= u32(8)) {
    const size_t length = u32(at);
    if (at + 8 + length > u32(8)) fail("truncated chunk at byte " + std::to_string(at));
    // Chunks start on 4-byte boundaries, so the length is rounded up: a chunk of 5 bytes moves
    // `at` by 8 + 8 = 16.
    at += 8 + ((length + 3) & ~size_t(3));
  }
}

// Reads the whole file into memory and hands it to tinygltf, turning each kind of failure into a
// ModelLoadError that begins with the file's path. Both the first load and the later re-reading of
// a picture go through here.
tinygltf::Model Parse(const fs::path& file) {
  const std::string source = file.string();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw ModelLoadError(source + ": no such file");
  std::vector<unsigned char> bytes = ReadFile(file);

  // A bare file name has an empty parent path, which stands for the current folder, so "." is used
  // to give the guard a real folder to compare with.
  FolderGuard guard{file.parent_path().empty() ? fs::path(".") : file.parent_path()};
  tinygltf::TinyGLTF loader;
  // The callbacks receive `guard` as an untyped pointer, so it has to stay alive until the load
  // calls below have returned.
  loader.SetFsCallbacks({&GuardedExists, &GuardedExpand, &GuardedRead, &NoWrite, &guard});
  tinygltf::Model model;
  std::string err, warn;
  bool ok = false;
  // The format is decided by the first four bytes, not by the extension, so a binary file named
  // .gltf still loads.
  const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  try {
    if (binary) {
      CheckGlbHeader(bytes, source);
      ok = loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                       static_cast<unsigned>(bytes.size()), guard.folder.string());
    } else {
      ok = loader.LoadASCIIFromString(&model, &err, &warn,
                                      reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<unsigned>(bytes.size()), guard.folder.string());
    }
  } catch (const ModelLoadError&) {
    // This error already names the file; passing it on untouched keeps the handler below from
    // putting the path in front a second time.
    throw;
  } catch (const std::exception& e) {
    throw ModelLoadError(source + ": " + e.what());
  }
  if (!ok) {
    while (!err.empty() && err.back() == '\n') err.pop_back();
    throw ModelLoadError(source + ": " + (err.empty() ? "not a valid glTF file" : err));
  }
  // Only extensions the file declares as required stop the load; ones it merely uses have a
  // fallback in the format and are let through.
  for (const std::string& ext : model.extensionsRequired) {
    if (ext != "KHR_materials_unlit" && ext != "KHR_texture_transform") {
      throw ModelLoadError(source + ": required extension " + ext + " is not supported");
    }
  }
  return model;
}

TextureWrap WrapOf(int mode) {
  switch (mode) {
    case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
      return TextureWrap::Clamp;
    case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
      return TextureWrap::Mirror;
    // Covers plain repeat as well as unknown values; repeat is also glTF's own default.
    default:
      return TextureWrap::Repeat;
  }
}

// Builds the asset in stages, each leaning on arrays filled by earlier ones. The arrays for
// textures, materials, meshes, nodes, skins and clips keep the file's order and length, so an
// index in the file is also an index into the asset. The parsed model is held by reference and
// must outlive the builder.
class Builder {
 public:
  Builder(const tinygltf::Model& model, const std::string& source)
      : m_(model), read_(model, source), source_(source) {}

  // The order matters: materials look up textures, meshes look up materials, nodes take blend
  // shape counts from meshes, skins check nodes and mesh joints, and clips take the number of
  // weights from nodes. The asset is moved out at the end, so a builder can do this once.
  ModelAsset Build() {
    asset_.source = source_;
    BuildTextures();
    BuildMaterials();
    BuildMeshes();
    BuildNodes();
    BuildSkins();
    BuildClips();
    return std::move(asset_);
  }

  // Brings 8 and 16-bit pictures with one to four components to 8-bit RGBA. It uses only its
  // argument and the source name, so it also works on a builder whose Build was never called,
  // which is how a released picture is restored.
  Image Convert(const tinygltf::Image& src) const {
    const int comps = src.component, bytes = src.bits / 8;
    // The size test guards the pixel loop, which indexes the bytes without further checks.
    // Multiplying from a size_t keeps large pictures from overflowing int.
    if (src.width <= 0 || src.height <= 0 || comps < 1 || comps > 4 || (bytes != 1 && bytes != 2) ||
        src.image.size() < static_cast<size_t>(src.width) * src.height * comps * bytes) {
      Fail("image '" + src.name + "' could not be decoded");
    }
    Image image(src.width, src.height);
    for (int y = 0; y < src.height; ++y) {
      for (int x = 0; x < src.width; ++x) {
        const unsigned char* p =
            &src.image[(static_cast<size_t>(y) * src.width + x) * comps * bytes];
        // For 16-bit samples, stored low byte first, this picks offset 1 of each pair, so 0xABCD
        // becomes 0xAB; for 8-bit samples the offset is 0 and the byte is taken as it is.
        auto at = [&](int c) -> uint8_t { return p[c * bytes + (bytes - 1)]; };  // high byte
        Rgba8 texel;
        texel.r = at(0);
        // One or two components mean grey, which is copied to all three channels. With two, the
        // second is alpha; with one or three there is no alpha and the texel is opaque.
        texel.g = comps >= 3 ? at(1) : at(0);
        texel.b = comps >= 3 ? at(2) : at(0);
        texel.a = comps == 4 ? at(3) : comps == 2 ? at(1) : 255;
        // Files store the top row first; our row 0 is the bottom one.
        image.At(x, src.height - 1 - y) = texel;
      }
    }
    return image;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { read_.Fail(what); }

  void BuildTextures() {
    for (const tinygltf::Texture& t : m_.textures) {
      if (t.source < 0 || t.source >= static_cast<int>(m_.images.size())) {
        // The empty slot keeps later textures at their file index; BuildMaterials tests for null
        // before using one.
        asset_.textures.push_back(nullptr);
        continue;
      }
      const tinygltf::Image& src = m_.images[t.source];
      asset_.textures.push_back(std::make_shared<Texture>(Convert(src), src.name));
      // Nothing reads a model's pictures on the CPU but a painter now and then: the renderer may
      // let them go, and they are read from the file again for whoever asks.
      asset_.textures.back()->SetReloadable([file = source_, index = t.source]() -> Image {
        // This runs long after loading, when no loader is there to catch an error, so a file that
        // has been moved or damaged gives a warning and an empty image instead of an exception.
        try {
          tinygltf::Model again = Parse(file);
          // The file may have changed since it was first read and hold fewer pictures now.
          if (index >= static_cast<int>(again.images.size())) return Image();
          return Builder(again, file).Convert(again.images[index]);
        } catch (const std::exception& e) {
          ReportWarning("model picture from " + file + " could not be read again: " + e.what());
          return Image();
        }
      });
      if (t.sampler >= 0 && t.sampler < static_cast<int>(m_.samplers.size())) {
        const tinygltf::Sampler& s = m_.samplers[t.sampler];
        SamplerSettings& out = asset_.textures.back()->sampler;
        out.wrapU = WrapOf(s.wrapS);
        out.wrapV = WrapOf(s.wrapT);
        // Only an explicit request for nearest magnification gives hard texels; an unset filter
        // counts as linear.
        out.filter = s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? TextureFilter::Nearest
                                                                    : TextureFilter::Linear;
      }
    }
  }

  void BuildMaterials() {
    for (const tinygltf::Material& src : m_.materials) {
      const bool unlit = src.extensions.count("KHR_materials_unlit") != 0;
      const bool blend = src.alphaMode == "BLEND";
      // Blending is tested first, so a material that is both blended and unlit becomes
      // Transparent.
      auto mat = std::make_shared<Material>(blend   ? ShaderKind::Transparent
                                            : unlit ? ShaderKind::Unlit
                                                    : ShaderKind::Lit,
                                            src.name);
      const auto& pbr = src.pbrMetallicRoughness;
      Vec4 colour(1.0f);
      for (int i = 0; i < 4 && i < static_cast<int>(pbr.baseColorFactor.size()); ++i) {
        colour[i] = static_cast<float>(pbr.baseColorFactor[i]);
      }
      // glTF factors are linear; we shade in display space.
      mat->SetColor("_Color", Vec4(glm::pow(Vec3(colour), Vec3(1.0f / 2.2f)), colour.a));
      // Roughness runs the other way and is halved: 0 gives a glossiness of 0.5, 0.5 gives 0.25
      // and 1 gives 0.
      mat->SetFloat("_Glossiness", static_cast<float>(0.5 * (1.0 - pbr.roughnessFactor)));
      const int tex = pbr.baseColorTexture.index;
      if (tex >= 0 && tex < static_cast<int>(asset_.textures.size()) && asset_.textures[tex]) {
        mat->SetTexture("_MainTex", asset_.textures[tex]);
      }
      if (src.alphaMode == "MASK") mat->SetFloat("_Cutoff", static_cast<float>(src.alphaCutoff));
      mat->doubleSided = src.doubleSided;
      asset_.materials.push_back(mat);
    }
  }

  // A primitive without a material has index -1. All such primitives share one default, made on
  // first need, so a model that never needs it does not carry it.
  MaterialPtr MaterialFor(int index) {
    if (index >= 0 && index < static_cast<int>(asset_.materials.size()))
      return asset_.materials[index];
    if (!defaultMaterial_)
      defaultMaterial_ = std::make_shared<Material>(ShaderKind::Lit, "default");
    return defaultMaterial_;
  }

  // Merges a glTF mesh's primitives into one Mesh with shared vertex streams and a submesh for
  // each. Materials are pushed in step with the submeshes, so a submesh's slot number finds its
  // material. Bounds and validation wait until the last primitive is in.
  void BuildMeshes() {
    for (const tinygltf::Mesh& src : m_.meshes) {
      ModelMesh out;
      out.mesh = std::make_shared<Mesh>();
      out.mesh->name = src.name;
      for (const tinygltf::Primitive& prim : src.primitives) {
        AddPrimitive(*out.mesh, src, prim);
        out.materials.push_back(MaterialFor(prim.material));
      }
      NameMorphTargets(*out.mesh, src);
      out.mesh->RecalculateBounds();
      out.mesh->Validate();
      asset_.meshes.push_back(std::move(out));
    }
  }

  static const char* ModeName(int mode) {
    switch (mode) {
      case TINYGLTF_MODE_POINTS:
        return "points";
      case TINYGLTF_MODE_LINE:
        return "lines";
      case TINYGLTF_MODE_LINE_LOOP:
        return "line loops";
      case TINYGLTF_MODE_LINE_STRIP:
        return "line strips";
      case TINYGLTF_MODE_TRIANGLE_STRIP:
        return "triangle strips";
      case TINYGLTF_MODE_TRIANGLE_FAN:
        return "triangle fans";
      default:
        return "unknown primitive mode";
    }
  }

  // Returns -1 for a missing attribute; callers test for >= 0, since 0 is a valid accessor index.
  int Attribute(const tinygltf::Primitive& prim, const char* name) const {
    auto it = prim.attributes.find(name);
    return it == prim.attributes.end() ? -1 : it->second;
  }

  // Adds one primitive's values to a stream that earlier primitives may have lacked. If the first
  // has 4 vertices and no such attribute and the second has 3 with it, base is 4: four fallbacks
  // are filled in, then three values follow, and the stream again matches the 7 positions.
  template <typename V, int N>
  static void Append(std::vector<V>& stream, const std::vector<float>& data, size_t base,
                     size_t count, V fallback) {
    stream.resize(base, fallback);
    for (size_t i = 0; i < count; ++i) {
      V v;
      for (int c = 0; c < N; ++c) v[c] = data[i * N + c];
      stream.push_back(v);
    }
  }

  // Vertices go to the end of the shared streams, and the primitive's indices, which count from 0,
  // are shifted by the number of vertices already there.
  void AddPrimitive(Mesh& mesh, const tinygltf::Mesh& src, const tinygltf::Primitive& prim) {
    const std::string where = "mesh '" + src.name + "': ";
    if (prim.mode != TINYGLTF_MODE_TRIANGLES)
      Fail(where + ModeName(prim.mode) + " are not supported");
    const int pos = Attribute(prim, "POSITION");
    if (pos < 0) Fail(where + "a primitive has no POSITION");
    // Must be taken before the positions are appended, as it is both the shift for the indices and
    // the length to which missing streams are padded.
    const size_t base = mesh.positions.size();
    const size_t count = read_.Count(pos);

    std::vector<float> p = read_.Floats(pos, 3);
    for (size_t i = 0; i < count; ++i)
      mesh.positions.push_back(FlipZ(Vec3(p[i * 3], p[i * 3 + 1], p[i * 3 + 2])));
    AddStreams(mesh, prim, base, count);
    AddMorphTargets(mesh, src, prim, base, count);

    SubMesh sub;
    sub.indexStart = static_cast<uint32_t>(mesh.indices.size());
    sub.materialSlot = static_cast<int>(mesh.submeshes.size());
    std::vector<uint32_t> idx;
    if (prim.indices >= 0) {
      idx = read_.Indices(prim.indices);
    } else {
      idx.resize(count);
      // A primitive without indices uses its vertices in order, so it gets the list 0, 1, 2 and so
      // on and shares the path below.
      for (size_t i = 0; i < count; ++i) idx[i] = static_cast<uint32_t>(i);
    }
    if (idx.size() % 3 != 0) Fail(where + "index count is not a multiple of 3");
    for (uint32_t i : idx) {
      // Checked against this primitive's own count before the shift; afterwards a bad index could
      // land on a vertex of another primitive and go unnoticed.
      if (i >= count) Fail(where + "index " + std::to_string(i) + " out of range");
    }
    // Mirroring reversed the winding; swap two corners to restore it.
    for (size_t i = 0; i < idx.size(); i += 3) {
      // With base 100, the corners 0, 1, 2 are stored as 100, 102, 101.
      mesh.indices.push_back(static_cast<uint32_t>(base + idx[i]));
      mesh.indices.push_back(static_cast<uint32_t>(base + idx[i + 2]));
      mesh.indices.push_back(static_cast<uint32_t>(base + idx[i + 1]));
    }
    sub.indexCount = static_cast<uint32_t>(idx.size());
    mesh.submeshes.push_back(sub);
  }

  // Keeps each optional stream either empty or as long as the positions. A primitive that has the
  // attribute first pads the stream to `base`; one that lacks it pads to `end`, but only if an
  // earlier primitive started the stream.
  void AddStreams(Mesh& mesh, const tinygltf::Primitive& prim, size_t base, size_t count) {
    const size_t end = base + count;
    if (int a = Attribute(prim, "NORMAL"); a >= 0) {
      CheckCount(a, count);
      auto d = read_.Floats(a, 3);
      mesh.normals.resize(base, Vec3(0, 1, 0));
      for (size_t i = 0; i < count; ++i)
        mesh.normals.push_back(FlipZ(Vec3(d[i * 3], d[i * 3 + 1], d[i * 3 + 2])));
    } else if (!mesh.normals.empty()) {
      mesh.normals.resize(end, Vec3(0, 1, 0));
    }
    if (int a = Attribute(prim, "TANGENT"); a >= 0) {
      CheckCount(a, count);
      auto d = read_.Floats(a, 4);
      mesh.tangents.resize(base, Vec4(1, 0, 0, 1));
      for (size_t i = 0; i < count; ++i) {
        // The fourth component gives the sign of the bitangent, which is computed from a cross
        // product. Mirroring reverses a cross product, so the sign is negated along with z to keep
        // the bitangent on the right side.
        mesh.tangents.push_back(Vec4(d[i * 4], d[i * 4 + 1], -d[i * 4 + 2], -d[i * 4 + 3]));
      }
    } else if (!mesh.tangents.empty()) {
      mesh.tangents.resize(end, Vec4(1, 0, 0, 1));
    }
    AddUv(mesh.uv0, prim, "TEXCOORD_0", base, count);
    AddUv(mesh.uv1, prim, "TEXCOORD_1", base, count);
    if (int a = Attribute(prim, "COLOR_0"); a >= 0) {
      CheckCount(a, count);
      auto d = read_.Floats(a, 4);
      // A three-component colour leaves alpha 0 in `d`; it means opaque.
      const bool rgb = tinygltf::GetNumComponentsInType(m_.accessors[a].type) == 3;
      for (size_t i = 0; rgb && i < count; ++i) d[i * 4 + 3] = 1.0f;
      for (size_t i = 0; i < d.size(); ++i) {
        if (i % 4 != 3) d[i] = std::pow(d[i], 1.0f / 2.2f);  // linear in the file, display for us
      }
      Append<Vec4, 4>(mesh.colors, d, base, count, Vec4(1.0f));
    } else if (!mesh.colors.empty()) {
      mesh.colors.resize(end, Vec4(1.0f));
    }
    const int j = Attribute(prim, "JOINTS_0"), w = Attribute(prim, "WEIGHTS_0");
    // Joint numbers and weights mean nothing without each other, and the padding below keeps the
    // two streams equally long.
    if ((j >= 0) != (w >= 0)) Fail("JOINTS_0 and WEIGHTS_0 must come together");
    if (j >= 0) {
      CheckCount(j, count);
      CheckCount(w, count);
      auto jd = read_.Floats(j, 4);
      auto wd = read_.Floats(w, 4);
      mesh.joints.resize(base, glm::u16vec4(0));
      mesh.weights.resize(base, Vec4(1, 0, 0, 0));
      for (size_t i = 0; i < count; ++i) {
        mesh.joints.emplace_back(jd[i * 4], jd[i * 4 + 1], jd[i * 4 + 2], jd[i * 4 + 3]);
        Vec4 weight(wd[i * 4], wd[i * 4 + 1], wd[i * 4 + 2], wd[i * 4 + 3]);
        float sum = weight.x + weight.y + weight.z + weight.w;
        // Scales the weights to a sum of 1, so 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. If all are
        // zero, the vertex follows its first joint fully, which avoids a division by zero.
        mesh.weights.push_back(sum > 0.0f ? weight / sum : Vec4(1, 0, 0, 0));
      }
    } else if (!mesh.joints.empty()) {
      mesh.joints.resize(end, glm::u16vec4(0));
      mesh.weights.resize(end, Vec4(1, 0, 0, 0));
    }
  }

  // Flipping v matches Convert, which stores the picture with its bottom row first; changing one
  // without the other would turn textures upside down. A v of 0.25 becomes 0.75.
  void AddUv(std::vector<Vec2>& stream, const tinygltf::Primitive& prim, const char* name,
             size_t base, size_t count) {
    if (int a = Attribute(prim, name); a >= 0) {
      CheckCount(a, count);
      auto d = read_.Floats(a, 2);
      // glTF's v runs down the picture; ours runs up.
      for (size_t i = 0; i < count; ++i) d[i * 2 + 1] = 1.0f - d[i * 2 + 1];
      Append<Vec2, 2>(stream, d, base, count, Vec2(0.0f));
    } else if (!stream.empty()) {
      stream.resize(base + count, Vec2(0.0f));
    }
  }

  // The loops that follow a call read `count` elements from the accessor's data without looking at
  // its length, so this has to come first.
  void CheckCount(int accessor, size_t count) const {
    if (read_.Count(accessor) != count) {
      Fail("accessor " + std::to_string(accessor) + " has a different vertex count than POSITION");
    }
  }

  void AddMorphTargets(Mesh& mesh, const tinygltf::Mesh& src, const tinygltf::Primitive& prim,
                       size_t base, size_t count) {
    // Blend shapes belong to the whole mesh, so every primitive must supply the same number. With
    // base 0 there are no vertices yet, and the primitive sets the number itself.
    if (base != 0 && prim.targets.size() != mesh.morphTargets.size()) {
      Fail("mesh '" + src.name + "': its primitives have different numbers of blend shapes");
    }
    mesh.morphTargets.resize(prim.targets.size());
    for (size_t t = 0; t < prim.targets.size(); ++t) {
      MorphTarget& target = mesh.morphTargets[t];
      target.positionDeltas.resize(base, Vec3(0.0f));
      // A shape that does not move positions keeps these zeros, so its delta stream still covers
      // each vertex.
      std::vector<float> d(count * 3, 0.0f);
      if (auto it = prim.targets[t].find("POSITION"); it != prim.targets[t].end()) {
        CheckCount(it->second, count);
        d = read_.Floats(it->second, 3);
      }
      for (size_t i = 0; i < count; ++i)
        target.positionDeltas.push_back(FlipZ(Vec3(d[i * 3], d[i * 3 + 1], d[i * 3 + 2])));
      if (auto it = prim.targets[t].find("NORMAL"); it != prim.targets[t].end()) {
        CheckCount(it->second, count);
        auto n = read_.Floats(it->second, 3);
        // Earlier primitives may have had no normal deltas for this shape; zeros fill their share
        // so that the new ones line up with their vertices.
        target.normalDeltas.resize(base, Vec3(0.0f));
        for (size_t i = 0; i < count; ++i)
          target.normalDeltas.push_back(FlipZ(Vec3(n[i * 3], n[i * 3 + 1], n[i * 3 + 2])));
      } else if (!target.normalDeltas.empty()) {
        target.normalDeltas.resize(base + count, Vec3(0.0f));
      }
    }
  }

  // glTF has no field for shape names; exporters commonly put them in the mesh's extras as
  // "targetNames". A missing or non-text entry gets a name from its index, such as "shape0".
  static void NameMorphTargets(Mesh& mesh, const tinygltf::Mesh& src) {
    static const tinygltf::Value kNone;
    const tinygltf::Value& names = src.extras.IsObject() && src.extras.Has("targetNames")
                                       ? src.extras.Get("targetNames")
                                       : kNone;
    for (size_t t = 0; t < mesh.morphTargets.size(); ++t) {
      if (names.IsArray() && t < names.ArrayLen() && names.Get(static_cast<int>(t)).IsString()) {
        mesh.morphTargets[t].name = names.Get(static_cast<int>(t)).Get<std::string>();
      } else {
        mesh.morphTargets[t].name = "shape" + std::to_string(t);
      }
      // A shape that leaves normals alone everywhere needs no normal stream.
      if (!mesh.morphTargets[t].normalDeltas.empty()) {
        mesh.morphTargets[t].normalDeltas.resize(mesh.positions.size(), Vec3(0.0f));
      }
    }
  }

  void BuildNodes() {
    const int n = static_cast<int>(m_.nodes.size());
    // All nodes are created before any is filled, because a child may stand later in the array
    // than its parent and its `parent` is set from here.
    asset_.nodes.resize(n);
    for (int i = 0; i < n; ++i) {
      const tinygltf::Node& src = m_.nodes[i];
      ModelNode& node = asset_.nodes[i];
      node.name = src.name;
      // A node gives either a full matrix or separate parts. The matrix is split into parts here,
      // since clips animate translation, rotation and scale separately.
      if (src.matrix.size() == 16) {
        Mat4 m =
            FlipZ(glm::make_mat4(std::vector<float>(src.matrix.begin(), src.matrix.end()).data()));
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(m, node.scale, node.rotation, node.translation, skew, perspective);
      } else {
        if (src.translation.size() == 3) {
          node.translation =
              FlipZ(Vec3(src.translation[0], src.translation[1], src.translation[2]));
        }
        if (src.rotation.size() == 4) {
          // glTF stores quaternions as x, y, z, w, while the constructor takes w first, hence
          // element 3 at the front.
          node.rotation =
              glm::normalize(FlipZ(Quat(static_cast<float>(src.rotation[3]), src.rotation[0],
                                        src.rotation[1], src.rotation[2])));
        }
        // Scale needs no flip: mirroring an axis before and after leaves a stretch along it
        // unchanged.
        if (src.scale.size() == 3) node.scale = Vec3(src.scale[0], src.scale[1], src.scale[2]);
      }
      node.mesh =
          src.mesh >= 0 && src.mesh < static_cast<int>(asset_.meshes.size()) ? src.mesh : -1;
      node.skin = src.skin >= 0 && src.skin < static_cast<int>(m_.skins.size()) ? src.skin : -1;
      node.weights.assign(src.weights.begin(), src.weights.end());
      // Weights on the node take precedence; the mesh's own are the default for nodes that give
      // none.
      if (node.mesh >= 0 && node.weights.empty()) {
        const auto& w = m_.meshes[node.mesh].weights;
        node.weights.assign(w.begin(), w.end());
      }
      if (node.mesh >= 0)
        node.weights.resize(asset_.meshes[node.mesh].mesh->morphTargets.size(), 0.0f);
      for (int child : src.children) {
        if (child < 0 || child >= n || child == i) Fail("node '" + src.name + "' has a bad child");
        // With at most one parent per node, the walk further down visits no node twice, which is
        // what makes its count meaningful.
        if (asset_.nodes[child].parent >= 0)
          Fail("node " + std::to_string(child) + " has two parents");
        node.children.push_back(child);
        asset_.nodes[child].parent = i;
      }
    }
    for (int i = 0; i < n; ++i) {
      if (asset_.nodes[i].parent < 0) asset_.roots.push_back(i);
    }
    // A parent loop leaves nodes no root reaches.
    std::vector<int> stack = asset_.roots;
    int reached = 0;
    while (!stack.empty()) {
      int i = stack.back();
      stack.pop_back();
      ++reached;
      for (int c : asset_.nodes[i].children) stack.push_back(c);
    }
    // Two nodes that name each other as children both have a parent, so neither is a root and the
    // walk reaches 0 of 2.
    if (reached != n) Fail("the node tree has a cycle");
  }

  void BuildSkins() {
    for (const tinygltf::Skin& src : m_.skins) {
      ModelSkin skin;
      skin.name = src.name;
      for (int j : src.joints) {
        if (j < 0 || j >= static_cast<int>(asset_.nodes.size()))
          Fail("skin '" + src.name + "' names a missing joint");
        skin.joints.push_back(j);
      }
      skin.skeleton = src.skeleton;
      // Without stored matrices glTF takes the inverse binds as identity, so that is the starting
      // value.
      skin.inverseBinds.assign(skin.joints.size(), Mat4(1.0f));
      if (src.inverseBindMatrices >= 0) {
        auto d = read_.Floats(src.inverseBindMatrices, 16);
        // Extra matrices are ignored, but too few would make the loop below read past the end of
        // the data.
        if (d.size() / 16 < skin.joints.size())
          Fail("skin '" + src.name + "' has too few inverse binds");
        for (size_t j = 0; j < skin.joints.size(); ++j)
          skin.inverseBinds[j] = FlipZ(glm::make_mat4(&d[j * 16]));
      }
      asset_.skins.push_back(std::move(skin));
    }
    for (const ModelNode& node : asset_.nodes) {
      // Only a node brings a mesh and a skin together, so the joint numbers can be checked only
      // here, once per pairing: a mesh may fit one skin and exceed another. Joints with zero
      // weight are checked as well.
      if (node.skin < 0 || node.mesh < 0) continue;
      for (const glm::u16vec4& j : asset_.meshes[node.mesh].mesh->joints) {
        const size_t limit = asset_.skins[node.skin].joints.size();
        if (j.x >= limit || j.y >= limit || j.z >= limit || j.w >= limit) {
          Fail("mesh '" + asset_.meshes[node.mesh].mesh->name + "' uses a joint its skin lacks");
        }
      }
    }
  }

  void BuildClips() {
    for (const tinygltf::Animation& src : m_.animations) {
      AnimationClip clip;
      clip.name = src.name;
      for (const tinygltf::AnimationChannel& ch : src.channels) {
        // glTF lets a channel leave out its target node; such a channel moves nothing here and is
        // dropped.
        if (ch.target_node < 0 || ch.target_node >= static_cast<int>(asset_.nodes.size())) continue;
        if (ch.sampler < 0 || ch.sampler >= static_cast<int>(src.samplers.size())) {
          Fail("clip '" + src.name + "' has a channel with no sampler");
        }
        clip.channels.push_back(Channel(src, ch));
        if (!clip.channels.back().times.empty()) {
          // Channel has made sure that the times never decrease, so the last one is the channel's
          // longest, and the clip lasts as long as its longest channel.
          clip.duration = std::max(clip.duration, clip.channels.back().times.back());
        }
      }
      asset_.clips.push_back(std::move(clip));
    }
  }

  // Copies one animated property of one node, its keys kept as a flat list of floats. Nodes must
  // be built already, since the number of values in a weight key comes from the target node.
  AnimationChannel Channel(const tinygltf::Animation& anim, const tinygltf::AnimationChannel& ch) {
    const tinygltf::AnimationSampler& s = anim.samplers[ch.sampler];
    AnimationChannel out;
    out.node = ch.target_node;
    const std::string where = "clip '" + anim.name + "': ";
    if (ch.target_path == "translation") {
      out.path = ChannelPath::Translation, out.components = 3;
    } else if (ch.target_path == "rotation") {
      out.path = ChannelPath::Rotation, out.components = 4;
    } else if (ch.target_path == "scale") {
      out.path = ChannelPath::Scale, out.components = 3;
    } else if (ch.target_path == "weights") {
      out.path = ChannelPath::Weights;
      out.components = static_cast<int>(asset_.nodes[ch.target_node].weights.size());
      // Besides being meaningless, a component count of 0 would keep the sign loop at the end from
      // ever advancing.
      if (out.components == 0) Fail(where + "animates weights of a node without blend shapes");
    } else {
      Fail(where + "animating '" + ch.target_path + "' is not supported");
    }
    if (s.interpolation == "STEP") {
      out.interpolation = KeyInterpolation::Step;
    } else if (s.interpolation == "CUBICSPLINE") {
      out.interpolation = KeyInterpolation::CubicSpline;
    } else if (s.interpolation.empty() || s.interpolation == "LINEAR") {
      out.interpolation = KeyInterpolation::Linear;
    } else {
      Fail(where + "interpolation '" + s.interpolation + "' is not supported");
    }
    out.times = read_.Floats(s.input, 1);
    for (size_t i = 1; i < out.times.size(); ++i) {
      // Equal neighbouring times are accepted; only a step back is refused.
      if (out.times[i] < out.times[i - 1]) Fail(where + "key times go backwards");
    }
    // A cubic spline key holds an in-tangent, the value and an out-tangent, so a rotation takes 3
    // * 4 = 12 floats per key instead of 4.
    const int perKey =
        out.components * (out.interpolation == KeyInterpolation::CubicSpline ? 3 : 1);
    // glTF stores weights as single numbers, one after another, not as vectors. Two linear keys
    // for three shapes are 6 scalars, and the comparison below expects 2 * 3.
    const int stored = out.path == ChannelPath::Weights ? 1 : out.components;
    out.values = read_.Floats(s.output, stored);
    if (out.values.size() != out.times.size() * perKey)
      Fail(where + "key values and times differ in count");
    // Steps by component count, not by key, so the tangents of spline keys are mirrored together
    // with the values. Scales and weights pass through unchanged.
    for (size_t k = 0; k < out.values.size(); k += out.components) {
      if (out.path == ChannelPath::Translation) {
        out.values[k + 2] = -out.values[k + 2];
      } else if (out.path == ChannelPath::Rotation) {
        out.values[k] = -out.values[k];
        out.values[k + 1] = -out.values[k + 1];
      }
    }
    return out;
  }

  const tinygltf::Model& m_;
  Reader read_;
  std::string source_;
  ModelAsset asset_;
  // Stays null until a primitive without a valid material asks for it.
  MaterialPtr defaultMaterial_;
};

}  // namespace

ModelAsset ModelAsset::Load(const std::filesystem::path& file) {
  // The local model outlives the builder that refers to it, and the finished asset keeps no
  // reference to it: textures remember the file's path and picture index instead.
  tinygltf::Model model = Parse(file);
  return Builder(model, file.string()).Build();
}

}  // namespace kw
