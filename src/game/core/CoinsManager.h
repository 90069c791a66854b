// A fly-in of pooled icons (coins, food, hearts) from an origin to a target on the screen.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Ease.h"

namespace kw {

class CoinsManager : public Component {
 public:
  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> coinsQueue;  // pooled icons, children of this object
  float minAnimDuration = 0.6f;              // seconds of one icon's flight
  float maxAnimDuration = 1.0f;
  Ease easeType = Ease::InOutQuad;
  Vec3 targetPosition{0.0f};
  Vec3 DefauLTpOS{0.0f};
  std::vector<Vec2> pos;  // each pool place's local (x, y) at creation
  Ref<SceneObject> targetPos;
  float spread = 0.0f;

  static void Describe(Type<CoinsManager>& type);

  int Coins() const { return coins_; }

  void AddFood();
  void AddFood(Vec2 at);
  void AddCoins(Vec3 collectedCoinPosition, int amount);
  Routine Animate(Vec3 collectedCoinPosition, int amount);

 private:
  static constexpr int kIconsPerLaunch = 10;

  void Awake() override;
  void Arrive(Ref<SceneObject> icon);

  int coins_ = 0;
};

}  // namespace kw
