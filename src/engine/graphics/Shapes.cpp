// Builders of generated meshes; every triangle is turned to face away from the shape's inside.
#include "engine/graphics/Shapes.h"

#include <cmath>

namespace kw::shapes {
namespace {

// Generates box, sphere, cylinder, cone and disc meshes. Each function adds vertices to a Builder,
// joins them by index into triangles, and calls Finish last. Box and Sphere are centred on the
// origin; the others start at y = 0. Round shapes repeat their first rim point at the end, so
// indices need no wrapping and the side textures of sphere, cylinder and cone can run to 1 at the
// seam.
constexpr float kPi = 3.14159265358979f;

struct Builder {
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    mesh->positions.push_back(p);
    mesh->normals.push_back(n);
    mesh->uv0.push_back(uv);
    return static_cast<uint32_t>(mesh->positions.size() - 1);
  }

  // Adds the triangle wound so that `outward` is its front.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    // Only the sign matters, so outward need not be a unit vector. For the origin, (1,0,0) and
    // (0,0,1) the cross product points down, so with outward up b and c are swapped.
    const auto& p = mesh->positions;
    if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), outward) < 0.0f) std::swap(b, c);
    mesh->indices.insert(mesh->indices.end(), {a, b, c});
  }

  // The corners must run round the edge, since the quad is split along a to c.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }

  std::shared_ptr<Mesh> Finish(const char* name) {
    mesh->name = name;
    // One submesh covers all indices added so far, so this must follow the last triangle.
    mesh->submeshes = {{0, static_cast<uint32_t>(mesh->indices.size()), 0}};
    mesh->RecalculateBounds();
    return mesh;
  }
};

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    // Each face has four vertices of its own to keep its normal flat: 24 vertices and 12 triangles
    // in all.
    for (int sign = -1; sign <= 1; sign += 2) {
      Vec3 n(0.0f);
      n[axis] = static_cast<float>(sign);
      // The two axes across the face: for axis 2 (z) they are 0 and 1.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      uint32_t corners[4];
      for (int k = 0; k < 4; ++k) {
        Vec3 p(0.0f);
        p[axis] = sign * h[axis];
        // k goes (-,-), (+,-), (+,+), (-,+), the round trip that Quad needs.
        p[u] = (k == 1 || k == 2) ? h[u] : -h[u];
        p[v] = (k >= 2) ? h[v] : -h[v];
        corners[k] = b.Vertex(p, n, Vec2((k == 1 || k == 2) ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f));
      }
      b.Quad(corners[0], corners[1], corners[2], corners[3], n);
    }
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    // Runs from the top pole at 0 to the bottom one at pi; with 2 rings, r = 1 is the equator.
    const float phi = kPi * r / rings;
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * kPi * s / segments;
      const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      b.Vertex(n * radius, n,
               Vec2(static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings));
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // With 8 segments a row has 9 vertices, so r = 1, s = 2 gives a = 11 and c = 20 right below
      // it.
      const uint32_t a = r * row + s, c = a + row;
      // The sum of two opposite corners points away from the centre, as the sphere lies round the
      // origin.
      const Vec3 out = b.mesh->positions[a] + b.mesh->positions[c + 1];
      // At a pole two corners of the cell coincide, so the triangle without area is left out: 8
      // segments and 4 rings give 48 triangles, not 64.
      if (r > 0) b.Triangle(a, a + 1, c + 1, out);
      if (r < rings - 1) b.Triangle(a, c + 1, c, out);
    }
  }
  return b.Finish("Sphere");
}

namespace {

std::shared_ptr<Mesh> Lathe(float radius, float height, int segments, bool cone, const char* name) {
  Builder b;
  // The normal must stand square to the slanted side: radius 1 and height 2 tilt it up by 0.5. A
  // cone needs a height other than zero.
  const float slope = cone ? radius / height : 0.0f;
  for (int s = 0; s <= segments; ++s) {
    const float theta = 2.0f * kPi * s / segments;
    const Vec3 dir(std::cos(theta), 0.0f, std::sin(theta));
    const Vec3 n = glm::normalize(dir + Vec3(0.0f, slope, 0.0f));
    const float u = static_cast<float>(s) / segments;
    // Vertices come in pairs, bottom at 2s and top at 2s + 1. A cone repeats its tip for each step
    // so that every copy has its own normal.
    b.Vertex(dir * radius, n, Vec2(u, 0.0f));
    b.Vertex(cone ? Vec3(0.0f, height, 0.0f) : dir * radius + Vec3(0.0f, height, 0.0f), n,
             Vec2(u, 1.0f));
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t a = 2 * s;
    const Vec3 out = b.mesh->positions[a] + b.mesh->positions[a + 2];
    b.Triangle(a, a + 2, a + 1, out);
    // On a cone a + 1 and a + 3 are both the tip, so this triangle would have no area.
    if (!cone) b.Triangle(a + 1, a + 2, a + 3, out);
  }
  const int caps = cone ? 1 : 2;
  for (int cap = 0; cap < caps; ++cap) {
    const float y = cap == 0 ? 0.0f : height;
    const Vec3 n(0.0f, cap == 0 ? -1.0f : 1.0f, 0.0f);
    // Caps don't reuse the side's vertices, because their normals point straight down or up.
    const uint32_t centre = b.Vertex(Vec3(0.0f, y, 0.0f), n, Vec2(0.5f));
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * kPi * s / segments;
      b.Vertex(Vec3(std::cos(theta) * radius, y, std::sin(theta) * radius), n,
               Vec2(0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)));
    }
    // The rim has segments + 1 vertices, so centre + 2 + s exists for the last s too.
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s, n);
  }
  return b.Finish(name);
}

}  // namespace

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  return Lathe(radius, height, segments, false, "Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  return Lathe(radius, height, segments, true, "Cone");
}

std::shared_ptr<Mesh> Disc(float radius, int segments) {
  Builder b;
  const Vec3 up(0.0f, 1.0f, 0.0f);
  const uint32_t centre = b.Vertex(Vec3(0.0f), up, Vec2(0.0f));
  for (int s = 0; s <= segments; ++s) {
    const float theta = 2.0f * kPi * s / segments;
    const Vec3 p(std::cos(theta) * radius, 0.0f, std::sin(theta) * radius);
    // The texture follows the position and not 0..1, so its scale is the same on discs of any
    // radius: at radius 3 it reaches 3.
    b.Vertex(p, up, Vec2(p.x, p.z));
  }
  for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s, up);
  return b.Finish("Disc");
}

}  // namespace kw::shapes
