// A running engine with the game's types and a hub object carrying the core managers, built in
// code the way the home scene builds it.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/core/App.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/QuestManager.h"
#include "game/core/QuestProperties.h"
#include "game/tutorial/TutorialManager.h"

namespace kw::test {

class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { RegisterGameTypes(r); });
  }

  // The hub as the scene makes it: the tutorial first, then the managers. `stage` is the saved
  // tutorial stage; 4 is a player past the tutorial.
  void MakeHub(int stage = 4) {
    Prefs::SetInt("Tutorial_Step", stage);
    hub = &S().Create("Hub");
    tutorial = &hub->Add<TutorialManager>();
    game = &hub->Add<GameManager>();
    game->quest_text = &S().Create("QuestText", hub).Add<Label>();
    game->QuestInstruction = &S().Create("QuestInstruction", hub);
    game->QuestInstruction->Hide();
    levels = &MakeLevels();
    quests = &MakeQuests();
    cash = &hub->Add<CurrencyManager>();
  }

  LevelManager& MakeLevels() {
    SceneObject& object = S().Create("Levels", hub);
    object.SetActive(false);
    LevelManager& manager = object.Add<LevelManager>();
    manager.xpLevel = {100, 250, 450};
    object.Show();
    return manager;
  }

  // Quest templates stand at the place of their number; rows are copies of a hidden template.
  QuestManager& MakeQuests() {
    SceneObject& object = S().Create("Quests", hub);
    object.SetActive(false);
    QuestManager& manager = object.Add<QuestManager>();
    manager.allQuests.resize(6);
    for (int i = 0; i < 6; ++i) manager.allQuests[i].SelectedQuestNumber = i;
    SceneObject& column = S().Create("Column", &object);
    SceneObject& row = S().Create("Row", &column);
    row.Add<QuestProperties>();
    row.Hide();
    manager.DummyQuest = row;
    manager.Quest_Align = column;
    manager.QuestMark = S().Create("Badge", &object);
    manager.NoQuestPopUp = S().Create("NoQuests", &object);
    object.Show();
    return manager;
  }

  void AddNeedQuest(const std::string& name, const std::string& dog, int number = 2) {
    quests->AddQuest({}, false, name, "Give Food to " + dog, 1, 0, false, 100, 10, number, dog);
  }

  SceneObject* hub = nullptr;
  TutorialManager* tutorial = nullptr;
  GameManager* game = nullptr;
  LevelManager* levels = nullptr;
  QuestManager* quests = nullptr;
  CurrencyManager* cash = nullptr;
};

}  // namespace kw::test
