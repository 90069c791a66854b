// Triangle geometry in main memory: vertex streams, blend shapes, skin weights and submeshes.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extents() const { return (max - min) * 0.5f; }
  // The box around this box after the transform `m` (corners transformed, then boxed again).
  Bounds Transformed(const Mat4& m) const;
};

// A blend shape: offsets added to the base vertices, scaled by its weight (0..1).
struct MorphTarget {
  std::string name;
  std::vector<Vec3> positionDeltas;
  std::vector<Vec3> normalDeltas;  // empty when the shape leaves normals alone
};

// A range of the index list drawn with one material slot.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
  int materialSlot = 0;
};

enum class MeshTopology { Triangles, Lines };

class Mesh {
 public:
  Mesh();

  uint64_t Id() const { return id_; }
  // Renderers upload again when this changes; bump it with MarkChanged() after editing streams.
  uint64_t Version() const { return version_; }
  void MarkChanged() { ++version_; }

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount(int submesh) const;
  size_t TriangleCount() const;
  // Index of the blend shape called `name`, or -1.
  int MorphIndex(const std::string& name) const;

  void RecalculateBounds();
  // Smooth normals from the triangles, weighted by area.
  void RecalculateNormals();
  // Checks that every stream matches the vertex count and every index is in range; throws
  // std::runtime_error naming the mesh and the fault.
  void Validate() const;

  std::string name;
  MeshTopology topology = MeshTopology::Triangles;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;  // optional; w is the bitangent's sign
  std::vector<Vec2> uv0;
  std::vector<Vec2> uv1;
  std::vector<Vec4> colors;
  std::vector<glm::u16vec4> joints;  // indices into the skin's joint palette
  std::vector<Vec4> weights;
  std::vector<MorphTarget> morphTargets;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> submeshes;
  Bounds bounds;

 private:
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace kw
