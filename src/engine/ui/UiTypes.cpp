// Registration of the interface's components, and its place in the frame.
#include "engine/ui/UiTypes.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiSystem.h"

namespace kw {

// Ties the interface to the engine in two ways: component types are registered under the string
// names given here, and an engine system drives layout and input each frame. UiEvents lays the
// canvases out first, so touches are tested against current rectangles, then feeds touches, typed
// text and editing keys to EventSystem in that order. Render lays out again, so changes made since
// the events reach the overlay. The state lives in static systems, not in the InterfaceSystem
// object, so it has to be reset by hand. A registered name need not match its class: UiImage goes
// by "Image".
void RegisterUiTypes(TypeRegistry& registry) {
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<UiImage>("Image");
  registry.Add<CutOutMaskUI>("CutOutMaskUI");
  registry.Add<Label>("Label");
  registry.Add<Mask>("Mask");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<Slider>("Slider");
  registry.Add<InputField>("InputField");
  registry.Add<ScrollRect>("ScrollRect");
  registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
  registry.Add<ContentSizeFitter>("ContentSizeFitter");
  registry.Add<LayoutElement>("LayoutElement");
  registry.Add<UiAnimation>("UiAnimation");
}

// The systems are static and would otherwise carry lists and sprites from an earlier run in the
// same process into this one.
InterfaceSystem::InterfaceSystem() {
  UiSystem::Reset();
  EventSystem::Reset();
  SpriteLibrary::Reset();
}

void InterfaceSystem::UiEvents() {
  UiSystem::Update(App::ScreenSize());
  std::vector<PointerSample> samples;
  for (const Touch& touch : Input::Touches()) {
    PointerSample sample{touch.fingerId, touch.position, PointerPhase::Moved};
    switch (touch.phase) {
      case TouchPhase::Began:
        sample.phase = PointerPhase::Began;
        break;
      case TouchPhase::Moved:
        break;
      case TouchPhase::Stationary:
        // Leaves the switch and the loop body together, so a resting finger adds no sample this
        // frame.
        continue;
      case TouchPhase::Ended:
        sample.phase = PointerPhase::Ended;
        break;
      case TouchPhase::Canceled:
        sample.phase = PointerPhase::Canceled;
        break;
    }
    samples.push_back(sample);
  }
  EventSystem::ProcessPointers(samples);
  // Text goes in before the editing keys: with "a" and Backspace in one frame, the letter is typed
  // first and the key acts after it.
  if (!Input::InputString().empty()) EventSystem::TypeText(Input::InputString());
  static constexpr Key kEditKeys[] = {Key::Backspace, Key::Delete, Key::Left,   Key::Right,
                                      Key::Home,      Key::End,    Key::Return, Key::Escape};
  for (Key key : kEditKeys) {
    if (Input::GetKeyDown(key)) EventSystem::Key(KeyName(key));
  }
}

void InterfaceSystem::Render() { UiSystem::Update(App::ScreenSize()); }

// Drops what both systems hold about the scene, such as the raw element pointers in the touch
// list. SpriteLibrary is left alone here, unlike at construction.
void InterfaceSystem::SceneUnloading() {
  EventSystem::Reset();
  UiSystem::Reset();
}

}  // namespace kw
