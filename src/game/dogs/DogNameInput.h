// The naming popup: three suggestions from a pool, a field for the player's own name, and Save.
// An opener sets its dog, then shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteLibrary.h"

namespace kw {

class Button;
class DogBehaviour;
class InputField;
class Label;

class DogNameInput : public Component {
 public:
  Ref<InputField> inputField;
  Ref<DogBehaviour> dog;
  SpritePtr NormalSprite;
  SpritePtr HighlightedSprite;
  std::vector<Ref<UiImage>> Buttons;
  std::vector<std::string> allNames;
  std::vector<std::string> RandomNames;
  std::vector<Ref<Label>> TextField;
  Ref<Button> saveBtn;
  std::vector<std::string> usedNames;
  int lastSelected = -1;
  Color HighlightTEXT{1.0f, 1.0f, 1.0f, 1.0f};
  Color NormalText{0.29f, 0.18f, 0.11f, 1.0f};

  static constexpr int kNameLength = 12;  // letters a name may have

  static void Describe(Type<DogNameInput>& type);

  void PopulateUsedNames();
  void SelectRandomNames(int count);
  void selectName(int id);
  void CustomNaming();
  void Save();
  void SetDogName() {}

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Unhighlight(int index);
  std::string Typed() const;
};

}  // namespace kw
