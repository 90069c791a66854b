// A running engine with one 1920x1080-unit canvas on a 1280x720 screen, and helpers that build
// interface elements and push fingers and keys through the real input road.
#pragma once

#include <string>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kw::test {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvasObject = &S().Create("Canvas");
    canvas = &canvasObject->Add<Canvas>();
    canvasObject->Add<CanvasScaler>();
  }

  // An element pinned by `anchor` (and pivot) at `at`, in reference units.
  SceneObject& Element(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 at,
                       Vec2 size) {
    SceneObject& object = S().Create(name, parent ? parent : canvasObject);
    object.Add<RectTransform>().Pin(anchor, at, size);
    return object;
  }
  // An element with a plain image that takes touches.
  SceneObject& Panel(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 at,
                     Vec2 size) {
    SceneObject& object = Element(name, parent, anchor, at, size);
    object.Add<UiImage>();
    return object;
  }

  // Screen pixels of a reference-unit point: the canvas scales 1920x1080 to 1280x720.
  static Vec2 Px(Vec2 units) { return units * (2.0f / 3.0f); }
  Vec2 CentreOf(SceneObject& object) {
    UiSystem::Update(Vec2(1280, 720));
    return object.Get<RectTransform>()->ScreenBox().Center();
  }

  void Tap(Vec2 screen) {
    Input::FingerDown(0, screen);
    Frames(2);
    Input::FingerUp(0, screen);
    Frames(2);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 10) {
    Input::FingerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::FingerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Frames(1);
    }
    Input::FingerUp(0, to);
    Frames(1);
  }

  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace kw::test
