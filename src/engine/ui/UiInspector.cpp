// What a player could do with the interface right now.
#include "engine/ui/UiInspector.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace kw {
namespace {

Vec2 Screen() { return App::ScreenSize(); }

bool OnScreen(Vec2 point) {
  const Vec2 screen = Screen();
  return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

// Whether an element is drawn at all: shown, inside an enabled canvas, not faded out.
bool IsVisible(const SceneObject& object) {
  if (!object.Shown()) return false;
  bool inCanvas = false;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    if (auto* canvas = o->Get<Canvas>()) {
      if (!canvas->Enabled()) return false;
      inCanvas = true;
    }
    if (auto* group = o->Get<CanvasGroup>(); group && group->Enabled() && group->alpha <= 0.01f) {
      return false;
    }
    if (o->transform.localScale.x == 0.0f || o->transform.localScale.y == 0.0f) return false;
  }
  return inCanvas;
}

// The control a finger uses when it touches `object`: the nearest selectable at or above it.
Selectable* ControlOf(SceneObject& object) {
  for (SceneObject* o = &object; o; o = o->Parent()) {
    if (auto* s = o->Get<Selectable>(); s && s->Enabled()) return s;
  }
  return nullptr;
}

std::string LabelOf(const SceneObject& object) {
  for (Label* label : object.GetAllInChildren<Label>()) {
    if (label->Enabled() && IsVisible(label->Object())) {
      std::string text = label->VisibleText();
      if (!text.empty()) return text;
    }
  }
  return "";
}

// Names the mask that hides the point when it lies outside one of the element's masks.
std::string OutsideMask(const SceneObject& object, Vec2 point) {
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
    auto* mask = o->Get<Mask>();
    auto* rect = o->Get<RectTransform>();
    if (mask && mask->Enabled() && rect && !rect->ContainsScreenPoint(point)) {
      return object.Path() + " is outside the view of " + o->Path() + " (scroll it into view)";
    }
  }
  return "";
}

// Whether a mask around the element hides all of it (a list row scrolled out of view).
bool HiddenByMask(const SceneObject& object, const Box& box) {
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
    auto* mask = o->Get<Mask>();
    auto* rect = o->Get<RectTransform>();
    if (!mask || !mask->Enabled() || !rect) continue;
    const Box view = rect->ScreenBox();
    if (box.min.x >= view.Max().x || box.min.y >= view.Max().y || box.Max().x <= view.min.x ||
        box.Max().y <= view.min.y) {
      return true;
    }
  }
  return false;
}

// Checks that a finger can use `object` at its centre, or says why not.
}  // namespace

std::string UiInspector::WhyNotUsable(SceneObject& object, Vec2& point) {
  auto* rect = object.Get<RectTransform>();
  if (!IsVisible(object)) return object.Path() + " is hidden";
  point = rect->ScreenBox().Center();
  if (!OnScreen(point)) return object.Path() + " is off screen";
  if (Selectable* control = ControlOf(object); control && !control->IsInteractable()) {
    return control->Object().Path() + " is locked";
  }
  // A row scrolled out of its list's view shows nothing a finger could press.
  if (const std::string mask = OutsideMask(object, point); !mask.empty()) return mask;
  if (!UiSystem::IsTopmostAt(object, point)) {
    // A label on a button lets touches through to the button: that is not covering it.
    Selectable* control = ControlOf(object);
    if (!control || !UiSystem::IsTopmostAt(control->Object(), point)) {
      const UiHitTarget* hit = UiSystem::Raycast(point);
      if (!hit) return "";  // nothing takes touches there; the press reaches whatever is behind
      // What lies under it (its own card) does not cover it; only what is drawn over it does.
      for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (o == &hit->graphic->Object()) return "";
      }
      return object.Path() + " is covered by " + hit->graphic->Object().Path();
    }
  }
  return "";
}

std::string UiInspector::WhyNotUsableLabel(std::string_view text, Vec2& point) {
  SceneObject* hidden = nullptr;
  std::string firstWhy;
  for (Label* label : Scene::Current().FindAll<Label>(true)) {
    if (label->VisibleText() != text) continue;
    SceneObject& object = label->Object();
    if (!label->Enabled() || !IsVisible(object)) {
      if (!hidden) hidden = &object;
      continue;
    }
    Selectable* control = ControlOf(object);
    SceneObject& aimed = control ? control->Object() : object;
    std::string reason = UiInspector::WhyNotUsable(aimed, point);
    if (reason.empty()) return "";
    if (firstWhy.empty()) firstWhy = reason;
  }
  if (!firstWhy.empty()) return firstWhy;
  // Built piece by piece: g++ 12 misreads a chain of + on quoted text as an overlapping copy.
  std::string why = "\"";
  why.append(text);
  if (hidden) {
    why.append("\" is hidden (").append(hidden->Path()).append(")");
  } else {
    why.insert(0, "no label ");
    why.append("\" on screen");
  }
  return why;
}

std::vector<UsableControl> UiInspector::Controls() {
  UiSystem::Update(Screen());
  std::vector<UsableControl> out;
  for (Selectable* control : Scene::Current().FindAll<Selectable>(false)) {
    SceneObject& object = control->Object();
    if (!object.Get<RectTransform>() || !control->IsInteractable()) continue;
    Vec2 point;
    if (!WhyNotUsable(object, point).empty()) continue;
    if (!UiSystem::IsTopmostAt(object, point)) continue;  // nothing of it takes touches
    out.push_back({&object, LabelOf(object), object.Get<RectTransform>()->ScreenBox()});
  }
  return out;
}

std::vector<ReadableText> UiInspector::Texts() {
  UiSystem::Update(Screen());
  std::vector<ReadableText> out;
  const Box screen{Vec2(0.0f), Screen()};
  for (Label* label : Scene::Current().FindAll<Label>(false)) {
    SceneObject& object = label->Object();
    auto* rect = object.Get<RectTransform>();
    if (!label->Enabled() || !rect || !IsVisible(object) || label->color.a <= 0.01f) continue;
    std::string text = label->VisibleText();
    if (text.empty()) continue;
    const Box box = rect->ScreenBox();
    const bool overlaps = box.min.x < screen.size.x && box.min.y < screen.size.y &&
                          box.Max().x > 0 && box.Max().y > 0;
    if (!overlaps || HiddenByMask(object, box)) continue;
    const bool inside = box.min.x >= -0.5f && box.min.y >= -0.5f &&
                        box.Max().x <= screen.size.x + 0.5f && box.Max().y <= screen.size.y + 0.5f;
    out.push_back({label, std::move(text), box, label->Fits() && inside});
  }
  return out;
}

}  // namespace kw
