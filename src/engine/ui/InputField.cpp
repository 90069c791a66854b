// Input fields.
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kw {
namespace {

// Edits one line of text through edit_ and shows it with a label, a placeholder and a blinking
// caret. OnSelect gives the field focus, TypeText and Key work only while it has it, and EndEdit
// takes it away. The public text mirrors the edit buffer; code may assign it directly, so it is
// compared with the buffer before each edit. LateUpdate refreshes the display, which also picks up
// such assignments.
constexpr float kCaretWidth = 4.0f;  // layout units
constexpr const char* kCaretName = "Caret";
constexpr double kBlinkSeconds = 0.53;  // real seconds per half blink: blinks on paused popups too

}  // namespace

void InputField::Describe(kw::Type<InputField>& type) {
  DescribeSelectable(type);
  type.Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caretColor", &InputField::caretColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("SetText", &InputField::SetText);
}

void InputField::Awake() {
  // The caret is a thin bar inside the text's label, made here so content never has to; a copy
  // of a field brings its caret along.
  if (Label* label = textComponent.TryGet()) {
    SceneObject* bar = label->Object().Child(kCaretName);
    if (!bar) {
      bar = &Object().GetScene().Create(kCaretName, &label->Object());
      auto& rect = bar->Add<RectTransform>();
      // Anchored to the label's bottom left corner, so PlaceCaret can use the layout's caret stops
      // as offsets from there.
      rect.anchorMin = rect.anchorMax = Vec2(0.0f);
      rect.pivot = Vec2(0.5f, 0.0f);
      bar->Add<UiImage>().raycastTarget = false;
    }
    if (auto* image = bar->Get<UiImage>()) image->color = caretColor;
    bar->Hide();
    caret_ = bar;
  }
  edit_.SetText(text);
  // Text takes back what the buffer holds, so the two start out equal.
  text = edit_.Text();
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  edit_.characterLimit = characterLimit;
  edit_.SetText(value);
  text = edit_.Text();
  Show();
}

void InputField::SetText(const std::string& value) {
  const std::string before = text;
  SetTextWithoutNotify(value);
  // Compared after the buffer has taken the value, so a value that leaves the text as it was
  // raises no event.
  if (text != before) onValueChanged.Invoke(text);
}

void InputField::TypeText(std::string_view typed) {
  if (!focused_) return;
  if (edit_.Text() != text) edit_.SetText(text);  // code changed the text directly
  edit_.characterLimit = characterLimit;
  if (edit_.Type(typed)) Changed();
}

void InputField::Key(std::string_view name) {
  if (!focused_) return;
  // Brings in text assigned from code first; otherwise the key would edit the old contents and
  // overwrite the new ones.
  if (edit_.Text() != text) edit_.SetText(text);
  bool changed = false;
  if (name == "Backspace")
    changed = edit_.Backspace();
  else if (name == "Delete")
    changed = edit_.Delete();
  else if (name == "Left")
    edit_.Left();
  else if (name == "Right")
    edit_.Right();
  else if (name == "Home")
    edit_.Home();
  else if (name == "End")
    edit_.End();
  else if (name == "Return" || name == "Enter" || name == "Escape")
    EndEdit();
  if (changed) Changed();
  // Restarting the blink keeps the caret lit while it is being moved.
  blinkStart_ = Time::unscaledTime;
}

void InputField::Changed() {
  text = edit_.Text();
  blinkStart_ = Time::unscaledTime;
  Show();
  // Listeners run last, so they find the text and the label already up to date.
  onValueChanged.Invoke(text);
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Focus is dropped before the selection is cleared, so a call that comes back through OnDeselect
  // returns at once and onEndEdit fires once per edit.
  focused_ = false;
  Show();
  if (EventSystem::CurrentSelected() == &Object()) EventSystem::SetSelected(nullptr);
  onEndEdit.Invoke(text);
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  edit_.characterLimit = characterLimit;
  edit_.SetText(text);
  blinkStart_ = Time::unscaledTime;
  Show();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A field switched off in the middle of an edit still reports its text through onEndEdit.
  EndEdit();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // A field that gets locked while being edited gives up its focus here.
  if (focused_ && !IsInteractable()) EndEdit();
  Show();
}

void InputField::Show() {
  if (Label* label = textComponent.TryGet()) label->SetLiteral(text);
  // The hint hides as soon as the field has focus, even before anything is typed.
  if (Label* hint = placeholder.TryGet()) hint->SetEnabled(text.empty() && !focused_);
  PlaceCaret();
}

void InputField::PlaceCaret() {
  SceneObject* bar = caret_.TryGet();
  Label* label = textComponent.TryGet();
  if (!bar || !label) return;
  // Lit for the first half of each 1.06 second cycle: 0.6 seconds after the last restart it is
  // dark, at 1.2 it is lit again.
  const bool lit =
      focused_ && std::fmod(Time::unscaledTime - blinkStart_, 2 * kBlinkSeconds) < kBlinkSeconds;
  bar->SetActive(lit);
  if (!lit) return;
  auto* rect = bar->Get<RectTransform>();
  const RectTransform* labelRect = label->Rectangle();
  if (!rect || !labelRect) return;
  // The lower bound keeps the division by pixels below valid when the scale is zero.
  const float pixels = std::max(1e-3f, UiSystem::UnitsToPixels(*labelRect));
  const TextLayoutResult& layout = label->Layout(pixels);
  // With no stops, size() - 1 wraps to a huge value, but the next line then uses zero and never
  // reads the index.
  const size_t index = std::min(edit_.Caret(), layout.caretStops.size() - 1);
  const Vec2 stop = layout.caretStops.empty() ? Vec2(0.0f) : layout.caretStops[index] / pixels;
  const float height = layout.fontSize > 0.0f ? layout.fontSize * 1.15f : label->fontSize;
  rect->sizeDelta = Vec2(kCaretWidth, height);
  // The pivot is at the bar's bottom middle, so half the width puts its left edge on the stop. A
  // height of 50 starts 11 units below the stop.
  rect->SetAnchoredPosition(Vec2(stop.x + kCaretWidth * 0.5f, stop.y - height * 0.22f));
  if (auto* image = bar->Get<UiImage>()) image->color = caretColor;
}

}  // namespace kw
