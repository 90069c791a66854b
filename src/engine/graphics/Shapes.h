// Simple generated meshes: stand-ins, stages, test geometry and rounded toy shapes.
#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"

namespace kw::shapes {

// Each comes with normals, uvs, one submesh and bounds, wound so its outside faces the viewer.
std::shared_ptr<Mesh> Box(Vec3 size);
std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
// A flat disc on y = 0 facing up; uvs are metres.
std::shared_ptr<Mesh> Disc(float radius, int segments = 48);

}  // namespace kw::shapes
