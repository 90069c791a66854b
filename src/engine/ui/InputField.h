// A one-line text field: tap it and type; it shows the text exactly as typed, with a blinking
// caret, keeps to its character limit, and reports the text when editing ends.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/TextEdit.h"

namespace kw {

class Label;
class UiImage;

class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;  // letters; 0 is no limit
  Ref<Label> textComponent;
  Ref<Label> placeholder;  // shown while the field is empty
  Color caretColor{0.29f, 0.18f, 0.11f, 1.0f};
  EventOf<std::string> onValueChanged;
  EventOf<std::string> onEndEdit;

  static void Describe(Type<InputField>& type);

  // Replaces the text, telling the listeners when it changes.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool IsFocused() const { return focused_; }
  // Editing, from the event system while this is the selected control.
  void TypeText(std::string_view typed);
  void Key(std::string_view name);
  // Ends editing: the text goes to onEndEdit and the field lets go of the keyboard.
  void EndEdit();

  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Changed();
  void Show();
  void PlaceCaret();

  TextEdit edit_;
  bool focused_ = false;
  Ref<SceneObject> caret_;
  double blinkStart_ = 0.0;
};

}  // namespace kw
