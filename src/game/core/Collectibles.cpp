// The treasure chest of dig rewards, a collectible that flies to a target along an arc, and the
// marker components that other parts of the game read.
#include "game/core/Collectibles.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/SoundManager.h"

namespace kw {

// Runs the chest's opening and the flight of a collectible. Start notes the chest's resting pose;
// StopBounceAndRotate restores it, waits in a routine and then asks the ChestOpener on the same
// object to open, which adds its own delay before OpenNow plays animation and sound. A
// CollectibleItem with a target begins its flight in Start, and CollectibleMove advances it once a
// frame until the time is up or the target is gone.
void ChestBounce::Start() {
  restPosition_ = Object().transform.localPosition;
  restRotation_ = Object().transform.localRotation;
}

void ChestBounce::StopBounceAndRotate() {
  Object().transform.localPosition = restPosition_;
  Object().transform.localRotation = restRotation_;
  StartRoutine(OpenAfterSettling());
}

Routine ChestBounce::OpenAfterSettling() {
  constexpr float kSettleSeconds = 0.5f;
  // This half second and the 0.5 of kOpenDelay add up, so the lid starts to move about one second
  // after the bounce stops.
  co_await Seconds(kSettleSeconds);
  if (auto* opener = Object().Get<ChestOpener>()) opener->OpenChest();
  SetEnabled(false);
}

void ChestBounce::Describe(Type<ChestBounce>& type) {
  type.Method("StopBounceAndRotate", &ChestBounce::StopBounceAndRotate);
}

void ChestOpener::Update() {
  if (Input::GetKeyDown(Key::Space)) OpenChest();
}

void ChestOpener::OpenChest() {
  if (!isOpen) CallLater(&ChestOpener::OpenNow, kOpenDelay);
}

void ChestOpener::OpenNow() {
  if (anim) anim->Play("Chest box open");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->chestOpeningSound);
}

void ChestOpener::Describe(Type<ChestOpener>& type) {
  type.Field("anim", &ChestOpener::anim);
  type.Field("isOpen", &ChestOpener::isOpen);
  type.Method("OpenChest", &ChestOpener::OpenChest);
}

void CollectibleItem::Start() {
  if (targetPosition) StartRoutine(CollectibleMove(targetPosition, 1.0f, {}));
}

// Flies in a straight line to the target, lifted by the curve times `height` on the way.
Routine CollectibleItem::CollectibleMove(Ref<SceneObject> _targetPosition, float time,
                                         std::function<void()> oncomplete) {
  Vec3 start = Object().transform.Position();
  double startTime = Time::time;
  while (true) {
    co_await EndOfFrame();
    // If the target vanishes in mid-flight the item stays where it is and oncomplete is not
    // called.
    if (!_targetPosition) co_return;
    // A time of zero or less gives t = 1, which avoids the division and lands the item on the
    // first pass.
    const float t = time > 0.0f ? static_cast<float>((Time::time - startTime) / time) : 1.0f;
    const float lift = curve.Evaluate(t) * height;
    // The target is read every frame, so a moving one is followed. The lift raises the goal and is
    // then scaled by t: with height 2, a curve value of 1 and t = 0.5 it adds 1 metre, not 2.
    const Vec3 goal = _targetPosition->transform.Position() + kUp * lift;
    Object().transform.SetPosition(start + std::clamp(t, 0.0f, 1.0f) * (goal - start));
    if (t >= 1.0f) {
      start = Object().transform.Position();
      startTime = Time::time;
      if (oncomplete) oncomplete();
      co_return;
    }
  }
}

void CollectibleItem::Describe(Type<CollectibleItem>& type) {
  type.Field("type", &CollectibleItem::type);
  type.Field("targetPosition", &CollectibleItem::targetPosition);
  type.Field("height", &CollectibleItem::height);
  type.Field("curve", &CollectibleItem::curve);
}

}  // namespace kw
