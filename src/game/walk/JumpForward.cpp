// The hoop jump on the walker.
#include "game/walk/JumpForward.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/camera/FreeLook.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/core/Collectibles.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Every frame Update casts a ray ahead of the selected dog and records a distant hoop in
// hitObject, which feeds the slider and arms the jump button. The first such hoop also opens a
// popup and stops time until OnCLickOkay. Closer in, Update only raises the walker's forcedJump.
// Jump starts JumpForwardCoroutine, which uses up hitObject, flies the walker along an arc and
// then puts back what it changed. The steps share hitObject, the walker's flags, miniGameStarted
// and the global Time::scale.
DogBehaviour* SelectedDog() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog ? hub->SelectedDog.TryGet() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Links already set are kept and only empty ones are looked up. The slider's maximum is RayLength
// because Update writes values up to that length.
void JumpForward::Start() {
  if (!agent) {
    if (auto* own = Object().Get<NavAgent>()) agent = *own;
  }
  if (Slider && !_sliderComponent) {
    if (auto* slider = Slider->Get<kw::Slider>()) _sliderComponent = *slider;
  }
  if (JumBtn && !_JumBtnComponent) {
    if (auto* button = JumBtn->Get<Button>()) _JumBtnComponent = *button;
  }
  if (_sliderComponent) _sliderComponent->maxValue = RayLength;
}

void JumpForward::Update() {
  DogBehaviour* dog = SelectedDog();
  walkBehaviour* walker = walkBehaviour::Instance();
  if (!dog || !walker) return;
  // Nothing is met behind the curtain: the walk is not in view yet.
  if (walkManager* walk = walkManager::Instance(); walk && walk->walking) return;
  const Transform& from = dog->Object().transform;
  const Ray ray{from.Position() + Vec3(0.0f, 0.3f, 0.0f), from.Forward()};
  std::optional<ColliderHit> hit = Physics::Raycast(ray, RayLength, static_cast<uint32_t>(_mask));
  if (!hit) {
    hitObject = {};
    SetShown(Slider, false);
    SetShown(JumBtn, false);
    walker->canJump = false;
    return;
  }
  // Anything else in the way leaves the recorded hoop, the slider and the button as they were.
  if (!hit->Object().CompareTag("Jump")) return;
  // This returns before the recording below, so hitObject still holds the hoop seen from farther
  // off, which the jump needs.
  if (hit->distance <= kForcedReach) {
    walker->forcedJump = true;
    return;
  }
  hitObject = *hit->collider;
  if (_sliderComponent) {
    _sliderComponent->maxValue = RayLength;
    // The slider fills as the hoop nears: with RayLength 70, a hoop 20 away gives 50.
    _sliderComponent->SetValueWithoutNotify(RayLength - hit->distance);
  }
  SetShown(Slider, true);
  if (_JumBtnComponent) {
    // This runs every frame a hoop is in range; without the removal, listeners would pile up and
    // one tap would call Jump many times.
    _JumBtnComponent->onClick.RemoveAllListeners();
    _JumBtnComponent->onClick.AddListener(*this, [this] { Jump(); });
  }
  // The flag is set once and not cleared here, so later hoops skip the popup and the pause.
  if (isPopUpDisplay) return;
  isPopUpDisplay = true;
  if (GameManager* hub = GameManager::Instance()) hub->miniGameStarted = true;
  walker->move = false;
  walker->canJump = false;
  UIManager* ui = UIManager::Instance();
  if (ui) {
    SetShown(ui->HoopPopUp, true);
    if (ui->hoopOkayBtn) {
      ui->hoopOkayBtn->onClick.RemoveAllListeners();
      ui->hoopOkayBtn->onClick.AddListener(*this, [this] { OnCLickOkay(); });
    }
  }
  Time::scale = 0.0f;
}

void JumpForward::OnCLickOkay() {
  Time::scale = 1.0f;
  if (GameManager* hub = GameManager::Instance()) hub->miniGameStarted = false;
  // canJump was cleared when the popup opened and comes back only after this delay.
  CallLater(&JumpForward::CanJump, kCanJumpDelay);
}

void JumpForward::CanJump() {
  if (walkBehaviour* walker = walkBehaviour::Instance()) walker->canJump = true;
}

void JumpForward::Jump() {
  if (oneTimeJump) return;
  StartRoutine(JumpForwardCoroutine());
}

Routine JumpForward::JumpForwardCoroutine() {
  walkBehaviour* walker = walkBehaviour::Instance();
  if (!hitObject) {
    // A hoop first seen within the forced reach was never recorded: nothing to jump, and the
    // walk must not wait for it.
    if (walker) walker->forcedJump = false;
    co_return;
  }
  _object = hitObject->Object();
  WalkTrailSaveData::Claim(*_object);
  // With its collider off, the hoop is not met again by the look-ahead during the flight.
  hitObject->SetEnabled(false);

  const float sliderValue = _sliderComponent ? _sliderComponent->value : 0.0f;
  // RayLength minus the slider value is the hoop's distance again. With the defaults, 56 away
  // gives 2 * 5 * 56 / 70 = 8, while 20 away gives about 2.9 and is raised to the minimum of 5.
  float jumpDistance = 2.0f * jumpForward * (RayLength - sliderValue) / RayLength;
  jumpDistance = std::max(jumpDistance, jumpForward);
  // Cleared once _object holds the hoop: another Jump now ends at the check above until Update
  // records a new hoop.
  hitObject = {};
  // The agent is off while the tween moves the walker, so the two do not both drive its position.
  if (agent) agent->SetEnabled(false);
  GameManager* hub = GameManager::Instance();
  if (hub) hub->miniGameStarted = true;

  // The length of the jump sets its time and so its height: 5 metres take about 0.71 seconds and
  // rise about 0.86.
  const float flight = jumpDistance / kFlightSpeed;
  Animator* anim = nullptr;
  if (DogBehaviour* dog = SelectedDog()) {
    anim = dog->animator ? dog->animator.TryGet() : dog->Object().GetInChildren<Animator>();
  }
  Ref<Animator> animRef = anim ? Ref<Animator>(*anim) : Ref<Animator>{};
  if (anim) {
    anim->speed = flight * animatorSpeed;
    anim->SetTrigger("Jump");
  }
  const float jumpHeight = flight * kHeightPerSecond;

  passedHoop = false;
  SceneObject& self = Object();
  const Vec3 start = self.transform.Position();
  const Vec3 forward = self.transform.Forward();
  Ref<SceneObject> hoop = _object;
  Ref<SceneObject> target;
  if (auto* swing = hoop ? hoop->Get<swingProperties>() : nullptr) target = swing->_target;
  auto flightTween = std::make_shared<Tween>();
  *flightTween = Tween::Move(self, start + forward * jumpDistance, flight).SetEase(Ease::Linear);
  flightTween->OnUpdate([this, flightTween, forward, jumpDistance, jumpHeight, hoop, target] {
    const float r = std::clamp(flightTween->Elapsed() / flightTween->Duration(), 0.0f, 1.0f);
    Transform& t = Object().transform;
    // The sine is 0 at both ends and 1 at r = 0.5, so the lift peaks at jumpHeight halfway and is
    // gone on landing.
    t.SetPosition(t.Position() + forward * (r * jumpDistance) +
                  Vec3(0.0f, std::sin(glm::pi<float>() * r) * jumpHeight, 0.0f));
    if (target && hoop && hoop->ActiveSelf() &&
        glm::distance(t.Position(), target->transform.Position()) < kPassDistance) {
      // Hiding the hoop makes ActiveSelf false, so this branch runs at most once a jump. A hoop
      // without a target never gets here.
      passedHoop = true;
      hoop->Hide();
    }
  });

  // Read before the tween below starts to overwrite it, so that landing can restore the camera's
  // own value.
  const float initalDemp = ZDamping();
  Tween::Value<float>(
      kLooseDamping, kFirmDamping, flight,
      [this](float v) {
        SetZDamping(v);
        // Cleared at each step, since Update can raise it again while a hoop is within the forced
        // reach.
        if (walkBehaviour* w = walkBehaviour::Instance()) w->forcedJump = false;
      },
      &self)
      .SetEase(Ease::Linear);
  // Two loops of half the flight each take time from 1 down to 0.5 and back to 1.
  Tween::Value<float>(
      1.0f, kSlowTimeScale, flight / 2.0f, [](float v) { Time::scale = v; }, &self)
      .SetEase(Ease::OutQuad)
      .SetLoops(2, LoopType::Yoyo);

  co_await Seconds(flight);
  // The game flag falls on landing, but the agent stays off until the mark has been shown for its
  // second.
  if (hub) hub->miniGameStarted = false;
  if (animRef) animRef->speed = 1.0f;
  SetZDamping(initalDemp);
  SetShown(passedHoop || oneTimeJump ? _jumpSex : _jumpFail, true);
  co_await Seconds(kMarkSeconds);
  SetShown(_jumpFail, false);
  SetShown(_jumpSex, false);
  if (agent) agent->SetEnabled(true);
}

Routine JumpForward::MOveFor_FewFrames(int numberOfFrames) {
  walkBehaviour* walker = walkBehaviour::Instance();
  if (!walker) co_return;
  // move is raised before each frame ends and walkFewSteps after it. With a count of 0 the loop is
  // skipped, and move is set only if a finger or button is down.
  for (int i = 0; i < numberOfFrames; ++i) {
    walker->move = true;
    co_await EndOfFrame();
    walker->walkFewSteps = true;
  }
  walker->walkFewSteps = false;
  if (Input::GetMouseButton(0) || Input::TouchCount() > 0) walker->move = true;
}

float JumpForward::ZDamping() const {
  // The free-look is asked first, the follow rig only without it, and with neither the damping
  // reads as 0.
  if (_freelook) return _freelook->Rig(FreeLook::kMiddle).body.zDamping;
  if (_followRig) return _followRig->body.damping.z;
  return 0.0f;
}

void JumpForward::SetZDamping(float value) {
  if (_freelook) _freelook->Rig(FreeLook::kMiddle).body.zDamping = value;
  if (_followRig) _followRig->body.damping.z = value;
}

void JumpForward::Describe(Type<JumpForward>& type) {
  type.Field("agent", &JumpForward::agent)
      .Field("jumpForward", &JumpForward::jumpForward)
      .Field("JumBtn", &JumpForward::JumBtn)
      .Field("Slider", &JumpForward::Slider)
      .Field("_sliderComponent", &JumpForward::_sliderComponent)
      .Field("_JumBtnComponent", &JumpForward::_JumBtnComponent)
      .Field("_jumpSex", &JumpForward::_jumpSex)
      .Field("_jumpFail", &JumpForward::_jumpFail)
      .Field("RayLength", &JumpForward::RayLength)
      .Field("hitObject", &JumpForward::hitObject)
      .Field("isPopUpDisplay", &JumpForward::isPopUpDisplay)
      .Field("oneTimeJump", &JumpForward::oneTimeJump)
      .Field("_mask", &JumpForward::_mask)
      .Field("_object", &JumpForward::_object)
      .Field("_freelook", &JumpForward::_freelook)
      .Field("_followRig", &JumpForward::_followRig)
      .Field("animatorSpeed", &JumpForward::animatorSpeed)
      .Field("passedHoop", &JumpForward::passedHoop);
  type.Method("Jump", &JumpForward::Jump)
      .Method("OnCLickOkay", &JumpForward::OnCLickOkay)
      .Method("CanJump", &JumpForward::CanJump);
}

}  // namespace kw
