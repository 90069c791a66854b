// The player's level and total experience, their display and their preferences.
#include "game/core/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/Prefs.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/core/QuestManager.h"

namespace kw {

// Keeps a level and a cumulative XP total in step, shows them and stores them in preferences.
// Start loads both values, and from then on AddXP is the path for a gain: it changes the total,
// calls LevelUp for each threshold passed, redraws and saves. The thresholds come from one lookup
// that extends the list past its end, so the level and the bar are measured on the same scale.
// QuestManager reads the level for its chapter labels and copies the bar's fill, so level changes
// are passed on to it.
int LevelManager::Threshold(const std::vector<int>& thresholds, int level) {
  if (level < 1 || thresholds.empty()) return 0;
  const int count = static_cast<int>(thresholds.size());
  if (level <= count) return thresholds[level - 1];
  // Wide enough for any level a stored preference can name.
  const std::int64_t total =
      thresholds.back() + static_cast<std::int64_t>(level - count) * kXpPerExtraLevel;
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

int LevelManager::CalculateXPToNextLevel(int level) const { return Threshold(xpLevel, level); }

void LevelManager::Start() {
  ReadData();
  // Must follow ReadData and come before AddXP, whose loop compares the total with this value and
  // not with the list.
  xpToNextLevel = CalculateXPToNextLevel(currentLevel);
  AddXP(0);  // catches up a stored total that already passes the threshold
  UpdateUI();
}

// One large gain can pass several levels. With thresholds 100 and 250, a total of 90 plus 200
// gives 290, which passes both and stops at level 3, whose threshold is 250 + 240 = 490. A
// negative amount lowers the total, but not the level.
void LevelManager::AddXP(int xpAmount) {
  // The sum is made in 64 bits and then clamped, so a huge gain stops at the largest int instead
  // of wrapping, and a loss stops at 0.
  currentXP = static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(currentXP) + xpAmount, 0, std::numeric_limits<int>::max()));
  while (currentXP >= xpToNextLevel && currentLevel < kMaxLevel) LevelUp();
  UpdateUI();
  SaveData();
}

void LevelManager::LevelUp() {
  ++currentLevel;
  // The loop in AddXP ends only because the threshold moves up with the level.
  xpToNextLevel = CalculateXPToNextLevel(currentLevel);
  if (QuestManager* quests = QuestManager::Instance()) quests->printChapterNumber();
}

void LevelManager::UpdateUI() {
  if (levelText) levelText->text = std::to_string(currentLevel);
  if (xpText) {
    xpText->text = fmt::format("<color=#BAF500>XP</color> {} / {}", currentXP, xpToNextLevel);
  }
  // At level 1 this asks for level 0, which Threshold answers with 0.
  const int levelStart = CalculateXPToNextLevel(currentLevel - 1);
  const float span = static_cast<float>(xpToNextLevel - levelStart);
  // The share of the current level, not of the whole total: with thresholds 100 and 250, 160 XP at
  // level 2 gives (160 - 100) / 150 = 0.4. Equal thresholds would divide by zero, hence the test.
  const float fraction = span != 0.0f ? static_cast<float>(currentXP - levelStart) / span : 0.0f;
  if (FillBar) {
    if (fraction > 0.0f) {
      Tween::Value<float>(
          FillBar->fillAmount, fraction, kFillSeconds, [this](float value) { UpdateFiller(value); },
          &Object());
    } else if (fraction == 0.0f) {
      UpdateFiller(0.0f);
    } else {
      // A stored total below the start of its level: the bar fills, then empties again.
      Tween::Value<float>(
          FillBar->fillAmount, 1.0f, kFillSeconds, [this](float value) { UpdateFiller(value); },
          &Object())
          .OnComplete([this, fraction] {
            Tween::Value<float>(
                0.0f, fraction, kFillSeconds, [this](float value) { UpdateFiller(value); },
                &Object());
          });
    }
  }
  if (QuestManager* quests = QuestManager::Instance()) quests->printChapterNumber();
}

void LevelManager::UpdateFiller(float val) {
  // At the top level the total can grow past the threshold and give a fraction above 1; the clamp
  // keeps the bar full.
  if (FillBar) FillBar->fillAmount = std::clamp(val, 0.0f, 1.0f);
}

void LevelManager::SaveData() {
  Prefs::SetInt(LevelKey, currentLevel);
  Prefs::SetInt(XPKey, currentXP);
  Prefs::Save();
}

// A stored level or total out of reach of play (a damaged or edited file) is brought back in range.
void LevelManager::ReadData() {
  // Without a stored key the field keeps the value it already has.
  if (Prefs::HasKey(LevelKey)) currentLevel = std::clamp(Prefs::GetInt(LevelKey, 1), 1, kMaxLevel);
  if (Prefs::HasKey(XPKey)) currentXP = std::max(Prefs::GetInt(XPKey, 0), 0);
}

// Deletes the stored values only; the level and total in memory stay, and the next SaveData writes
// them back.
void LevelManager::ResetLevel() {
  Prefs::DeleteKey(LevelKey);
  Prefs::DeleteKey(XPKey);
}

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Field("xpLevel", &LevelManager::xpLevel);
  type.Field("currentLevel", &LevelManager::currentLevel);
  type.Field("currentXP", &LevelManager::currentXP);
  type.Field("xpToNextLevel", &LevelManager::xpToNextLevel);
  type.Field("levelText", &LevelManager::levelText);
  type.Field("xpText", &LevelManager::xpText);
  type.Field("FillBar", &LevelManager::FillBar);
  type.Method("AddXP", &LevelManager::AddXP);
  type.Method("LevelUp", &LevelManager::LevelUp);
  type.Method("UpdateUI", &LevelManager::UpdateUI);
  type.Method("UpdateFiller", &LevelManager::UpdateFiller);
  type.Method("SaveData", &LevelManager::SaveData);
  type.Method("ReadData", &LevelManager::ReadData);
  type.Method("ResetLevel", &LevelManager::ResetLevel);
}

}  // namespace kw
