// The selected dog's need meters and its name label.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace kw {

class UiImage;

class UpdateNeed : public Component {
 public:
  Ref<UiImage> Filler;
  Event _event;  // chooses the meter's kind by calling one of the starts
  RoutineHandle co;

  static void Describe(Type<UpdateNeed>& type);

  void StartCheckFood();
  void StartCheckHappeness();
  void StartCheckDirt();

 private:
  enum class Kind { Food, Happiness, Dirt };

  void OnEnable() override;
  void Begin(Kind kind);
  Routine Follow(Kind kind);
};

class SetDogName : public Component {
 public:
  static void Describe(Type<SetDogName>&) {}

 private:
  void OnEnable() override;
};

}  // namespace kw
