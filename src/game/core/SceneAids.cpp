// The grid filler, the grass finder and the test truck.
#include "game/core/SceneAids.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// Fills a box with products that fly in one after another, lists the scene's grass, and drives a
// truck from the keyboard. The filler uses up free grid cells first and then stacks in further
// layers; both paths go through one placing step, which copies the prefab, starts its flight and
// records it. The record's order matters, since removal takes the last entry and stacking derives
// the layer from the count. The grass list is built once at start, while the truck reads its keys
// every frame.
constexpr float kFlightSeconds = 1.0f;
constexpr float kStaggerSeconds = 0.1f;  // between the starts of products sent together
constexpr float kLandingLift = 0.1f;     // metres above the cell a product aims for

// The pattern must hold exactly one int conversion; text beyond 159 characters is cut off.
std::string Format(const char* pattern, int a) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a);
  return text;
}

}  // namespace

void DynamicGridFiller::Describe(Type<DynamicGridFiller>& type) {
  type.Field("rows", &DynamicGridFiller::rows)
      .Field("columns", &DynamicGridFiller::columns)
      .Field("boxDimensions", &DynamicGridFiller::boxDimensions)
      .Field("productPrefab", &DynamicGridFiller::productPrefab)
      .Field("height", &DynamicGridFiller::height)
      .Field("_curve", &DynamicGridFiller::_curve)
      .Field("maxStackHeight", &DynamicGridFiller::maxStackHeight)
      .Field("xzOffset", &DynamicGridFiller::xzOffset)
      .Field("constantY", &DynamicGridFiller::constantY)
      .Field("heightSpacing", &DynamicGridFiller::heightSpacing)
      .Field("baseHeight", &DynamicGridFiller::baseHeight)
      .Field("nextProductIndex", &DynamicGridFiller::nextProductIndex)
      .Field("placedProducts", &DynamicGridFiller::placedProducts)
      .Method("AddProduct", &DynamicGridFiller::AddProduct)
      .Method("AddMultipleProducts", &DynamicGridFiller::AddMultipleProducts)
      .Method("AddAllProducts", &DynamicGridFiller::AddAllProducts)
      .Method("RemoveProduct", &DynamicGridFiller::RemoveProduct)
      .Method("RemoveAllProducts", &DynamicGridFiller::RemoveAllProducts);
}

// Cells run along x first, then z, around the box's own position. With 5 columns, 4 rows and a 10
// by 8 box, cell 7 is row 1, column 2, and each cell is 2 by 2: x is p.x + 4 + 1 - 5 = p.x, z is
// p.z + 2 + 1 - 4 = p.z - 1. Rows and columns must not be zero.
Vec3 DynamicGridFiller::CellCentre(int k) const {
  const Vec3 p = Object().transform.Position();
  const int r = k / columns;
  const int c = k - r * columns;
  const float w = boxDimensions.x / static_cast<float>(columns);
  const float d = boxDimensions.y / static_cast<float>(rows);
  return {p.x + w * static_cast<float>(c) + w / 2 - boxDimensions.x / 2, 0.0f,
          p.z + d * static_cast<float>(r) + d / 2 - boxDimensions.y / 2};
}

void DynamicGridFiller::AddProduct() {
  if (nextProductIndex >= Cells()) {
    StackProduct();
    return;
  }
  Place(CellCentre(nextProductIndex));
  ++nextProductIndex;
}

// The layer comes from the number of products placed. With 20 cells, 27 products give layer 1 and
// cell 7. The grid itself counts as layer 0, so a maxStackHeight of 3 allows 60 products in all,
// and the next is refused.
void DynamicGridFiller::StackProduct() {
  const int n = static_cast<int>(placedProducts.size());
  const int layer = n / Cells();
  if (layer >= maxStackHeight) {
    Log("Max stacking capacity reached!");
    return;
  }
  // The offset shifts stacked products only; those in the grid's own cells sit at the plain
  // centre.
  const Vec3 target = CellCentre(n - layer * Cells()) + Vec3{xzOffset.x, 0.0f, xzOffset.y};
  Place(target);
  char text[200];
  std::snprintf(text, sizeof text, "Product stacked in layer %d at position (%.2f, %.2f, %.2f).",
                layer + 1, target.x, target.y, target.z);
  Log(text);
}

void DynamicGridFiller::Place(Vec3 target) {
  const SceneObject* prefab = productPrefab.TryGet();
  if (!prefab) return;
  SceneObject& product = Instantiate(*prefab, prefab->transform.Position(), Quat{1, 0, 0, 0});
  product.Show();
  ++totalMove;
  // The counter is raised first, so the first product waits 0.1 s and the fifth 0.5 s.
  StartRoutine(Fly(&product, target, static_cast<float>(totalMove) * kStaggerSeconds));
  product.SetParent(&Object());
  // Set after parenting, so that the prefab's scale holds relative to the box whatever parenting
  // did to it.
  product.transform.localScale = prefab->transform.localScale;
  placedProducts.emplace_back(&product);
}

// The arguments are taken by value because the routine outlives the call that started it and needs
// its own copies across the waits.
Routine DynamicGridFiller::Fly(Ref<SceneObject> product, Vec3 target, float delay) {
  co_await Seconds(delay);
  // The product can be removed while its flight is waiting, so the reference is tested after each
  // wait before it is used.
  if (!product) co_return;
  const Vec3 start = product->transform.Position();
  const Vec3 aim = target + Vec3{0.0f, kLandingLift, 0.0f};
  for (float flown = 0.0f; flown < kFlightSeconds; flown += Time::deltaTime) {
    if (!product) co_return;
    const float t = flown / kFlightSeconds;
    // The straight path and the arc are added up: at 0.5 s the product is halfway to its aim, and
    // a curve value of 0.4 with a height of 5 lifts it 2 m above that line.
    product->transform.SetPosition(start + std::clamp(t, 0.0f, 1.0f) * (aim - start) +
                                   Vec3{0.0f, _curve.Evaluate(t) * height, 0.0f});
    co_await NextFrame();
  }
}

void DynamicGridFiller::AddMultipleProducts(int numberOfProducts) {
  if (numberOfProducts <= 0) {
    Log("Please specify a positive number of products to add.");
    return;
  }
  // Capped at the free grid cells, so a bulk add does not stack: with 15 of 20 cells used, a
  // request for 8 places 5.
  const int n = std::min(numberOfProducts, Cells() - nextProductIndex);
  if (n <= 0) {
    Log("Not enough space in the box to add the requested number of products!");
    return;
  }
  for (int i = 0; i < n; ++i) AddProduct();
  Log(Format("%d products added to the box.", n));
}

// Asking for the whole grid relies on that cap to fill just the cells still free.
void DynamicGridFiller::AddAllProducts() { AddMultipleProducts(Cells()); }

void DynamicGridFiller::RemoveProduct() {
  if (placedProducts.empty()) {
    Log("The box is empty!");
    return;
  }
  // Products beyond the grid's cells lie stacked; taking one off frees no cell.
  const bool stacked = static_cast<int>(placedProducts.size()) > nextProductIndex;
  // The object may already be gone; its entry is dropped all the same, so that the count goes
  // down.
  if (SceneObject* last = placedProducts.back().TryGet()) Destroy(*last);
  placedProducts.pop_back();
  // With 23 products on 20 cells, the first three removals leave the index at 20 and the fourth
  // lowers it to 19.
  if (!stacked && nextProductIndex > 0) --nextProductIndex;
}

void DynamicGridFiller::RemoveAllProducts() {
  if (placedProducts.empty()) {
    Log("The box is already empty!");
    return;
  }
  for (Ref<SceneObject>& p : placedProducts) {
    if (SceneObject* product = p.TryGet()) Destroy(*product);
  }
  placedProducts.clear();
  // Reset along with the list, so the next product starts again at the first cell.
  nextProductIndex = 0;
  Log("All products have been removed from the box.");
}

void FindGrassObjects::Describe(Type<FindGrassObjects>& type) {
  type.Field("grassObjects", &FindGrassObjects::grassObjects);
}

void FindGrassObjects::Start() {
  grassObjects.clear();
  for (Collider* collider : Scene::Current().FindAll<Collider>(true)) {
    SceneObject& object = collider->Object();
    // Matches the start of the name only, case included: "Grass_01" passes, "TallGrass" does not.
    if (object.name.rfind("Grass", 0) != 0) continue;
    // An object with several colliders turns up once for each, but is listed once.
    if (std::find(grassObjects.begin(), grassObjects.end(), Ref<SceneObject>(&object)) ==
        grassObjects.end()) {
      grassObjects.emplace_back(&object);
    }
  }
  Log("Found " + std::to_string(grassObjects.size()) + " grass objects with a collider.");
  for (const Ref<SceneObject>& grass : grassObjects) Log("Grass object: " + grass->name);
}

void TruckController::Describe(Type<TruckController>& type) {
  type.Field("acceleration", &TruckController::acceleration)
      .Field("turnSpeed", &TruckController::turnSpeed)
      .Field("deceleration", &TruckController::deceleration);
}

// Looked up once; without a body, the truck can still turn but not drive.
void TruckController::Start() { rb = Get<Rigidbody>(); }

void TruckController::Update() {
  if (Rigidbody* body = rb.TryGet()) {
    if (Input::GetKey(Key::W)) {
      body->AddForce(Object().transform.Forward() * acceleration);
    } else {
      // Letting go of W stops the body at once, vertical motion included.
      body->SetVelocity(Vec3{0.0f});
    }
  }
  // A wins when both keys are held. Scaling by the frame time keeps the turn rate even: at 50
  // degrees a second, a 0.02 s frame turns the truck by 1 degree.
  if (Input::GetKey(Key::A)) {
    Object().transform.Rotate({0.0f, -turnSpeed * Time::deltaTime, 0.0f});
  } else if (Input::GetKey(Key::D)) {
    Object().transform.Rotate({0.0f, turnSpeed * Time::deltaTime, 0.0f});
  }
}

}  // namespace kw
