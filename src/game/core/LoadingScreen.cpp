// The two cloud curtains on the loading overlay: the walk curtain, which covers a switch inside the
// running scene, and the reload curtain, which covers a reload of the game scene.
#include "game/core/LoadingScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/physics/Rope.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/ReferenceManager.h"
#include "game/walk/walkManager.h"

namespace kw {
namespace {

// Closes two clouds over the screen, parts them again and shows a loading bar meanwhile. Curtain
// supplies the motion as Close and Open, which take callbacks, and the two subclasses chain them.
// The walk curtain fills its bar on a timer and ends in FinishOn, which reloads the scene or hides
// the overlay. The reload curtain starts a background load as the clouds part and lets its bar
// follow the progress. Each subclass has a flag that turns away a second call while the first is
// running.
constexpr int kGameScene = 1;           // build index of the scene that holds the whole game
constexpr float kLeashDamping = 0.95f;  // keeps the walk's leash from swinging at the start

// The rectangle of an interface object; the curtain's parts all have one.
RectTransform& RectOf(SceneObject& object) {
  RectTransform* rect = object.Get<RectTransform>();
  if (!rect) throw std::runtime_error(object.Path() + " has no rectangle");
  return *rect;
}

// A missing object gives the origin, so Awake can run with clouds that are not set.
Vec3 AnchoredXY(const Ref<SceneObject>& object) {
  const Vec2 at = object ? RectOf(*object).AnchoredPosition() : Vec2(0.0f);
  return {at.x, at.y, 0.0f};
}

// Changes x alone, so a cloud keeps its own height while it slides.
void SetAnchoredX(const Ref<SceneObject>& object, float x) {
  if (!object) return;
  RectTransform& rect = RectOf(*object);
  rect.SetAnchoredPosition(Vec2(x, rect.AnchoredPosition().y));
}

}  // namespace

// The places the clouds have in the scene count as the open position. They must be read before
// Close first moves a cloud, since both Close and Open return to them.
void Curtain::Awake() {
  leftSideStartpos = AnchoredXY(LeftCloud);
  rightSideStartPos = AnchoredXY(RightCloud);
}

// Whenever the overlay goes away it is ready to show the home again.
void Curtain::OnDisable() { GoInside(); }

void Curtain::GoInside() {
  if (Bg) Bg->sprite = inBG;
}

void Curtain::GoOutSide() {
  if (Bg) Bg->sprite = outBg;
}

// Takes a fraction from 0 to 1; 0.456 is shown as "46%".
void Curtain::ShowProgress(float fraction) {
  if (FillBar) FillBar->fillAmount = fraction;
  if (_text) _text->text = fmt::format("Loading... {}%", std::lround(fraction * 100.0f));
}

void Curtain::PlaySound() {
  if (auto* sound = Object().Get<AudioSource>()) sound->Play();
}

void Curtain::Close(std::function<void()> onClosed) {
  Object().Show();
  if (Bg) Bg->Object().Show();
  // Puts the clouds back to open first, so that a closing starts from the same place wherever the
  // last motion left them.
  if (LeftCloud) RectOf(*LeftCloud).SetAnchoredPosition(Vec2(leftSideStartpos));
  if (RightCloud) RectOf(*RightCloud).SetAnchoredPosition(Vec2(rightSideStartPos));
  ShowProgress(0.0f);
  // With a part missing there is nothing to animate, but the callback still runs, at once and
  // inside this call. Otherwise the caller's chain would stop here with the overlay up.
  if (!LeftCloud || !RightCloud || !endposleft || !endposRight) {
    if (onClosed) onClosed();
    return;
  }
  // The tween callbacks hold their own Refs and test them at each step instead of reading the
  // fields again.
  Ref<SceneObject> left = LeftCloud;
  Ref<SceneObject> right = RightCloud;
  const float rightFrom = RectOf(*right).AnchoredPosition().x;
  const float rightTo = RectOf(*endposRight).AnchoredPosition().x;
  Tween::Value<float>(
      rightFrom, rightTo, kCloudSeconds,
      [right](float x) {
        if (right) SetAnchoredX(right, x);
      },
      &Object());
  const float leftFrom = RectOf(*left).AnchoredPosition().x;
  const float leftTo = RectOf(*endposleft).AnchoredPosition().x;
  // Both tweens start together and last equally long, so the callback hangs on this one alone; on
  // both it would run twice.
  Tween::Value<float>(
      leftFrom, leftTo, kCloudSeconds,
      [left](float x) {
        if (left) SetAnchoredX(left, x);
      },
      &Object())
      .OnComplete(std::move(onClosed));
}

// Starts from wherever the clouds are now and moves them to the places Awake recorded. Without
// both clouds the callback runs at once and the delay does not apply.
void Curtain::Open(float delay, std::function<void()> onOpening) {
  if (Bg) Bg->Object().Show();
  if (!LeftCloud || !RightCloud) {
    if (onOpening) onOpening();
    return;
  }
  Ref<SceneObject> left = LeftCloud;
  Ref<SceneObject> right = RightCloud;
  const Vec3 leftOpen = leftSideStartpos;
  const Vec3 rightOpen = rightSideStartPos;
  Tween::Value<float>(
      RectOf(*right).AnchoredPosition().x, rightOpen.x, kCloudSeconds,
      [right, rightOpen](float x) {
        if (right) RectOf(*right).SetAnchoredPosition(Vec2(x, rightOpen.y));
      },
      &Object())
      .SetDelay(delay)
      .OnStart([this, onOpening = std::move(onOpening)] {
        // Runs when the delay is over, so the sound goes with the first movement and not with the
        // call to Open.
        PlaySound();
        if (onOpening) onOpening();
      });
  Tween::Value<float>(
      RectOf(*left).AnchoredPosition().x, leftOpen.x, kCloudSeconds,
      [left, leftOpen](float x) {
        if (left) RectOf(*left).SetAnchoredPosition(Vec2(x, leftOpen.y));
      },
      &Object())
      .SetDelay(delay);
}

void LoadingScreen::ShowLoadingToWalk() {
  if (isloading) return;
  // Set before Close, because with missing clouds and no loading time the whole chain down to
  // FinishOn runs inside that call. Set afterwards, the flag would stay true and block later
  // walks.
  isloading = true;
  Close([this] { StartPingPongAnimation(); });
}

// The clouds have met: they part again after a moment while the bar fills over LoadingEndTime.
void LoadingScreen::StartPingPongAnimation() {
  // Open only schedules the motion, so the bar starts at once. With the default 7 seconds, the
  // clouds are fully apart after 1 + 0.75 seconds, and the bar goes on filling in the open.
  Open(kClosedSeconds, {});
  // With no time to fill, the same closing steps run directly, in the same order.
  if (LoadingEndTime <= 0.0f) {
    ShowProgress(1.0f);
    DampLeash();
    OnLoadingFinish();
    return;
  }
  Tween::Value<float>(
      0.0f, 100.0f, LoadingEndTime, [this](float value) { ShowProgress(value / 100.0f); },
      &Object())
      .OnComplete([this] { DampLeash(); });
  // The end is timed on its own and does not hang on the bar's tween.
  CallLater(&LoadingScreen::OnLoadingFinish, LoadingEndTime);
}

void LoadingScreen::DampLeash() {
  ReferenceManager* references = ReferenceManager::Instance();
  if (!references) return;
  // Looks the solver up afresh for each walk and leaves it in ReferenceManager for others to use.
  references->RopeSolver = Scene::Current().FindFirst<RopeSolver>();
  if (references->RopeSolver) references->RopeSolver->damping = kLeashDamping;
}

// Reading the device's memory is kept apart from the decision, so FinishOn can be run for a given
// size.
void LoadingScreen::OnLoadingFinish() { FinishOn(App::SystemMemoryMB()); }

void LoadingScreen::FinishOn(int memoryMB) {
  if (walkManager* walk = walkManager::Instance()) walk->walking = false;
  if (loadScene) {
    Resources::UnloadUnusedAssets();
    // A small device keeps the running scene; the overlay must not stay over it.
    if (memoryMB >= kReloadMemoryMB) {
      SceneManager::LoadScene(kGameScene);
    } else {
      Object().Hide();
    }
  } else {
    Object().Hide();
  }
  // Shown again for the next use, whichever branch ran.
  if (LoadingBar) LoadingBar->Show();
  PlaySound();
  isloading = false;
}

// The flag is set here and not cleared in this class, so one component accepts one reload unless
// other code resets it. The bar stays hidden while the clouds close and appears when they start to
// part.
void RoadSameScene::LoadScene() {
  if (reloading) return;
  reloading = true;
  Object().Show();
  if (isloadingFirstTime && Bg) Bg->Object().Show();
  isloadingFirstTime = false;
  if (LoadingBar) LoadingBar->Hide();
  Close([this] {
    Open(kClosedSeconds, [this] {
      // Stops an earlier bar routine first, so that two never drive the bar and the load together.
      if (co) StopRoutine(co);
      co = StartRoutine(loadingBarUpdate());
      if (LoadingBar) LoadingBar->Show();
      PlaySound();
    });
  });
}

// The bar follows the background load and jumps to full once the scene is ready to take over.
Routine RoadSameScene::loadingBarUpdate() {
  // The routine starts as the clouds begin to part, which takes 0.75 seconds, so this one-second
  // wait lets the motion end before the load begins.
  co_await Seconds(kLoadDelay);
  std::shared_ptr<SceneLoad> load = SceneManager::LoadSceneAsync(kGameScene);
  // Holds the new scene back until the full bar has been seen. The loop below therefore waits for
  // 0.9 and not for 1.
  load->allowSceneActivation = false;
  while (load->progress < kActivationProgress) {
    // Gives the frame back on each pass; without it the loop would block the game while it waits.
    co_await EndOfFrame();
    ShowProgress(load->progress);
  }
  ShowProgress(1.0f);
  co_await Seconds(kFullBarSeconds);
  load->allowSceneActivation = true;
}

// The clouds' start positions are not registered here, since Awake measures them.
void Curtain::Describe(Type<Curtain>& type) {
  type.Field("FillBar", &Curtain::FillBar);
  type.Field("_text", &Curtain::_text);
  type.Field("LeftCloud", &Curtain::LeftCloud);
  type.Field("RightCloud", &Curtain::RightCloud);
  type.Field("endposleft", &Curtain::endposleft);
  type.Field("endposRight", &Curtain::endposRight);
  type.Field("Bg", &Curtain::Bg);
  type.Field("inBG", &Curtain::inBG);
  type.Field("outBg", &Curtain::outBg);
  type.Field("isloadingFirstTime", &Curtain::isloadingFirstTime);
  type.Field("LoadingBar", &Curtain::LoadingBar);
  type.Field("LoadingBg", &Curtain::LoadingBg);
  type.Field("loadScene", &Curtain::loadScene);
  type.Method("GoInside", &Curtain::GoInside);
  type.Method("GoOutSide", &Curtain::GoOutSide);
}

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
  type.Base<Curtain>();
  type.Field("isloading", &LoadingScreen::isloading);
  type.Field("LoadingEndTime", &LoadingScreen::LoadingEndTime);
  type.Method("ShowLoadingToWalk", &LoadingScreen::ShowLoadingToWalk);
}

void RoadSameScene::Describe(Type<RoadSameScene>& type) {
  type.Base<Curtain>();
  type.Field("reloading", &RoadSameScene::reloading);
  type.Method("LoadScene", &RoadSameScene::LoadScene);
}

}  // namespace kw
