// What the playtest tool asks of the interface: where a target is on screen and whether a finger
// can use it, the controls and labels on screen, and a few properties.
#include <cmath>
#include <memory>

#include "Probe.h"
#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiSystem.h"
#include "platform/SpriteFiles.h"

namespace kw::playtest {
namespace {

Vec2 Screen() { return App::ScreenSize(); }

Json RectJson(const Box& box) {
  // Keeps one decimal: 12.34 becomes 123.4, rounds to 123 and comes out as 12.3. The array order
  // is x, y, width, height.
  const auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
  return Json::array(
      {round1(box.min.x), round1(box.min.y), round1(box.size.x), round1(box.size.y)});
}

class UiProbe : public Probe {
 public:
  void Started(Engine&) override { InstallSpriteFiles(); }

  // True means this probe has answered, even when the answer is a refusal in `why`; false leaves
  // the target to another probe.
  bool Aim(const Target& target, Vec2& point, std::string& why) override {
    // Comes before the inspector is asked anything, just as WorldProbe updates the interface
    // before its raycast.
    UiSystem::Update(Screen());
    SceneObject* object = nullptr;
    switch (target.kind) {
      case Target::Kind::Label:
        why = UiInspector::WhyNotUsableLabel(target.text, point);
        return true;
      case Target::Kind::Path:
        object = Scene::Current().Find(target.text);
        if (!object) {
          // Still an answer: WorldProbe returns false for a path it can't find, so the reason has
          // to be given here.
          why = "no object " + target.text;
          return true;
        }
        break;
      case Target::Kind::Expression:
        // An expression that yields no component has no object to aim at.
        if (!target.component) return false;
        object = &target.component->Object();
        break;
      case Target::Kind::Point:
        return false;
    }
    // WorldProbe makes the same test the other way round, so the two never claim the same object.
    if (!object->Get<RectTransform>()) return false;  // a 3D object: someone else aims at it
    why = UiInspector::WhyNotUsable(*object, point);
    return true;
  }

  bool Controls(Json& out) override {
    // Set before the loop, so a screen without controls gives an empty array.
    out = Json::array();
    for (const UsableControl& control : UiInspector::Controls()) {
      out.push_back({{"path", control.object->Path()},
                     {"label", control.label},
                     {"rect", RectJson(control.rect)}});
    }
    return true;
  }

  bool Texts(Json& out) override {
    out = Json::array();
    for (const ReadableText& text : UiInspector::Texts()) {
      out.push_back({{"path", text.label->Object().Path()},
                     {"text", text.text},
                     {"rect", RectJson(text.rect)},
                     {"fits", text.fits}});
    }
    return true;
  }

  bool Property(Component& component, std::string_view name, Json& value) override {
    // The cast gives null for other component types; an image asked for another name falls through
    // to the final false.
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
};

// Constructed during static initialization, handing over a factory for the probe.
ProbeRegistration registration([] { return std::make_unique<UiProbe>(); });

}  // namespace
}  // namespace kw::playtest
