// One row of the quest panel: its texts, and its Claim and Go buttons.
#pragma once

#include <memory>

#include "game/core/Quest.h"

namespace kw {

class Label;

class QuestProperties : public Component {
 public:
  std::shared_ptr<Quest> quest;
  Ref<SceneObject> StartQuest;  // the Go button
  Ref<SceneObject> Claim;       // the Claim button
  Ref<Label> questTitle;
  Ref<Label> completionStats;
  Ref<Label> questDetail;
  Ref<Label> completionXp;
  Ref<Label> completionCoins;

  static void Describe(Type<QuestProperties>& type);

  void ClaimMe();
  void Go();

 private:
  void OnEnable() override;
  void GoNow();
  bool IsGuidedAway() const;
};

}  // namespace kw
