// Checks what the inspector says a player can do: which controls a finger can use, why the
// others cannot be used, and which labels can be read and whether they fit.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspector.h"

namespace kw {
namespace {

class InspectorTest : public test::UiTest {
 protected:
  // The words sit on a child object named "Label", so a message about the label has a longer path
  // than one about the button. A null parent puts the button straight on the canvas, and its place
  // is counted from the parent's centre in layout units.
  SceneObject& LabelledButton(const std::string& name, SceneObject* parent, Vec2 at,
                              const std::string& words) {
    SceneObject& object = Panel(name, parent, {0.5f, 0.5f}, at, {300, 140});
    object.Add<Button>();
    SceneObject& text = Element("Label", &object, {0.5f, 0.5f}, {0, 0}, {260, 100});
    text.Add<Label>().text = words;
    return object;
  }
};

TEST_F(InspectorTest, SaysWhyAControlCannotBeUsed) {
  LabelledButton("Walk", nullptr, {-600, 0}, "Walk");
  LabelledButton("Shop", nullptr, {-200, 0}, "Shop").Get<Button>()->interactable = false;
  LabelledButton("Bath", nullptr, {200, 0}, "Bath").Hide();
  LabelledButton("Away", nullptr, {2000, 0}, "Away");
  LabelledButton("Under", nullptr, {600, 0}, "Under");
  // Added after "Under" at the same centre and larger than it, so it draws on top and takes the
  // touches meant for the button.
  Panel("Popup", nullptr, {0.5f, 0.5f}, {600, 0}, {400, 400});
  SceneObject& view = Panel("List", nullptr, {0.5f, 0.5f}, {0, -300}, {400, 160});
  view.Add<Mask>();
  LabelledButton("Row", &view, {0, -200}, "Row");  // scrolled below the list's view
  // The inspector is asked only after a frame has run with all the objects in place.
  Frames(1);

  struct Case {
    const char* label;
    const char* says;  // "" when usable
  };
  const Case cases[] = {
      {"Walk", ""},
      {"Shop", "/Canvas/Shop is locked"},
      {"Bath", "\"Bath\" is hidden (/Canvas/Bath/Label)"},
      {"Away", "/Canvas/Away is off screen"},
      {"Under", "/Canvas/Under is covered by /Canvas/Popup"},
      {"Row", "/Canvas/List/Row is outside the view of /Canvas/List"},
      {"Nowhere", "no label \"Nowhere\" on screen"},
  };
  for (const Case& c : cases) {
    Vec2 point;
    const std::string why = UiInspector::WhyNotUsableLabel(c.label, point);
    // Only the start of the answer is compared, so it may go on after the expected words. An empty
    // expectation would match any answer this way, which is why usable controls get a check of
    // their own below.
    EXPECT_EQ(why.substr(0, std::string(c.says).size()), c.says) << c.label << ": " << why;
    if (std::string(c.says).empty()) {
      EXPECT_TRUE(why.empty()) << why;
    }
  }

  // Of the six buttons only "Walk" has nothing against it, so the list leaves out the locked,
  // hidden, off-screen, covered and scrolled-away ones. Its rect is in screen pixels, hence the Px
  // conversion of the 300 units.
  const std::vector<UsableControl> controls = UiInspector::Controls();
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].object->name, "Walk");
  EXPECT_EQ(controls[0].label, "Walk");
  EXPECT_NEAR(controls[0].rect.size.x, Px({300, 0}).x, 1e-3);
}

TEST_F(InspectorTest, ReadsTheLabelsOnScreenAndWhetherTheyFit) {
  SceneObject& title = Element("Title", nullptr, {0.5f, 1}, {0, -40}, {600, 80});
  title.Add<Label>().text = "<color=#5DBB63>Bath</color> time";
  SceneObject& squeezed = Element("Squeezed", nullptr, {0.5f, 0.5f}, {0, 0}, {120, 50});
  auto& tight = squeezed.Add<Label>();
  tight.text = "A far too long sentence";
  // Without wrapping the sentence stays on one line, which is wider than the 120 unit box.
  tight.wrap = false;
  SceneObject& faded = Element("Faded", nullptr, {0.5f, 0.5f}, {0, 200}, {300, 60});
  faded.Add<Label>().text = "Invisible";
  faded.Get<Label>()->color.a = 0;
  SceneObject& edge = Element("Edge", nullptr, {1, 0.5f}, {100, 0}, {300, 60});
  edge.Add<Label>().text = "Half off";
  Frames(1);

  const std::vector<ReadableText> texts = UiInspector::Texts();
  // Four labels were made, but the one with zero alpha cannot be read and is left out. The rest
  // come in the order they were created, with colour tags stripped from the text.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Bath time");
  EXPECT_TRUE(texts[0].fits);
  EXPECT_EQ(texts[1].text, "A far too long sentence");
  EXPECT_FALSE(texts[1].fits);
  EXPECT_EQ(texts[2].text, "Half off");
  EXPECT_FALSE(texts[2].fits);  // spills off the screen's edge
}

}  // namespace
}  // namespace kw
