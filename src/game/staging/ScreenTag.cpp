// The floating tag.
#include "game/staging/ScreenTag.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

// Each frame decides whether the tag may show, then refreshes the dog's name and moves the tag to
// the target's screen point.
void ScreenTag::LateUpdate() {
  SceneObject* shown = picture.TryGet();
  if (!shown) return;
  Camera* eye = camera.TryGet();
  bool visible = target && target->Shown() && eye && eye->IsActiveAndEnabled();
  for (const Ref<SceneObject>& panel : hideWhile) visible = visible && !(panel && panel->Shown());
  // The projection runs only when visible is true, because that is what proves eye and target are
  // not null.
  const Vec3 screen = visible ? eye->WorldToScreenPoint(target->transform.Position()) : Vec3(0);
  if (!visible || screen.z <= 0.0f) {
    if (shown->ActiveSelf()) shown->Hide();
    return;
  }
  if (label && dog) label->SetLiteral(dog->DoguserName);
  if (!shown->ActiveSelf()) shown->Show();
  shown->transform.SetPosition(Vec3(screen.x, screen.y, 0.0f));
}

}  // namespace kw
