// Loading glTF models: layouts, the change of handedness, skins, clips and broken files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/GlbWriter.h"
#include "engine/graphics/ModelAsset.h"

namespace kw {
namespace {

using test::GlbWriter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes small glTF models to disk, loads them back through ModelAsset::Load and compares the
// result with numbers worked out by hand. GlbWriter gathers the binary streams, and each Add
// returns the byte offset that the JSON text then quotes, so the streams are added before the JSON
// is put together. Loading mirrors z and turns v upward, so expected values differ from the
// written ones in sign, winding and v. The last test feeds in damaged or unsupported files and
// reads the text of the error.
constexpr float kEps = 1e-5f;

// One triangle: interleaved positions and normals, separate uvs, normalised byte colours and
// indices of the given component type.
std::filesystem::path TriangleFile(const std::string& name, int indexType) {
  GlbWriter w;
  // Six floats a vertex, position then normal: 24 bytes, the byteStride below, with normals
  // starting at byte 12. The third position, (0, 1, 1), is the only one off the plane z = 0, so it
  // is the one that shows the mirroring.
  std::vector<float> interleaved = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1};
  size_t vbo = w.Add(interleaved);
  size_t uvs = w.Add(std::vector<float>{0, 0, 1, 0, 0, 0.25f});
  size_t cols = w.Add(std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0});
  size_t idx = 0, idxLen = 0;
  // The component type picks the element width and so the byte length: three indices take 3, 6 or
  // 12 bytes. Any other type leaves offset and length at 0, which describes an empty view.
  if (indexType == 5121) idx = w.Add(std::vector<uint8_t>{0, 1, 2}), idxLen = 3;
  if (indexType == 5123) idx = w.Add(std::vector<uint16_t>{0, 1, 2}), idxLen = 6;
  if (indexType == 5125) idx = w.Add(std::vector<uint32_t>{0, 1, 2}), idxLen = 12;
  std::string json = R"({"asset":{"version":"2.0"},
    "buffers":[{"byteLength":)" +
                     std::to_string(w.BinSize()) + R"(}],
    "bufferViews":[
      {"buffer":0,"byteOffset":)" +
                     std::to_string(vbo) + R"(,"byteLength":72,"byteStride":24},
      {"buffer":0,"byteOffset":)" +
                     std::to_string(uvs) + R"(,"byteLength":24},
      {"buffer":0,"byteOffset":)" +
                     std::to_string(cols) + R"(,"byteLength":12},
      {"buffer":0,"byteOffset":)" +
                     std::to_string(idx) + R"(,"byteLength":)" + std::to_string(idxLen) + R"(}],
    "accessors":[
      {"bufferView":0,"byteOffset":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,1]},
      {"bufferView":0,"byteOffset":12,"componentType":5126,"count":3,"type":"VEC3"},
      {"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"},
      {"bufferView":2,"componentType":5121,"normalized":true,"count":3,"type":"VEC4"},
      {"bufferView":3,"componentType":)" +
                     std::to_string(indexType) + R"(,"count":3,"type":"SCALAR"}],
    "materials":[{"name":"Coat","pbrMetallicRoughness":{"baseColorFactor":[1,1,1,1]}}],
    "meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2,
      "COLOR_0":3},"indices":4,"material":0}]}],
    "nodes":[{"name":"Root","mesh":0,"translation":[0,0,2]}],
    "scenes":[{"nodes":[0]}],"scene":0})";
  return GlbWriter::Write(name, w.Bytes(json));
}

TEST(ModelAsset, ReadsInterleavedStreamsAndTurnsThemIntoOurSpace) {
  // The three index widths must give the same mesh. Each pass writes the same file name anew and
  // loads it before the next write; the trace tells which width failed.
  for (int indexType : {5121, 5123, 5125}) {
    SCOPED_TRACE(indexType);
    ModelAsset model = ModelAsset::Load(TriangleFile("tri.glb", indexType));
    ASSERT_EQ(model.meshes.size(), 1u);
    const Mesh& mesh = *model.meshes[0].mesh;
    ASSERT_EQ(mesh.VertexCount(), 3u);
    // z is mirrored, so the winding is reversed to keep the same faces in front.
    EXPECT_EQ(mesh.positions[2], Vec3(0, 1, -1));
    EXPECT_EQ(mesh.normals[0], Vec3(0, 0, -1));
    EXPECT_THAT(mesh.indices, ElementsAre(0, 2, 1));
    // v runs up the picture for us.
    EXPECT_NEAR(mesh.uv0[2].y, 0.75f, kEps);
    EXPECT_NEAR(mesh.colors[0].r, 1.0f, kEps);
    EXPECT_NEAR(mesh.colors[1].a, 128.0f / 255.0f, kEps);  // alpha is not gamma-corrected
    // Bounds have to match the mirrored positions: the vertex written at z = 1 now has the
    // smallest z, -1.
    EXPECT_NEAR(mesh.bounds.min.z, -1.0f, kEps);
    EXPECT_EQ(model.nodes[0].translation, Vec3(0, 0, -2));
    EXPECT_EQ(model.meshes[0].materials[0]->Name(), "Coat");
  }
}

// Two primitives with their own materials, a joint, a skin, blend shapes and a clip.
std::filesystem::path RiggedFile() {
  GlbWriter w;
  // Two triangles in one view: bytes 0 to 35 lie at z = 0 and bytes 36 to 71 at z = 1. Two
  // accessors with different offsets split them between the primitives.
  size_t pos = w.Add(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1});
  // Each primitive counts its indices from 0, so in the joined mesh the second set has to be
  // shifted by the three vertices before it.
  size_t idx = w.Add(std::vector<uint16_t>{0, 1, 2, 0, 1, 2});
  size_t joints = w.Add(std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  size_t weights = w.Add(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  // Only the third vertex moves, by 1 along z. Both primitives use this stream as their target.
  size_t morph = w.Add(std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 1});
  // Stored column by column, so the last four numbers hold the translation (0, 0, -3), which
  // undoes the Hip node's (0, 0, 3).
  size_t ibm = w.Add(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -3, 1});
  size_t times = w.Add(std::vector<float>{0, 1});
  size_t moves = w.Add(std::vector<float>{0, 0, 0, 2, 0, 4});
  size_t shapes = w.Add(std::vector<float>{0, 1});
  auto view = [](size_t at, size_t len) {
    return R"({"buffer":0,"byteOffset":)" + std::to_string(at) + R"(,"byteLength":)" +
           std::to_string(len) + "}";
  };
  // The order of these calls numbers the views that the accessors refer to: joints come third, so
  // they are view 2. Moving one call means renumbering the accessors.
  std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":)" +
                     std::to_string(w.BinSize()) + R"(}],"bufferViews":[)" + view(pos, 72) + "," +
                     view(idx, 12) + "," + view(joints, 12) + "," + view(weights, 48) + "," +
                     view(morph, 36) + "," + view(ibm, 64) + "," + view(times, 8) + "," +
                     view(moves, 24) + "," + view(shapes, 8) + R"(],
    "accessors":[
      {"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
      {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,1],"max":[1,1,1]},
      {"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"},
      {"bufferView":1,"byteOffset":6,"componentType":5123,"count":3,"type":"SCALAR"},
      {"bufferView":2,"componentType":5121,"count":3,"type":"VEC4"},
      {"bufferView":3,"componentType":5126,"count":3,"type":"VEC4"},
      {"bufferView":4,"componentType":5126,"count":3,"type":"VEC3"},
      {"bufferView":5,"componentType":5126,"count":1,"type":"MAT4"},
      {"bufferView":6,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},
      {"bufferView":7,"componentType":5126,"count":2,"type":"VEC3"},
      {"bufferView":8,"componentType":5126,"count":2,"type":"SCALAR"}],
    "materials":[{"name":"Fur"},{"name":"Eyes","alphaMode":"BLEND"}],
    "meshes":[{"name":"Body","extras":{"targetNames":["Empty"]},"primitives":[
      {"attributes":{"POSITION":0,"JOINTS_0":4,"WEIGHTS_0":5},"indices":2,"material":0,"targets":[{"POSITION":6}]},
      {"attributes":{"POSITION":1,"JOINTS_0":4,"WEIGHTS_0":5},"indices":3,"material":1,"targets":[{"POSITION":6}]}]}],
    "skins":[{"name":"Rig","joints":[1],"inverseBindMatrices":7}],
    "nodes":[{"name":"Dog","mesh":0,"skin":0,"children":[1]},{"name":"Hip","translation":[0,0,3]}],
    "animations":[{"name":"Walk","samplers":[{"input":8,"output":9},{"input":8,"output":10,"interpolation":"STEP"}],
      "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}},
                  {"sampler":1,"target":{"node":0,"path":"weights"}}]}],
    "scenes":[{"nodes":[0]}],"scene":0})";
  return GlbWriter::Write("rig.glb", w.Bytes(json));
}

TEST(ModelAsset, ReadsSubmeshesSkinsBlendShapesAndClips) {
  ModelAsset model = ModelAsset::Load(RiggedFile());
  const Mesh& mesh = *model.meshes[0].mesh;
  ASSERT_EQ(mesh.submeshes.size(), 2u);
  EXPECT_EQ(mesh.submeshes[1].indexStart, 3u);
  // The second primitive's 0, 1, 2 becomes 3, 4, 5 after the shift, and the reversed winding makes
  // it 3, 5, 4.
  EXPECT_THAT(std::vector<uint32_t>(mesh.indices.begin() + 3, mesh.indices.end()),
              ElementsAre(3, 5, 4));
  EXPECT_EQ(model.meshes[0].materials[1]->Kind(), ShaderKind::Transparent);
  EXPECT_EQ(mesh.MorphIndex("Empty"), 0);
  // Vertex 5 is the third vertex of the second primitive (3 + 2). Its delta is a direction, yet z
  // is mirrored just as for a position.
  EXPECT_EQ(mesh.morphTargets[0].positionDeltas[5], Vec3(0, 0, -1));
  ASSERT_EQ(model.roots, std::vector<int>{0});
  EXPECT_EQ(model.nodes[1].parent, 0);

  // The bind pose puts every vertex where it was modelled.
  ModelPose pose = model.RestPose();
  // Joint matrix and inverse bind matrix must cancel. Hip stands at z = -3 once mirrored, so the
  // inverse bind matrix has to be mirrored too, from -3 to +3, or the vertices would shift along
  // z.
  auto palette = model.JointPalette(0, model.WorldMatrices(pose), Mat4(1.0f));
  ASSERT_EQ(palette.size(), 1u);
  EXPECT_NEAR(glm::length(Vec3(palette[0] * Vec4(1, 2, 3, 1)) - Vec3(1, 2, 3)), 0.0f, kEps);

  const AnimationClip* walk = model.FindClip("Walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_FLOAT_EQ(walk->duration, 1.0f);
  // Halfway between the keys (0, 0, 0) and (2, 0, 4) lies (1, 0, 2), before mirroring. Apply
  // writes into the pose it is given, so the same pose is updated by each call below.
  model.Apply(*walk, 0.5f, false, pose);
  EXPECT_NEAR(glm::length(pose.translations[1] - Vec3(1, 0, -2)), 0.0f,
              kEps);                          // linear, z mirrored
  EXPECT_FLOAT_EQ(pose.weights[0][0], 0.0f);  // step holds key 0
  // With false the time is not wrapped: the very end of the clip gives the last key, not the
  // first.
  model.Apply(*walk, 1.0f, false, pose);
  EXPECT_FLOAT_EQ(pose.weights[0][0], 1.0f);
  model.Apply(*walk, 1.25f, true, pose);  // wraps to 0.25
  // A quarter of the way from x = 0 to x = 2.
  EXPECT_NEAR(pose.translations[1].x, 0.5f, kEps);
}

TEST(ModelAsset, RotationKeysSlerpOnTheShortestArc) {
  AnimationChannel ch;
  ch.path = ChannelPath::Rotation;
  ch.components = 4;
  ch.times = {0, 1};
  // A quaternion holds the half angle: for 90 degrees that is 45, whose sine and cosine are both
  // the root of one half.
  const float s = std::sqrt(0.5f);
  ch.values = {0, 0, 0, 1, 0, s, 0, s};  // identity to 90 degrees about y
  float q[4];
  ch.Sample(0.5f, q);
  // The channel stores x, y, z, w, while the Quat constructor takes w first, hence q[3] in front.
  EXPECT_NEAR(glm::degrees(glm::angle(Quat(q[3], q[0], q[1], q[2]))), 45.0f, 1e-3f);
}

// The bytes come from a function, so a case is built only when the loop reaches it. The message is
// a piece of text that the error must contain, not the whole of it.
struct BrokenCase {
  const char* name;
  std::function<std::vector<unsigned char>()> bytes;
  const char* message;
};

std::vector<unsigned char> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Cuts 20 bytes off the end of a complete model. Its streams take 114 bytes and come last in a GLB
// file, so the JSON stays whole and the loss falls in the binary part.
std::vector<unsigned char> Truncated() {
  std::ifstream in(TriangleFile("whole.glb", 5123), std::ios::binary);
  // The empty braces are the end-of-stream iterator. They also keep this line from being parsed as
  // the declaration of a function.
  std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
  bytes.resize(bytes.size() - 20);
  return bytes;
}

// Wraps a JSON array of meshes in a text model that carries its own buffer, so a case has to spell
// out only its faulty part. Accessor 0 is the only one: three float positions, 3 x 12 = 36 bytes.
std::string Minimal(const std::string& meshes, const std::string& extra = "") {
  return R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
    "bufferViews":[{"buffer":0,"byteLength":36}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}],
    "meshes":)" +
         meshes + extra + R"(,"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
}

TEST(ModelAsset, BrokenFilesNameTheFileAndTheFault) {
  const std::vector<BrokenCase> cases = {
      {"garbage.glb", [] { return Text("not a model at all"); }, "garbage.glb"},
      {"truncated.glb", Truncated, "truncated"},
      {"points.gltf",
       [] { return Text(Minimal(R"([{"primitives":[{"attributes":{"POSITION":0},"mode":0}]}])")); },
       "points are not supported"},
      {"badindex.gltf",
       [] {
         // Accessor 0 holds VEC3 positions, so naming it as the indices is a fault of type.
         return Text(Minimal(R"([{"primitives":[{"attributes":{"POSITION":0},"indices":0}]}])"));
       },
       "not scalar"},
      {"outside.gltf",
       [] {
         // The buffer's path climbs out of the model's folder, and the error has to say so.
         return Text(
             R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":4,"uri":"../../etc/passwd"}]})");
       },
       "outside"},
      {"future.gltf",
       [] {
         // glTF lists here what a loader must support to read the file at all, so an entry it
         // can't handle must stop the load and be named.
         return Text(
             R"({"asset":{"version":"2.0"},"extensionsRequired":["KHR_draco_mesh_compression"]})");
       },
       "KHR_draco_mesh_compression"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto path = GlbWriter::Write(c.name, c.bytes());
    try {
      ModelAsset::Load(path);
      // Reached only when Load did not throw. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "loaded a broken file";
    } catch (const ModelLoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(path.string()));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  EXPECT_THROW(ModelAsset::Load("/nonexistent/dog.glb"), ModelLoadError);
}

}  // namespace
}  // namespace kw
