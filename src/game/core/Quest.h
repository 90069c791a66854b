// One quest, as a template in the scene or as an active quest, and its saved form.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "game/core/SharedRecord.h"

namespace kw {

class DogBehaviour;

class Quest {
 public:
  Ref<DogBehaviour> QuestforDog;  // the dog of a need quest; none for general and loaded quests
  bool OneTimeQuest = false;      // not saved
  std::string questName;          // what progress reports match
  std::string description;        // names the dog for a dog's quest
  int targetAmount = 0;
  int currentAmount = 0;
  bool isCompleted = false;  // never cleared
  std::string dogName;
  Ref<SceneObject> questUi;  // the quest's row in the panel
  int completionCoins = 50;
  int completionXp = 250;
  int SelectedQuestNumber = 0;
  Event _event;       // the template's go action
  Event _OnComplete;  // the template's completion action

  static void Describe(Type<Quest>& type);

  // Advances an open quest by `amount`; on completion the amount is clamped to the target and the
  // badge `questBtn` is shown once the tutorial is over.
  void UpdateProgress(int amount, SceneObject* questBtn);
};

// One element of the quest file, in the file's field order.
struct SaveData {
  std::string questName;
  std::string description;
  int targetAmount = 0;
  int currentAmount = 0;
  bool isCompleted = false;
  int completionCoins = 50;
  int completionXp = 250;
  int SelectedQuestNumber = 0;

  static void Describe(Type<SaveData>& type);
};

}  // namespace kw
