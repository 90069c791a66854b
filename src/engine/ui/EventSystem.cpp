// Pointer and key routing for the interface.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragReceiver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiSystem.h"

namespace kw {
namespace {

// ProcessPointers keeps one Finger per pointer id and turns samples into Press, Move and Release.
// Press asks the interface first and the 3D world only when no element is hit, and stores who
// takes the press and who takes a drag; Move and Release send to those stored objects, wherever
// the finger has gone since. Hooks may destroy objects, so Release looks its targets up again
// before each round of calls. The selection, set by presses or through SetSelected, decides which
// input field gets typed text and keys.
struct Finger {
  bool down = false;
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};
  Ref<SceneObject> pressed;  // took the press (a control, or a 3D object)
  Ref<SceneObject> dragged;  // takes the drag, once it starts
  // Tells Release which test to repeat for the click: the world pick or the interface raycast.
  bool onWorld = false;
  bool dragging = false;
  // A drag clears it for the rest of the press, so coming back to the pressed control still gives
  // no click.
  bool eligibleForClick = false;
  Vec3 worldPoint{0.0f};
};

struct State {
  std::map<int, Finger> fingers;
  Ref<SceneObject> selected;
  EventSystem::WorldPicker picker;
  std::function<void()> clickSound;
  int lastFinger = 0;
};

State& Current() {
  static State state;
  return state;
}

// A ray from the main camera through the point, against what that camera shows. Triggers are
// left out: a tap reaches the thing the player sees, not an invisible zone around it.
WorldPick PickWithMainCamera(Vec2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return {};
  const auto hit =
      Physics::Raycast(camera->ScreenPointToRay(screen), kUnlimited,
                       static_cast<uint32_t>(camera->cullingMask), TriggerQuery::Ignore);
  if (!hit || !hit->collider) return {};
  return {&hit->Object(), hit->point};
}

WorldPick Pick(Vec2 screen) {
  State& state = Current();
  // A picker that was set replaces the camera ray entirely, for the press and for the check on
  // release alike.
  return state.picker ? state.picker(screen) : PickWithMainCamera(screen);
}

// Parts of how an element looks or is laid out; they never want a finger's events.
bool IsPassive(const Component& c) {
  // A new kind of component that only draws or lays out belongs in this list: WantsPointer takes
  // any other enabled one as a handler, and it would keep the press from climbing to the control
  // above.
  return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const Graphic*>(&c) ||
         dynamic_cast<const Canvas*>(&c) || dynamic_cast<const CanvasScaler*>(&c) ||
         dynamic_cast<const CanvasGroup*>(&c) || dynamic_cast<const Mask*>(&c) ||
         dynamic_cast<const LayoutGroup*>(&c) || dynamic_cast<const LayoutElement*>(&c) ||
         dynamic_cast<const ContentSizeFitter*>(&c) || dynamic_cast<const UiAnimation*>(&c);
}

bool WantsPointer(const SceneObject& object) {
  for (const auto& c : object.Components()) {
    if (c->Enabled() && !IsPassive(*c)) return true;
  }
  return false;
}

bool WantsDrag(const SceneObject& object) {
  for (const auto& c : object.Components()) {
    if (c->Enabled() && dynamic_cast<const DragReceiver*>(c.get())) return true;
  }
  return false;
}

// From the element under the finger up to the first object that handles the event.
SceneObject* HandlerAbove(SceneObject* hit, bool (*wants)(const SceneObject&)) {
  for (SceneObject* o = hit; o; o = o->Parent()) {
    if (wants(*o)) return o;
  }
  return nullptr;
}

bool IsInside(const SceneObject* inner, const SceneObject* outer) {
  // Starts at `inner` itself, so an object counts as inside itself.
  for (const SceneObject* o = inner; o; o = o->Parent()) {
    if (o == outer) return true;
  }
  return false;
}

template <class Send>
void SendToAll(SceneObject& object, Send send) {
  // Hooks may add or remove components: go over a snapshot, skipping any that went away.
  std::vector<Component*> components;
  for (const auto& c : object.Components()) components.push_back(c.get());
  Ref<SceneObject> alive(&object);
  for (Component* c : components) {
    if (!alive) return;
    if (c->Enabled()) send(*c);
  }
}

PointerEvent MakeEvent(int id, const Finger& finger, Vec2 delta) {
  PointerEvent event;
  event.pointerId = id;
  event.position = finger.position;
  event.delta = delta;
  event.pressPosition = finger.pressPosition;
  return event;
}

void Press(int id, Finger& finger) {
  finger.down = true;
  finger.pressPosition = finger.position;
  finger.dragging = false;
  finger.dragged.Reset();
  finger.pressed.Reset();
  finger.onWorld = false;
  finger.eligibleForClick = true;
  const UiHitTarget* hit = UiSystem::Raycast(finger.position);
  if (hit) {
    SceneObject* element = &hit->graphic->Object();
    SceneObject* handler = HandlerAbove(element, WantsPointer);
    // The two searches may end on different objects: a press on a button in a scroll view goes to
    // the button, a drag to the view.
    SceneObject* dragger = HandlerAbove(element, WantsDrag);
    finger.pressed = handler;
    finger.dragged = dragger;
    Selectable* selectable = handler ? handler->Get<Selectable>() : nullptr;
    // A press on anything but an interactable control clears the selection, so typing no longer
    // reaches the field selected before.
    EventSystem::SetSelected(selectable && selectable->IsInteractable() ? handler : nullptr);
    if (handler) {
      PointerEvent event = MakeEvent(id, finger, Vec2(0.0f));
      SendToAll(*handler, [&](Component& c) { Hooks::PointerDown(c, event); });
    }
    // An element that nobody handles still stops the press from reaching the world behind it.
    return;
  }
  EventSystem::SetSelected(nullptr);
  const WorldPick pick = Pick(finger.position);
  if (!pick.object) return;
  finger.pressed = pick.object;
  finger.onWorld = true;
  finger.worldPoint = pick.point;
  PointerEvent event = MakeEvent(id, finger, Vec2(0.0f));
  SendToAll(*pick.object, [&](Component& c) { Hooks::PointerDown(c, event); });
}

void Move(int id, Finger& finger, Vec2 delta) {
  if (!finger.down) return;
  // Measured from the press point, not from the last sample, so a slow drag adds up. Without a
  // drag receiver no drag starts, and the click stays possible however far the finger moves.
  if (!finger.dragging && finger.dragged &&
      glm::length(finger.position - finger.pressPosition) >= EventSystem::DragThreshold()) {
    finger.dragging = true;
    finger.eligibleForClick = false;  // the drag took the gesture: no click at the end
    PointerEvent event = MakeEvent(id, finger, delta);
    SendToAll(*finger.dragged, [&](Component& c) { Hooks::BeginDrag(c, event); });
  }
  // Tested again, since BeginDrag may have destroyed the receiver. The move that starts the drag
  // sends BeginDrag and then Drag with the same delta.
  if (finger.dragging && finger.dragged) {
    PointerEvent event = MakeEvent(id, finger, delta);
    SendToAll(*finger.dragged, [&](Component& c) { Hooks::Drag(c, event); });
  }
}

bool ReleasedOverPressed(const Finger& finger) {
  SceneObject* pressed = finger.pressed.TryGet();
  if (!pressed) return false;
  if (finger.onWorld) return Pick(finger.position).object == pressed;
  const UiHitTarget* hit = UiSystem::Raycast(finger.position);
  // The raycast may find a child of the pressed object, such as the label on a button, so
  // descendants count as well.
  return hit && IsInside(&hit->graphic->Object(), pressed);
}

void Release(int id, Finger& finger, bool cancelled) {
  if (!finger.down) return;
  finger.down = false;
  // Decided before PointerUp goes out, because that hook may move or hide the element and change
  // what the raycast finds.
  const bool click = !cancelled && finger.eligibleForClick && ReleasedOverPressed(finger);
  PointerEvent event = MakeEvent(id, finger, Vec2(0.0f));
  if (SceneObject* pressed = finger.pressed.TryGet()) {
    SendToAll(*pressed, [&](Component& c) { Hooks::PointerUp(c, event); });
  }
  if (click) {
    if (SceneObject* pressed = finger.pressed.TryGet()) {
      SendToAll(*pressed, [&](Component& c) { Hooks::PointerClick(c, event); });
    }
  }
  // A cancelled drag gets EndDrag as well, so its receiver can leave the dragging state.
  if (finger.dragging) {
    if (SceneObject* dragged = finger.dragged.TryGet()) {
      SendToAll(*dragged, [&](Component& c) { Hooks::EndDrag(c, event); });
    }
  }
  finger.dragging = false;
  finger.pressed.Reset();
  finger.dragged.Reset();
}

InputField* SelectedField() {
  SceneObject* selected = EventSystem::CurrentSelected();
  InputField* field = selected ? selected->Get<InputField>() : nullptr;
  return field && field->IsInteractable() ? field : nullptr;
}

}  // namespace

void EventSystem::ProcessPointers(std::span<const PointerSample> samples) {
  State& state = Current();
  for (const PointerSample& sample : samples) {
    // Made at an id's first sample and kept after release, because IsPointerOverGameObject still
    // reads the last position.
    Finger& finger = state.fingers[sample.id];
    state.lastFinger = sample.id;
    const Vec2 delta = sample.position - finger.position;
    finger.position = sample.position;
    switch (sample.phase) {
      case PointerPhase::Began:
        // A second Began without an Ended closes the first press, with PointerUp but no click.
        if (finger.down) Release(sample.id, finger, true);
        Press(sample.id, finger);
        break;
      case PointerPhase::Moved:
        Move(sample.id, finger, delta);
        break;
      case PointerPhase::Ended:
        // The last stretch counts as movement first: a jump past the threshold starts the drag
        // here and so rules out the click.
        Move(sample.id, finger, delta);
        Release(sample.id, finger, false);
        break;
      case PointerPhase::Canceled:
        Release(sample.id, finger, true);
        break;
    }
  }
}

void EventSystem::TypeText(std::string_view text) {
  if (InputField* field = SelectedField()) field->TypeText(text);
}

void EventSystem::Key(std::string_view name) {
  if (InputField* field = SelectedField()) field->Key(name);
}

SceneObject* EventSystem::CurrentSelected() { return Current().selected.TryGet(); }

void EventSystem::SetSelected(SceneObject* object) {
  State& state = Current();
  SceneObject* previous = state.selected.TryGet();
  if (previous == object) return;
  // Stored before the callbacks, so OnDeselect already sees the new selection through
  // CurrentSelected.
  state.selected = object;
  if (previous) {
    for (Selectable* s : previous->GetAll<Selectable>()) s->OnDeselect();
  }
  // OnDeselect may have cleared the selection or destroyed the object; OnSelect is then left out.
  if (object && state.selected) {
    for (Selectable* s : object->GetAll<Selectable>()) s->OnSelect();
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  State& state = Current();
  if (pointerId >= 0) {
    // Looked up with find, so that asking about an unknown id doesn't add a finger.
    auto found = state.fingers.find(pointerId);
    return found != state.fingers.end() && UiSystem::Raycast(found->second.position) != nullptr;
  }
  // Any finger that is down; with none down, where the last one was.
  bool anyDown = false;
  for (const auto& [id, finger] : state.fingers) {
    if (!finger.down) continue;
    anyDown = true;
    if (UiSystem::Raycast(finger.position)) return true;
  }
  if (anyDown) return false;
  auto last = state.fingers.find(state.lastFinger);
  return last != state.fingers.end() && UiSystem::Raycast(last->second.position) != nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) {
  auto found = Current().fingers.find(pointerId);
  return found != Current().fingers.end() && found->second.down;
}

void EventSystem::SetWorldPicker(WorldPicker picker) { Current().picker = std::move(picker); }

void EventSystem::SetClickSound(std::function<void()> sound) {
  Current().clickSound = std::move(sound);
}

void EventSystem::PlayClickSound() {
  if (Current().clickSound) Current().clickSound();
}

float EventSystem::DragThreshold() {
  // About 2 mm on a phone: a steady tap never drags, a deliberate swipe always does.
  const Vec2 screen = UiSystem::Screen();
  // A 1080 by 1920 screen gives 12.96 pixels; with a short side of 720 the result, 8.64, is raised
  // to 10.
  return std::max(10.0f, std::min(screen.x, screen.y) * 0.012f);
}

// Sends no PointerUp, EndDrag or OnDeselect: presses and the selection are just dropped. The
// picker and the click sound stay set.
void EventSystem::Reset() {
  State& state = Current();
  state.fingers.clear();
  state.selected.Reset();
}

}  // namespace kw
