// The two cloud curtains on the loading overlay: the walk curtain, which covers a switch inside the
// running scene, and the reload curtain, which covers a reload of the game scene.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace kw {

class AudioSource;
class UiImage;
class Label;

// What both curtains share: the overlay's parts and the clouds' motion.
class Curtain : public Component {
 public:
  Ref<UiImage> FillBar;
  Ref<Label> _text;
  Ref<SceneObject> LeftCloud;
  Ref<SceneObject> RightCloud;
  Vec3 leftSideStartpos{0.0f};
  Vec3 rightSideStartPos{0.0f};
  Ref<SceneObject> endposleft;
  Ref<SceneObject> endposRight;
  Ref<UiImage> Bg;
  SpritePtr inBG;   // the background picture for home
  SpritePtr outBg;  // and for outside
  bool isloadingFirstTime = true;
  Ref<SceneObject> LoadingBar;  // the part of the overlay with the bar and its text
  Ref<UiImage> LoadingBg;
  bool loadScene = false;

  static void Describe(Type<Curtain>& type);

  void GoInside();
  void GoOutSide();

 protected:
  static constexpr float kCloudSeconds = 0.75f;

  void Awake() override;
  void OnDisable() override;
  // Shows the overlay with the clouds open, then closes them; `onClosed` runs when they meet.
  void Close(std::function<void()> onClosed);
  // Opens the clouds after `delay`; `onOpening` runs as they start to part.
  void Open(float delay, std::function<void()> onOpening);
  void ShowProgress(float fraction);
  void PlaySound();
};

class LoadingScreen : public Curtain {
 public:
  bool isloading = false;
  float LoadingEndTime = 7.0f;  // seconds the bar takes to fill

  static void Describe(Type<LoadingScreen>& type);

  void ShowLoadingToWalk();
  // The end of the curtain on a device with that much memory, in MB: a large one reloads the game
  // scene when asked to, a small one keeps the running scene and clears the overlay from it.
  void FinishOn(int memoryMB);

 private:
  static constexpr float kClosedSeconds = 1.0f;  // the clouds stay closed this long
  static constexpr int kReloadMemoryMB = 3072;   // smaller devices keep the scene

  void StartPingPongAnimation();
  void OnLoadingFinish();
  void DampLeash();
};

class RoadSameScene : public Curtain {
 public:
  bool reloading = false;
  RoutineHandle co;

  static void Describe(Type<RoadSameScene>& type);

  void LoadScene();

 private:
  static constexpr float kClosedSeconds = 0.1f;
  static constexpr float kLoadDelay = 1.0f;
  static constexpr float kFullBarSeconds = 0.5f;  // "100%" stays up this long
  static constexpr float kActivationProgress = 0.9f;

  Routine loadingBarUpdate();
};

}  // namespace kw
