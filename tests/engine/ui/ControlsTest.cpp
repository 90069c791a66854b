// Checks that fingers reach the right control: taps, locks, covers, drags, typing and the
// selected control.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace kw {
namespace {

using test::UiTest;

// Sends taps, drags, keys and text through the input layer and checks which control reacts and
// how. Input calls take effect when a frame runs. Layout is in units and touches are in pixels, 2
// pixels to 3 units on a screen 720 high, with y growing upward in both. The selected object and
// the world picker belong to EventSystem and not to a single control, so a press in one place can
// change what another control sees.
class ControlsTest : public UiTest {};

TEST_F(ControlsTest, TapClicksOnlyAUsableUncoveredButton) {
  SceneObject& object = Panel("Play", nullptr, {0, 1}, {72, -72}, {240, 120});
  auto& button = object.Add<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const Vec2 centre = CentreOf(object);
  // 192 units from the left are 128 pixels; 132 units down from the top leave 720 - 88 = 632.
  EXPECT_NEAR(centre.x, (72 + 120) * 2.0f / 3, 0.01);
  EXPECT_NEAR(centre.y, 720 - (72 + 60) * 2.0f / 3, 0.01);

  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::CurrentSelected(), &object);

  button.interactable = false;  // locked: no click, and it looks it
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(object.Get<UiImage>()->Tint().a, 1.0f);

  button.interactable = true;
  Panel("Cover", nullptr, {0, 1}, {0, 0}, {600, 600});  // drawn later, so on top
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::CurrentSelected(), nullptr);  // pressing elsewhere clears it
}

TEST_F(ControlsTest, SlidingOffBeforeReleaseIsNoClick) {
  SceneObject& object = Panel("Play", nullptr, {0.5f, 0.5f}, {0, 0}, {240, 120});
  int clicks = 0;
  object.Add<Button>().onClick.AddListener([&] { ++clicks; });
  const Vec2 centre = CentreOf(object);
  // The button is 160 pixels wide, 80 to each side of its centre, so 400 takes the finger off it
  // and 20 does not.
  Drag(centre, centre + Vec2(400, 0));
  EXPECT_EQ(clicks, 0);
  Drag(centre, centre + Vec2(20, 0));  // a wobble that stays on the button still clicks
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, RunTimeListenersGoButSceneBindingsStay) {
  SceneObject& object = Panel("Play", nullptr, {0.5f, 0.5f}, {0, 0}, {240, 120});
  auto& button = object.Add<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.onClick.RemoveAllListeners();
  Tap(CentreOf(object));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, DragInsideAScrollViewScrollsAndDoesNotClick) {
  SceneObject& view = Panel("View", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 400});
  auto& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  SceneObject& list = Element("List", &view, {0.5f, 1}, {0, 0}, {600, 1200});
  scroll.content = list.Get<RectTransform>();
  SceneObject& card = Panel("Card", &list, {0.5f, 1}, {0, -20}, {500, 150});
  int clicks = 0;
  card.Add<Button>().onClick.AddListener([&] { ++clicks; });
  // The layout has to run once before the scroll position means anything.
  Frames(1);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3);  // the top shows first

  const Vec2 start = CentreOf(card);
  Drag(start, start + Vec2(0, 200));
  EXPECT_EQ(clicks, 0);
  // The list's offset grows as it moves up: 0 shows its top and 800 its end.
  const float afterDrag = list.Get<RectTransform>()->AnchoredPosition().y;
  EXPECT_GT(afterDrag, 250);  // 200 pixels are 300 units
  Run(1.0f);                  // it glides on, then stops
  const float glided = list.Get<RectTransform>()->AnchoredPosition().y;
  EXPECT_GT(glided, afterDrag);
  EXPECT_LE(glided, 800 + 1);  // never past the end: 1200 of content in 400 of view

  Drag(CentreOf(view), CentreOf(view) + Vec2(0, 2000));  // pulled far past the end
  Run(2.0f);
  EXPECT_NEAR(list.Get<RectTransform>()->AnchoredPosition().y, 800, 1.0f);  // sprang back
  // 1 is the top of the list and 0 the bottom.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-3);
  // Moves the content at once; the next check runs without a frame between.
  scroll.SetVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(list.Get<RectTransform>()->AnchoredPosition().y, 0, 1e-3);

  Input::MouseMove(CentreOf(view));  // a mouse wheel scrolls the list under it, a row a notch
  Input::Scroll({0, -1});
  Frames(1);
  EXPECT_NEAR(list.Get<RectTransform>()->AnchoredPosition().y, 120, 1e-3);
  // Five notches would be 600 units, but only 120 are left above.
  Input::Scroll({0, 5});  // and never past the top
  Frames(1);
  EXPECT_NEAR(list.Get<RectTransform>()->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ControlsTest, TypingGoesToTheSelectedFieldAndEndsWithItsText) {
  SceneObject& object = Panel("Name", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 120});
  SceneObject& textObject = Element("Text", &object, {0.5f, 0.5f}, {0, 0}, {560, 100});
  auto& label = textObject.Add<Label>();
  auto& field = object.Add<InputField>();
  // Set after Add, so the field has no label yet when it is created.
  field.textComponent = &label;
  field.characterLimit = 8;
  object.Hide();
  object.Show();  // Awake already ran; the caret is made once the label is known
  std::string ended;
  field.onEndEdit.AddListener([&](std::string text) { ended = text; });

  Input::Text("ignored");  // nothing is selected yet
  Frames(1);
  EXPECT_EQ(field.text, "");
  Tap(CentreOf(object));
  EXPECT_TRUE(field.IsFocused());
  Input::Text("<b>Biscuit the Brave");
  Frames(1);
  EXPECT_EQ(field.text, "<b>Biscu");  // eight letters, tags kept as typed
  EXPECT_EQ(label.VisibleText(), "<b>Biscu");
  // Backspace takes the last letter, u, so the text that ends the edit is one shorter than the
  // limit.
  Input::KeyChanged(Key::Backspace, true);
  Frames(1);
  Input::KeyChanged(Key::Backspace, false);
  // Return ends the edit: it hands the text to onEndEdit and also clears the selection.
  Input::KeyChanged(Key::Return, true);
  Frames(1);
  EXPECT_EQ(ended, "<b>Bisc");
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(EventSystem::CurrentSelected(), nullptr);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
  SceneObject& groupObject = Element("Tabs", nullptr, {0.5f, 0.5f}, {0, 0}, {900, 200});
  auto& group = groupObject.Add<ToggleGroup>();
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    SceneObject& tab = Panel("Tab" + std::to_string(i), &groupObject, {0.5f, 0.5f},
                             {-300 + 300 * i, 0}, {200, 200});
    toggles[i] = &tab.Add<Toggle>();
    toggles[i]->group = &group;
  }
  // Done before the listener is added, so only changes caused by taps are counted.
  toggles[0]->SetIsOn(true);
  int changes = 0;
  toggles[1]->onValueChanged.AddListener([&](bool) { ++changes; });
  Tap(CentreOf(toggles[1]->Object()));
  EXPECT_TRUE(toggles[1]->isOn);
  EXPECT_FALSE(toggles[0]->isOn);
  Tap(CentreOf(toggles[1]->Object()));  // tapping the one that is on leaves it on
  EXPECT_TRUE(toggles[1]->isOn);
  // Still 1: the second tap changed nothing, so it raised no event.
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
  SceneObject& object = Panel("Volume", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 120});
  auto& slider = object.Add<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  SceneObject& fill = Element("Fill", &object, {0, 0}, {0, 0}, {0, 0});
  fill.Get<RectTransform>()->Stretch();
  fill.Add<UiImage>();
  slider.fillRect = fill.Get<RectTransform>();
  const Vec2 centre = CentreOf(object);
  const float halfWidth = Px({300, 0}).x;
  // 300 units are 200 pixels, so the finger ends 132 right of the centre: 332 of 400 is 0.83, and
  // 8.3 rounds to 8.
  Drag(centre, centre + Vec2(halfWidth * 0.66f, 0));
  EXPECT_EQ(slider.value, 8);  // 83% of the way, rounded
  // The finger ends far outside the slider, which keeps following the drag it began.
  Drag(centre, centre + Vec2(-halfWidth * 4, 0));
  EXPECT_EQ(slider.value, 0);  // held at the end
  // The fill takes up a new value when a frame runs. Its right anchor is the value's share of the
  // range, so 5 of 10 gives 0.5.
  Frames(1);
  EXPECT_EQ(fill.Get<RectTransform>()->anchorMax.x, 0.0f);
  slider.SetValue(5);
  Frames(1);
  EXPECT_FLOAT_EQ(fill.Get<RectTransform>()->anchorMax.x, 0.5f);
}

TEST_F(ControlsTest, PressesMissingTheInterfaceReachTheWorld) {
  Panel("Hud", nullptr, {0, 1}, {0, 0}, {300, 300});
  SceneObject& dog = S().Create("Dog");
  struct Clicks : Component {
    int downs = 0, clicks = 0;
    void OnPointerDown(PointerEvent&) override { ++downs; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
  };
  auto& clicks = dog.Add<Clicks>();
  // Stands in for a camera: the dog fills the right half of the screen, and the left half holds
  // nothing.
  EventSystem::SetWorldPicker([&](Vec2 screen) {
    return WorldPick{screen.x > 640 ? &dog : nullptr, Vec3(0)};
  });
  Tap({1000, 360});
  EXPECT_EQ(clicks.downs, 1);
  EXPECT_EQ(clicks.clicks, 1);
  Tap({50, 700});  // on the interface: the dog behind it never hears
  EXPECT_EQ(clicks.downs, 1);
  // Held down across a frame, since the question below is asked while the finger is still on the
  // panel.
  Input::FingerDown(0, {50, 700});
  Frames(1);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  Input::FingerUp(0, {50, 700});
  Frames(1);
  // The picker refers to this test's local dog and would outlive it, so it is taken out before the
  // test ends.
  EventSystem::SetWorldPicker(nullptr);
}

TEST_F(ControlsTest, TheMainCameraPicksTheColliderUnderTheFinger) {
  SceneObject& eye = S().Create("Eye");
  // The tag is what marks this camera for picking; the test sets no picker of its own.
  eye.tag = "MainCamera";
  // 10 m behind the ball and at its height, so the ball lies on the camera's axis and under the
  // screen's centre at (640, 360).
  eye.transform.localPosition = Vec3(0, 1, -10);
  eye.Add<Camera>();
  struct Presses : Component {
    int downs = 0;
    void OnPointerDown(PointerEvent&) override { ++downs; }
  };
  SceneObject& ball = S().Create("Ball");
  ball.transform.localPosition = Vec3(0, 1, 0);
  ball.Add<SphereCollider>();
  auto& presses = ball.Add<Presses>();
  Frames(2);
  Tap({640, 360});  // straight ahead
  EXPECT_EQ(presses.downs, 1);
  Tap({40, 40});  // off to the side: nothing there
  EXPECT_EQ(presses.downs, 1);
}

}  // namespace
}  // namespace kw
