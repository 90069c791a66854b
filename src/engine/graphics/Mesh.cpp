// Mesh bookkeeping: ids, bounds, normals and consistency checks.
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

namespace kw {
namespace {

uint64_t NextMeshId() {
  // The atomic counter gives meshes built on different threads different ids. Counting starts at
  // 1, which leaves 0 unused.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& m) const {
  // The box starts inside out, so the first corner replaces both limits.
  Bounds out{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks min or max on one axis: i = 5 (binary 101) is the corner max.x, min.y,
    // max.z.
    Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
    Vec3 p = Vec3(m * Vec4(corner, 1.0f));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

Mesh::Mesh() : id_(NextMeshId()) {}

size_t Mesh::TriangleCount(int submesh) const {
  if (topology != MeshTopology::Triangles) return 0;
  // An unknown submesh counts as no triangles instead of reading past the list.
  if (submesh < 0 || submesh >= static_cast<int>(submeshes.size())) return 0;
  return submeshes[submesh].indexCount / 3;
}

size_t Mesh::TriangleCount() const {
  // Counts the whole index list, whether or not submeshes cover it.
  return topology == MeshTopology::Triangles ? indices.size() / 3 : 0;
}

int Mesh::MorphIndex(const std::string& shape) const {
  for (size_t i = 0; i < morphTargets.size(); ++i) {
    // With duplicate names the first shape wins.
    if (morphTargets[i].name == shape) return static_cast<int>(i);
  }
  return -1;
}

void Mesh::RecalculateBounds() {
  // A mesh without vertices gets a zero box at the origin, because the code below starts from
  // positions[0].
  if (positions.empty()) {
    bounds = {};
    return;
  }
  bounds.min = bounds.max = positions[0];
  for (const Vec3& p : positions) {
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  // Blend shapes can push vertices outside the rest pose; keep them inside the box for culling.
  for (const MorphTarget& target : morphTargets) {
    // Each shape is taken alone at full weight; any weight from 0 to 1 puts the vertex between its
    // rest and full positions, both of which are in the box. A delta list shorter than the vertex
    // list only moves the vertices it has.
    for (size_t i = 0; i < target.positionDeltas.size() && i < positions.size(); ++i) {
      bounds.min = glm::min(bounds.min, positions[i] + target.positionDeltas[i]);
      bounds.max = glm::max(bounds.max, positions[i] + target.positionDeltas[i]);
    }
  }
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalised on purpose: the cross product's length is twice the triangle's area, so
    // larger triangles pull harder on the shared normals. Every index must be below the vertex
    // count.
    Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    // A vertex that no triangle uses, or only triangles without area, sums to zero and gets the up
    // vector, which avoids dividing by zero.
    float len = glm::length(n);
    n = len > 0.0f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
  }
}

void Mesh::Validate() const {
  const size_t n = positions.size();
  auto fail = [this](const std::string& what) {
    throw std::runtime_error("mesh '" + name + "': " + what);
  };
  auto check = [&](size_t count, const char* stream) {
    // An empty stream counts as absent and passes.
    if (count != 0 && count != n) fail(std::string(stream) + " count differs from positions");
  };
  check(normals.size(), "normal");
  check(tangents.size(), "tangent");
  check(uv0.size(), "uv0");
  check(uv1.size(), "uv1");
  check(colors.size(), "colour");
  check(joints.size(), "joint");
  check(weights.size(), "weight");
  // The checks above let one of the two be empty while the other is full, so the pair is compared
  // as well.
  if (joints.size() != weights.size()) fail("joints and weights differ in count");
  for (const MorphTarget& t : morphTargets) {
    check(t.positionDeltas.size(), "blend shape position");
    check(t.normalDeltas.size(), "blend shape normal");
  }
  for (uint32_t index : indices) {
    if (index >= n) fail("index " + std::to_string(index) + " out of range");
  }
  for (const SubMesh& s : submeshes) {
    // The sum is made in size_t, because in 32 bits a large start plus its count could wrap to a
    // small number and pass.
    if (static_cast<size_t>(s.indexStart) + s.indexCount > indices.size()) {
      fail("submesh range beyond the index list");
    }
  }
}

}  // namespace kw
