// The one cash balance: kept in the preferences, shown on the cash counter, and flown in as coins.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace kw {

class CoinsManager;
class Label;

class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  std::string CashKey = "PlayerCash";
  int defaultCash = 100;
  static inline int currentCash = 0;  // the live balance every buyer reads
  Ref<Label> cashText;
  Ref<CoinsManager> _cashAnimation;
  int lastCash = 0;
  bool firstTime = false;

  static void Describe(Type<CurrencyManager>& type);

  void AddCash(int amount);
  void SubtractCash(int amount);
  void AddCashRewarded(int amount);
  void UpdateUI();
  void SaveCash();
  void LoadCash();
  void Cash();
  void Give500();

 private:
  static constexpr int kAbsent = -99999;
  static constexpr int kFirstRescueCash = 220;  // enough for the first bath and meal
  static constexpr int kFlyingCoins = 10;
  static constexpr float kCounterDelay = 0.5f;  // seconds after a change

  void Awake() override;
  void Start() override;
  void ChangeBy(int amount, bool flyCoins);
};

}  // namespace kw
