// Keeps a piece of the tutorial's interface over the control it is about, and switches views when
// a piece of it shows.
#include "game/tutorial/TutorialPin.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

// On enable and in each late update, Place asks Current for a target, fades the piece in or out
// and, if it follows, moves it onto that target. The fade goes through the CanvasGroup, so the
// object stays active and LateUpdate can bring it back. SwitchOnShow stands apart and acts once
// per enable.
RectTransform* TutorialPin::Current() const {
  if (tutorialOnly) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->Running()) return nullptr;
  }
  for (const Ref<SceneObject>& blocker : blockers) {
    if (blocker && blocker->Shown()) return nullptr;
  }
  for (const Ref<RectTransform>& target : targets) {
    RectTransform* rect = target.TryGet();
    if (rect && rect->Object().Shown()) return rect;
  }
  return nullptr;
}

void TutorialPin::OnEnable() { Place(); }

void TutorialPin::LateUpdate() { Place(); }

void TutorialPin::Place() {
  RectTransform* target = Current();
  CanvasGroup* group = Object().Get<CanvasGroup>();
  if (!group) group = &Object().Add<CanvasGroup>();
  // whileHidden flips the result: with no target, false != true shows the piece, and with one,
  // true != true hides it.
  const bool shown = (target != nullptr) != whileHidden;
  group->alpha = shown ? 1.0f : 0.0f;
  group->blocksRaycasts = shown;
  // Without a target the piece keeps its last place.
  if (!target || !follow) return;
  const Box box = target->ScreenBox();
  Object().transform.SetPosition(Vec3(box.min + 0.5f * box.size, 0.0f));
}

void TutorialPin::Describe(Type<TutorialPin>& type) {
  type.Field("targets", &TutorialPin::targets)
      .Field("follow", &TutorialPin::follow)
      .Field("whileHidden", &TutorialPin::whileHidden)
      .Field("tutorialOnly", &TutorialPin::tutorialOnly)
      .Field("blockers", &TutorialPin::blockers);
}

void SwitchOnShow::OnEnable() {
  // Hiding goes first, so an object in both lists ends up shown.
  for (const Ref<SceneObject>& object : hide) {
    if (object) object->Hide();
  }
  for (const Ref<SceneObject>& object : show) {
    if (object) object->Show();
  }
}

void SwitchOnShow::Describe(Type<SwitchOnShow>& type) {
  type.Field("show", &SwitchOnShow::show).Field("hide", &SwitchOnShow::hide);
}

}  // namespace kw
