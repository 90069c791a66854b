// A fly-in of pooled icons (coins, food, hearts) from an origin to a target on the screen.
#include "game/core/CoinsManager.h"

#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiAnimation.h"

namespace kw {

// Launches icons from a shared pool, tweens them to the target and takes them back on landing.
// Awake records the local position of each pool place. Launches go through Animate, which puts the
// waiting icons back on those places, removes icons from the front of coinsQueue and hands them to
// tweens. When a tween completes, Arrive hides the icon, appends it to the queue and counts it.
// Awake has to run before a launch, because Animate repositions only as many icons as pos has
// entries.
void CoinsManager::Awake() {
  DefauLTpOS = Object().transform.localPosition;
  if (target) targetPosition = target->transform.Position();
  pos.clear();
  for (const Ref<SceneObject>& icon : coinsQueue) {
    // An empty entry still records (0, 0), so that pos keeps the same indices as coinsQueue.
    const Vec3 local = icon ? icon->transform.localPosition : Vec3(0.0f);
    pos.emplace_back(local.x, local.y);
    if (icon) icon->Hide();
  }
}

void CoinsManager::AddFood() {
  Object().transform.localPosition = DefauLTpOS;
  StartRoutine(Animate(Vec3(0.0f), kIconsPerLaunch));
}

void CoinsManager::AddFood(Vec2 at) {
  Object().transform.localPosition = Vec3(at.x, at.y, 0.0f);
  StartRoutine(Animate(Vec3(0.0f), kIconsPerLaunch));
}

void CoinsManager::AddCoins(Vec3 collectedCoinPosition, int amount) {
  StartRoutine(Animate(collectedCoinPosition, amount));
}

// Icons still in flight are not in the pool, so a launch flies only what has come back.
Routine CoinsManager::Animate(Vec3, int amount) {
  // Places belong to queue indices, not to icons: an icon that landed out of order takes the place
  // of its new index.
  for (size_t i = 0; i < coinsQueue.size() && i < pos.size(); ++i) {
    if (coinsQueue[i]) coinsQueue[i]->transform.localPosition = Vec3(pos[i], 0.0f);
  }
  // Read again at each launch, because the target may have moved since Awake.
  if (target) targetPosition = target->transform.Position();
  for (int i = 0; i < amount; ++i) {
    // With the pool used up the remaining rounds do nothing: asking for 10 with 6 waiting launches
    // 6.
    if (coinsQueue.empty()) continue;
    Ref<SceneObject> icon = coinsQueue.front();
    coinsQueue.erase(coinsQueue.begin());
    if (!icon) continue;
    constexpr float kMinDelay = 0.1f;  // seconds before an icon sets off
    constexpr float kMaxDelay = 0.5f;
    Tween::Move(*icon, targetPosition, Random::Range(minAnimDuration, maxAnimDuration))
        .SetDelay(Random::Range(kMinDelay, kMaxDelay))
        .SetEase(easeType)
        .OnStart([icon] {
          if (icon) icon->Show();
        })
        .OnComplete([this, icon] { Arrive(icon); });
  }
  co_await NextFrame();
}

void CoinsManager::Arrive(Ref<SceneObject> icon) {
  if (icon) icon->Hide();
  if (target) {
    if (auto* animation = target->Get<UiAnimation>()) animation->PlayIntro();
  }
  coinsQueue.push_back(icon);
  ++coins_;
}

void CoinsManager::Describe(Type<CoinsManager>& type) {
  type.Field("target", &CoinsManager::target);
  type.Field("coinsQueue", &CoinsManager::coinsQueue);
  type.Field("minAnimDuration", &CoinsManager::minAnimDuration);
  type.Field("maxAnimDuration", &CoinsManager::maxAnimDuration);
  type.Field("easeType", &CoinsManager::easeType);
  type.Field("targetPos", &CoinsManager::targetPos);
  type.Field("spread", &CoinsManager::spread);
  type.Method("AddFood", static_cast<void (CoinsManager::*)()>(&CoinsManager::AddFood));
}

}  // namespace kw
