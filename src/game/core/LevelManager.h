// The player's level and total experience, their display and their preferences.
#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace kw {

class UiImage;
class Label;

class LevelManager : public Singleton<LevelManager> {
 public:
  std::vector<int> xpLevel;  // entry k: the total XP needed to leave level k + 1
  int currentLevel = 1;
  int currentXP = 0;  // cumulative, never reset by a level-up
  int xpToNextLevel = 100;
  Ref<Label> levelText;
  Ref<Label> xpText;
  Ref<UiImage> FillBar;
  static constexpr const char* LevelKey = "PlayerLevel";
  static constexpr const char* XPKey = "PlayerXP";

  static void Describe(Type<LevelManager>& type);

  // The total XP needed to leave `level`; each level past the list costs kXpPerExtraLevel more.
  static int Threshold(const std::vector<int>& thresholds, int level);

  void AddXP(int xpAmount);
  int CalculateXPToNextLevel(int currentLevel) const;
  void LevelUp();
  void UpdateUI();
  void UpdateFiller(float val);
  void SaveData();
  void ReadData();
  void ResetLevel();

 private:
  static constexpr int kXpPerExtraLevel = 240;
  static constexpr int kMaxLevel = 999;  // levels stop rising here
  static constexpr float kFillSeconds = 0.5f;

  void Start() override;
};

}  // namespace kw
