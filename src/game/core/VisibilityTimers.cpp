// Small components that show, hide or run something a while after their object is shown.
#include "game/core/VisibilityTimers.h"

namespace kw {

// Turns the showing and hiding of an object into delayed or immediate actions. Each component arms
// a timer in OnEnable, so the delay starts afresh at each show, and the ones with an OnDisable act
// there without delay.
void EnableEvent::OnEnable() {
  if (time > 0.0f) CallLater(&EnableEvent::RunIfEnabled, time);
}

void EnableEvent::RunIfEnabled() {
  // Tested when the timer fires, since the component may have been disabled during the wait.
  if (Enabled()) _EnableEvent.Invoke();
}

void EnableEvent::OnDisable() { _disableEvent.Invoke(); }

void EnableEvent::FixedUpdate() {
  // Independent of `time`: with a delay of 0 the event still runs at each physics step.
  if (isUseUpdate) _EnableEvent.Invoke();
}

void EnableEvent::Describe(Type<EnableEvent>& type) {
  type.Field("_EnableEvent", &EnableEvent::_EnableEvent);
  type.Field("_disableEvent", &EnableEvent::_disableEvent);
  type.Field("time", &EnableEvent::time);
  type.Field("isUseUpdate", &EnableEvent::isUseUpdate);
}

void HideQuestBtn::OnEnable() { CallLater(&HideQuestBtn::HideAll, _time); }

void HideQuestBtn::HideAll() {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->Hide();
  }
}

void HideQuestBtn::OnDisable() {
  // When off, the objects stay hidden after this one goes away.
  if (!use_disable) return;
  for (const Ref<SceneObject>& object : objects) {
    // Shows every live object in the list, whether or not HideAll was what hid it.
    if (object) object->Show();
  }
}

void HideQuestBtn::Describe(Type<HideQuestBtn>& type) {
  type.Field("objects", &HideQuestBtn::objects);
  type.Field("_time", &HideQuestBtn::_time);
  type.Field("use_disable", &HideQuestBtn::use_disable);
}

void AutoDisable::OnEnable() { CallLater(&AutoDisable::Hide, _time); }

void AutoDisable::Hide() { Object().Hide(); }

}  // namespace kw
