// The one cash balance: kept in the preferences, shown on the cash counter, and flown in as coins.
#include "game/core/CurrencyManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/Prefs.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/core/CoinsManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {
namespace {

int TutorialStep() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? tutorial->step : 0;
}

}  // namespace

// The tutorial's stage is known by now: a fresh start gets the default balance, and the stage after
// the first rescue is given enough for a bath and a meal.
void CurrencyManager::Awake() {
  if (Prefs::GetInt(CashKey, kAbsent) == kAbsent) Prefs::SetInt(CashKey, defaultCash);
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    if (tutorial->step <= 0) {
      Prefs::SetInt(CashKey, defaultCash);
    } else if (tutorial->step == 1 && Prefs::GetInt(CashKey, 0) < kFirstRescueCash) {
      Prefs::SetInt(CashKey, kFirstRescueCash);
    }
  }
}

void CurrencyManager::Start() {
  LoadCash();
  UpdateUI();
}

void CurrencyManager::AddCash(int amount) { ChangeBy(amount, amount != 0 && TutorialStep() != 2); }

void CurrencyManager::SubtractCash(int amount) {
  if (EventSystem::CurrentSelected())
    EventSystem::SetSelected(nullptr);  // the buy button that was just pressed stays unselected
  ChangeBy(-amount, amount != 0);
}

void CurrencyManager::AddCashRewarded(int amount) { ChangeBy(amount, TutorialStep() != 2); }

void CurrencyManager::ChangeBy(int amount, bool flyCoins) {
  if (flyCoins && _cashAnimation) _cashAnimation->AddFood();
  lastCash = currentCash;
  // The balance stays between nothing and the most a counter can hold, whatever is added.
  currentCash = static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(currentCash) + amount, 0, std::numeric_limits<int>::max()));
  SaveCash();
  CallLater(&CurrencyManager::UpdateUI, kCounterDelay);
}

// The first refresh writes the balance; later ones count up to it once the coins have landed.
void CurrencyManager::UpdateUI() {
  if (!cashText) return;
  if (!firstTime) {
    cashText->text = fmt::format(" {}", currentCash);
  } else {
    constexpr float kCountDelay = 1.0f;    // seconds: the coins are still flying
    constexpr float kCountSeconds = 1.0f;  // seconds the counter counts
    Ref<Label> label = cashText;
    Tween::Value<float>(
        static_cast<float>(lastCash), static_cast<float>(currentCash), kCountSeconds,
        [label](float value) {
          if (label) label->text = fmt::format(" {:.0f}", value);
        },
        &Object())
        .SetDelay(kCountDelay);
  }
  firstTime = true;
}

void CurrencyManager::SaveCash() {
  Prefs::SetInt(CashKey, currentCash);
  Prefs::Save();
}

// A negative stored balance can only come from a damaged or edited file: it reads as nothing.
void CurrencyManager::LoadCash() { currentCash = std::max(Prefs::GetInt(CashKey, 0), 0); }

void CurrencyManager::Cash() {
  currentCash = static_cast<int>(std::min<std::int64_t>(
      static_cast<std::int64_t>(currentCash) + defaultCash, std::numeric_limits<int>::max()));
  SaveCash();
  LoadCash();
  UpdateUI();
}

void CurrencyManager::Give500() {
  if (CurrencyManager* cash = Instance()) cash->AddCash(500);
}

void CurrencyManager::Describe(Type<CurrencyManager>& type) {
  type.Field("CashKey", &CurrencyManager::CashKey);
  type.Field("defaultCash", &CurrencyManager::defaultCash);
  type.Static("currentCash", &CurrencyManager::currentCash);
  type.Field("cashText", &CurrencyManager::cashText);
  type.Field("_cashAnimation", &CurrencyManager::_cashAnimation);
  type.Field("lastCash", &CurrencyManager::lastCash);
  type.Field("firstTime", &CurrencyManager::firstTime);
  type.Method("AddCash", &CurrencyManager::AddCash);
  type.Method("SubtractCash", &CurrencyManager::SubtractCash);
  type.Method("AddCashRewarded", &CurrencyManager::AddCashRewarded);
  type.Method("UpdateUI", &CurrencyManager::UpdateUI);
  type.Method("SaveCash", &CurrencyManager::SaveCash);
  type.Method("LoadCash", &CurrencyManager::LoadCash);
  type.Method("Cash", &CurrencyManager::Cash);
  type.Method("Give500", &CurrencyManager::Give500);
}

}  // namespace kw
