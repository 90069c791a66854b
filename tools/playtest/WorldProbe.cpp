// Aims at 3D objects: a dog, a bowl, anything with a collider a finger can find. The point is
// the middle of the object's collider as the main camera sees it, and it is refused when the
// object is hidden, behind the camera, off screen, under a control or behind something else.
#include <string>

#include "Probe.h"
#include "engine/camera/Camera.h"
#include "engine/core/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kw::playtest {
namespace {

bool IsInside(const SceneObject* inner, const SceneObject* outer) {
  for (const SceneObject* o = inner; o; o = o->Parent()) {
    if (o == outer) return true;
  }
  return false;
}

class WorldProbe : public Probe {
 public:
  bool Aim(const Target& target, Vec2& point, std::string& why) override {
    SceneObject* object = nullptr;
    if (target.kind == Target::Kind::Path) {
      object = Scene::Current().Find(target.text);
    } else if (target.kind == Target::Kind::Expression && target.component) {
      object = &target.component->Object();
    }
    if (!object || object->Get<RectTransform>()) return false;
    Collider* collider = object->GetInChildren<Collider>();
    if (!collider) return false;
    if (!object->Shown()) {
      why = object->Path() + " is hidden";
      return true;
    }
    Camera* camera = Camera::Main();
    if (!camera) {
      why = "no main camera sees " + object->Path();
      return true;
    }
    const auto bounds = collider->Bounds();
    const Vec3 middle =
        bounds ? (bounds->first + bounds->second) * 0.5f : object->transform.Position();
    const Vec3 screen = camera->WorldToScreenPoint(middle);
    const Vec2 size = App::ScreenSize();
    if (screen.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x >= size.x ||
        screen.y >= size.y) {
      why = object->Path() + " is off screen";
      return true;
    }
    point = Vec2(screen.x, screen.y);
    UiSystem::Update(size);
    if (const UiHitTarget* hit = UiSystem::Raycast(point)) {
      why = object->Path() + " is covered by " + hit->graphic->Object().Path();
      return true;
    }
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(point), kUnlimited,
                         static_cast<uint32_t>(camera->cullingMask), TriggerQuery::Ignore);
    if (!hit || !IsInside(&hit->Object(), object)) {
      why = object->Path() + " is behind " + (hit ? hit->Object().Path() : std::string("nothing"));
    }
    return true;
  }
};

ProbeRegistration world([] { return std::make_unique<WorldProbe>(); });

}  // namespace
}  // namespace kw::playtest
