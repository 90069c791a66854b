// A highlighter of the tutorial: a frame that pops in around the control to press next, followed
// by the shared tapping hand; and the two markers that show or hide objects by the tutorial.
#include "game/tutorial/SetChild.h"

#include "engine/storage/Prefs.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/QuestProperties.h"
#include "game/core/ReferenceManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Set once the player has claimed a first quest reward.
bool QuestClaimedOnce() { return Prefs::GetInt("oneTimeQuest", 0) == 1; }

// With no TutorialManager instance this is false, so offInTutorial leaves its object shown while
// checkIsParentEnable hides its own.
bool TutorialRunning() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->isTutorialEnd;
}

// Null when there is no manager or the hand is unset or gone; callers then skip the hand and the
// frame still pops in.
SceneObject* TapHand() {
  ReferenceManager* refs = ReferenceManager::Instance();
  return refs && refs->TapAnimation ? refs->TapAnimation.TryGet() : nullptr;
}

// An object without a parent is its own root.
SceneObject& RootOf(SceneObject& object) {
  SceneObject* at = &object;
  while (at->Parent()) at = at->Parent();
  return *at;
}

}  // namespace

void SetChild::OnEnable() {
  if (afterTut) return;
  // Re-arms ShowHand, which places the hand once per enable.
  isCalled = false;
  if (indepandent) {
    if (!QuestClaimedOnce()) {
      if (!current || current->Destroyed()) {
        current = Object();
      } else if (current.TryGet() != &Object()) {
        // Another live guide holds `current`, even if it is hidden at the moment, so this one
        // gives way.
        offObject();
        return;
      }
    } else {
      indepandent = false;  // after the first claim a guide is a plain highlighter
    }
  }
  // A guide that got this far holds `current` and stays even when the tutorial is over; a plain
  // highlighter does not.
  if (!TutorialRunning() && !indepandent) {
    offObject();
    return;
  }
  // Moves the nearest enclosing quest row to the top, the only row that answers a tap while the
  // quest guide runs.
  if (indepandent) {
    for (SceneObject* at = Object().Parent(); at; at = at->Parent()) {
      if (at->Get<QuestProperties>()) {
        at->SetSiblingIndex(0);
        break;
      }
    }
  }
  // The hand is shared, so it may still be pointing at an earlier control during the delay and the
  // pop-in.
  if (SceneObject* hand = TapHand()) hand->Hide();
  PopIn();
}

void SetChild::HighLight() { PopIn(); }

void SetChild::PopIn() {
  if (child) child->SetParent(&Object());
  Object().transform.localScale = Vec3(kPopScale);
  UiImage* frame = Object().Get<UiImage>();
  if (frame) frame->SetEnabled(false);
  Tween::Scale(Object(), Vec3(1.0f), _time)
      .SetDelay(delay)
      .OnStart([this] {
        if (UiImage* image = Object().Get<UiImage>()) image->SetEnabled(true);
      })
      .OnComplete([this] { ShowHand(); });
}

void SetChild::ShowHand() {
  // Showing the object and then calling HighLight starts two pop-ins; only the first to complete
  // places the hand.
  if (isCalled) return;
  isCalled = true;
  if (!showHand) return;
  SceneObject* hand = TapHand();
  if (!hand) return;
  Canvas* canvas = hand->Get<Canvas>();
  if (indepandent && canvas) {
    canvas->sortingOrder = kGuideHandOrder;
    UiSystem::ForceUpdateCanvases();
  }
  hand->Show();
  // Zeroed under the highlighter to take its position, then moved out to the parent or root and
  // put last among the siblings there.
  hand->SetParent(&Object());
  hand->transform.localPosition = Vec3(0.0f, hand->transform.localPosition.y, 0.0f);
  if (RectTransform* rect = hand->Get<RectTransform>()) rect->SetAnchoredPosition(Vec2(0.0f));
  SceneObject* parent = setParentRoot ? &RootOf(Object()) : Object().Parent();
  hand->SetParent(parent, true);
  hand->transform.SetEulerAngles(Vec3(0.0f));
  hand->SetAsLastSibling();
  hand->transform.SetLocalEulerAngles(Vec3(0.0f));
  // Also undoes the zero scale left by OnDisable, without which the hand would be shown but
  // invisible.
  hand->transform.localScale = Vec3(indepandent ? kPopScale : 1.0f);
  hand->Show();
  if (canvas) canvas->SetEnabled(true);
}

void SetChild::offObject() { Object().Hide(); }

void SetChild::OnDisable() {
  if (SceneObject* hand = TapHand()) hand->transform.localScale = Vec3(0.0f);
}

void SetChild::Describe(Type<SetChild>& type) {
  type.Field("child", &SetChild::child)
      .Field("_time", &SetChild::_time)
      .Field("showHand", &SetChild::showHand)
      .Field("setParentRoot", &SetChild::setParentRoot)
      .Field("indepandent", &SetChild::indepandent)
      .Field("delay", &SetChild::delay)
      .Static("current", &SetChild::current)
      .Field("afterTut", &SetChild::afterTut)
      .Field("isCalled", &SetChild::isCalled);
  type.Method("HighLight", &SetChild::HighLight).Method("offObject", &SetChild::offObject);
}

// Tested only on enable: a button disabled later does not hide the object until it is next
// enabled.
void checkIsParentEnable::OnEnable() {
  const bool keep = parentBtn && parentBtn->Enabled() && TutorialRunning();
  if (!keep) Object().Hide();
}

void checkIsParentEnable::Describe(Type<checkIsParentEnable>& type) {
  type.Field("parentBtn", &checkIsParentEnable::parentBtn);
}

void offInTutorial::OnEnable() {
  if (TutorialRunning()) Object().Hide();
}

}  // namespace kw
