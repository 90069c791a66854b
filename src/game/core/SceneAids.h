// Aids for building and trying out scenes: a box that fills with products in a grid and stacks
// more on top, a list of the grass that carries colliders, and a test truck driven by keys.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Curve.h"

namespace kw {

class Rigidbody;

class DynamicGridFiller : public Component {
 public:
  int rows = 4;
  int columns = 5;
  Vec2 boxDimensions{10.0f, 8.0f};  // metres: width (x) and depth (z)
  Ref<SceneObject> productPrefab;
  std::vector<Ref<SceneObject>> placedProducts;
  int nextProductIndex = 0;  // the next free grid cell
  int totalMove = 0;         // products sent flying so far: their staggered start
  float height = 5.0f;       // metres of arc
  Curve _curve;              // arc shape over the flight
  int maxStackHeight = 3;
  Vec2 xzOffset{0.0f};
  float constantY = 0.0f;
  float heightSpacing = 0.5f;
  float baseHeight = 0.0f;

  static void Describe(Type<DynamicGridFiller>& type);

  void AddProduct();
  void AddMultipleProducts(int numberOfProducts);
  void AddAllProducts();
  void RemoveProduct();
  void RemoveAllProducts();

  // The centre of grid cell `k` in the world.
  Vec3 CellCentre(int k) const;

 private:
  int Cells() const { return rows * columns; }
  void StackProduct();
  // A shown copy of the product, made a child of the box and sent to `target`.
  void Place(Vec3 target);
  Routine Fly(Ref<SceneObject> product, Vec3 target, float delay);
};

class FindGrassObjects : public Component {
 public:
  std::vector<Ref<SceneObject>> grassObjects;

  static void Describe(Type<FindGrassObjects>& type);

 private:
  void Start() override;
};

class TruckController : public Component {
 public:
  float acceleration = 10.0f;  // newtons forward while W is held
  float turnSpeed = 50.0f;     // degrees a second
  float deceleration = 10.0f;
  Ref<Rigidbody> rb;

  static void Describe(Type<TruckController>& type);

 private:
  void Start() override;
  void Update() override;
};

}  // namespace kw
