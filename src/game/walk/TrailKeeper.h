// The trail's keeper: when the walked dog comes near he holds the walk, his camera takes over and
// a short talk is typed line by line into chat bubbles; a tap moves it on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace kw {

class Button;
class Label;
class NavAgent;
class TalkManager;
class VirtualCamera;

// One line of the talk, and whether the player says it.
struct ChatMsg {
  std::string text;
  bool isplayer = false;

  static void Describe(Type<ChatMsg>& type) {
    type.Field("text", &ChatMsg::text).Field("isplayer", &ChatMsg::isplayer);
  }
};

class TalkManager : public Component {
 public:
  Ref<SceneObject> TalkPopUp;
  Ref<Label> _Chat;
  Event _chatEvent;  // what a tap runs: empty while a line is being typed
  std::vector<ChatMsg> dailogues;
  Ref<SceneObject> playerSpeeking;
  Ref<SceneObject> UncleJoySpeeking;
  bool isStarted = false;
  Ref<SceneObject> checkPoint;  // where a walk at the second start begins after the talk
  Ref<Button> Home;
  std::string speekingSentance;
  int currentdialogue = 0;

  static void Describe(Type<TalkManager>& type);

  void StartTalk();
  void TapToChat();
  void TalkEnd();
  void ShowAd();

 private:
  static constexpr float kLetterSeconds = 0.01f;
  static constexpr float kAdDelay = 1.0f;

  void Start() override;
  void speek();
  void PlayerSpeek();
  void NpcSpeek();
  void PlayOnKeeper(const char* state);
  Routine TypeText();
};

class UncleJoeAI : public Component {
 public:
  float interactionDistance = 3.0f;
  Ref<NavAgent> navMeshAgent;
  bool interacting = false;
  bool onetime = false;  // the talk was started: he waits for no one again this scene
  Ref<VirtualCamera> _cam;
  Ref<TalkManager> _TALK;
  Ref<SceneObject> JoeCanvase;

  static void Describe(Type<UncleJoeAI>& type);

  void ResumeMovement();
  void StartChat();

 private:
  static constexpr int kTalkPriority = 12;  // over the walk camera
  static constexpr int kRestPriority = 9;   // under it
  static constexpr float kTalkDelay = 1.5f;

  void Start() override;
  void Update() override;
  void PlayIdle();
};

}  // namespace kw
