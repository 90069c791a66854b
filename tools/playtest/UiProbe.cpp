// What the playtest tool asks of the interface: where a target is on screen and whether a finger
// can use it, the controls and labels on screen, a few properties, and a picture of the screen.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "Probe.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/App.h"
#include "engine/graphics/FrameData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "platform/ImageFiles.h"
#include "platform/SpriteFiles.h"
#include "platform/Window.h"

namespace kw::playtest {
namespace {

Vec2 Screen() { return App::ScreenSize(); }

Json RectJson(const Box& box) {
  const auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
  return Json::array(
      {round1(box.min.x), round1(box.min.y), round1(box.size.x), round1(box.size.y)});
}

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
std::string WhyNot(SceneObject& object, Vec2& point) {
  auto* rect = object.Get<RectTransform>();
  if (!IsVisible(object)) return object.Path() + " is hidden";
  point = rect->ScreenBox().Center();
  if (!OnScreen(point)) return object.Path() + " is off screen";
  if (Selectable* control = ControlOf(object); control && !control->IsInteractable()) {
    return control->Object().Path() + " is locked";
  }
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
      if (const std::string mask = OutsideMask(object, point); !mask.empty()) return mask;
      return object.Path() + " is covered by " + hit->graphic->Object().Path();
    }
  }
  return "";
}

class UiProbe : public Probe {
 public:
  void Started(Engine& engine) override {
    engine_ = &engine;
    InstallSpriteFiles();
  }

  bool Aim(const Target& target, Vec2& point, std::string& why) override {
    UiSystem::Update(Screen());
    SceneObject* object = nullptr;
    switch (target.kind) {
      case Target::Kind::Label:
        return AimAtLabel(target.text, point, why);
      case Target::Kind::Path:
        object = Scene::Current().Find(target.text);
        if (!object) {
          why = "no object " + target.text;
          return true;
        }
        break;
      case Target::Kind::Expression:
        if (!target.component) return false;
        object = &target.component->Object();
        break;
      case Target::Kind::Point:
        return false;
    }
    if (!object->Get<RectTransform>()) return false;  // a 3D object: someone else aims at it
    why = WhyNot(*object, point);
    return true;
  }

  bool Controls(Json& out) override {
    UiSystem::Update(Screen());
    out = Json::array();
    for (Selectable* control : Scene::Current().FindAll<Selectable>(false)) {
      SceneObject& object = control->Object();
      if (!object.Get<RectTransform>() || !control->IsInteractable()) continue;
      Vec2 point;
      if (!WhyNot(object, point).empty()) continue;
      if (!UiSystem::IsTopmostAt(object, point)) continue;  // nothing of it takes touches
      out.push_back({{"path", object.Path()},
                     {"label", LabelOf(object)},
                     {"rect", RectJson(object.Get<RectTransform>()->ScreenBox())}});
    }
    return true;
  }

  bool Texts(Json& out) override {
    UiSystem::Update(Screen());
    out = Json::array();
    const Box screen{Vec2(0.0f), Screen()};
    for (Label* label : Scene::Current().FindAll<Label>(false)) {
      SceneObject& object = label->Object();
      auto* rect = object.Get<RectTransform>();
      if (!label->Enabled() || !rect || !IsVisible(object) || label->color.a <= 0.01f) continue;
      const std::string text = label->VisibleText();
      if (text.empty()) continue;
      const Box box = rect->ScreenBox();
      const bool overlaps = box.min.x < screen.size.x && box.min.y < screen.size.y &&
                            box.Max().x > 0 && box.Max().y > 0;
      if (!overlaps || HiddenByMask(object, box)) continue;
      const bool inside = box.min.x >= -0.5f && box.min.y >= -0.5f &&
                          box.Max().x <= screen.size.x + 0.5f &&
                          box.Max().y <= screen.size.y + 0.5f;
      out.push_back({{"path", object.Path()},
                     {"text", text},
                     {"rect", RectJson(box)},
                     {"fits", label->Fits() && inside}});
    }
    return true;
  }

  bool Property(Component& component, std::string_view name, Json& value) override {
    if (auto* image = dynamic_cast<UiImage*>(&component); image && name == "fill") {
      value = image->fillAmount;
      return true;
    }
    if (auto* label = dynamic_cast<Label*>(&component); label && name == "text") {
      value = label->text;
      return true;
    }
    return false;
  }

  bool Shot(const std::string& file, std::string& why) override {
    try {
      if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
      if (!window_) {
        WindowSetup options;
        options.width = static_cast<int>(Screen().x);
        options.height = static_cast<int>(Screen().y);
        options.hidden = true;
        window_ = std::make_unique<Window>(options);
      }
      // The frame the engine drew last: every camera's picture and the interface over them.
      auto* render = engine_ ? engine_->FindSystem<RenderSystem>() : nullptr;
      if (!render) {
        why = "shot: the engine has no drawing";
        return true;
      }
      FrameData frame = render->LastFrame();
      frame.width = window_->DrawableWidth();
      frame.height = window_->DrawableHeight();
      window_->Renderer().Render(frame);
      SavePng(window_->Renderer().ReadPixels(), file);
      stats_ = window_->Renderer().Stats();
      shot_ = true;
    } catch (const std::exception& e) {
      why = std::string("shot failed: ") + e.what();
    }
    return true;
  }

  void Stats(Json& stats) override {
    if (!shot_) return;
    stats["drawCalls"] = stats_.drawCalls;
    stats["triangles"] = stats_.triangles;
  }

 private:
  bool AimAtLabel(const std::string& text, Vec2& point, std::string& why) {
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
      std::string reason = WhyNot(aimed, point);
      if (reason.empty()) {
        why.clear();
        return true;
      }
      if (firstWhy.empty()) firstWhy = reason;
    }
    if (!firstWhy.empty()) {
      why = firstWhy;
    } else if (hidden) {
      why = "\"" + text + "\" is hidden (" + hidden->Path() + ")";
    } else {
      why = "no label \"" + text + "\" on screen";
    }
    return true;
  }

  Engine* engine_ = nullptr;
  std::unique_ptr<Window> window_;
  RenderStats stats_;
  bool shot_ = false;
};

ProbeRegistration registration([] { return std::make_unique<UiProbe>(); });

}  // namespace
}  // namespace kw::playtest
