// The trail's keeper: when the walked dog comes near he holds the walk, his camera takes over and
// a short talk is typed line by line into chat bubbles; a tap moves it on.
#include "game/walk/TrailKeeper.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Runs a talk in two parts: UncleJoeAI looks for the player in its Update until it has found one,
// and TalkManager types the lines. A hit raises the camera's priority and schedules StartChat;
// from there each tap goes through TapToChat to speek, which starts TypeText for one line.
// _chatEvent is the gate between them, empty while letters appear and filled again when the line
// is whole. The tap after the last line reaches TalkEnd, which calls ResumeMovement to end the
// keeper's hold.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

void Send(const char* event) {
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent(event);
}

}  // namespace

void TalkManager::Start() {
  _chatEvent = Event();
  _chatEvent.AddListener(*this, [this] { speek(); });
}

// isStarted is set before TapToChat, which returns at once without it, so the first line is typed
// with no tap from the player. With no lines in dailogues the same call goes straight to TalkEnd.
void TalkManager::StartTalk() {
  Send("T_W_UncleJoe_TalkStarted");
  SetShown(TalkPopUp, true);
  if (_Chat) _Chat->text.clear();
  isStarted = true;
  SetInteractable(Home, false);
  TapToChat();
}

void TalkManager::TapToChat() {
  if (!isStarted) return;
  // The event is taken out and emptied before it runs. A tap during typing then invokes an empty
  // event, and a listener added while pending runs is not wiped afterwards.
  Event pending = _chatEvent;
  _chatEvent = Event();
  pending.Invoke();
}

void TalkManager::speek() {
  // The index already points past the line last typed: with three lines, the fourth call finds 3
  // >= 3 and ends the talk.
  if (currentdialogue >= static_cast<int>(dailogues.size())) {
    TalkEnd();
    return;
  }
  const ChatMsg& line = dailogues[currentdialogue];
  speekingSentance = line.text;
  if (line.isplayer) {
    PlayerSpeek();
  } else {
    NpcSpeek();
  }
  ++currentdialogue;
}

void TalkManager::PlayerSpeek() {
  SetShown(UncleJoySpeeking, false);
  SetShown(playerSpeeking, true);
  StartRoutine(TypeText());
  PlayOnKeeper("Idle");
}

void TalkManager::NpcSpeek() {
  SetShown(UncleJoySpeeking, true);
  SetShown(playerSpeeking, false);
  StartRoutine(TypeText());
  PlayOnKeeper("NpcSpeek");
}

void TalkManager::PlayOnKeeper(const char* state) {
  if (Animator* animator = Object().GetInChildren<Animator>(true)) animator->Play(state);
}

// One letter every kLetterSeconds of game time, several in a frame when frames are longer; a
// letter is a whole UTF-8 sequence, so no half letter ever shows.
Routine TalkManager::TypeText() {
  // The routine keeps its own copy, since speekingSentance is a field that can change between
  // frames.
  const std::string line = speekingSentance;
  std::vector<size_t> ends;  // where each letter ends in `line`
  for (size_t i = 0; i < line.size(); ++i) {
    // A byte of the form 10xxxxxx continues a letter, so a letter ends where the next byte is not
    // one. For the bytes 6E C3 A9, two letters, ends becomes 1 and 3.
    if (i + 1 == line.size() || (static_cast<unsigned char>(line[i + 1]) & 0xC0) != 0x80) {
      ends.push_back(i + 1);
    }
  }
  if (_Chat) _Chat->text.clear();
  float elapsed = 0.0f;
  size_t shown = 0;
  while (shown < ends.size()) {
    // The + 1 shows the first letter at once. With frames of 0.016 s the counts run 1, 2, 4, 5.
    // The min stops at the last letter, so a long frame cannot index past ends.
    shown = std::min(ends.size(), static_cast<size_t>(elapsed / kLetterSeconds) + 1);
    if (_Chat) _Chat->text = line.substr(0, ends[shown - 1]);
    co_await NextFrame();
    elapsed += Time::deltaTime;
  }
  // Only now does a tap count again. An empty line skips the loop and gets here without waiting a
  // frame. Clearing first leaves exactly one listener.
  _chatEvent.RemoveAllListeners();
  _chatEvent.AddListener(*this, [this] { speek(); });
}

void TalkManager::TalkEnd() {
  // The first name carries its leading blank: it is the event's name as the reports know it.
  Send(" T_W_UncleFrank_TalkFinished");
  Send("SF_7_UncleTalk_Done");
  SetInteractable(Home, true);
  SetShown(TalkPopUp, false);
  if (_Chat) _Chat->text.clear();
  isStarted = false;
  if (auto* keeper = Object().Get<UncleJoeAI>()) keeper->ResumeMovement();
  if (walkManager* walk = walkManager::Instance()) {
    if (walk->AllCheckPointPos.size() > 1) walk->AllCheckPointPos[1] = checkPoint;
    walk->isTalked = true;
  }
  if (WalkItemManager* items = WalkItemManager::Instance()) {
    items->StoreFinished(Object());
  } else {
    Prefs::SetInt("PickUpCount", 0);
  }
  CallLater(&TalkManager::ShowAd, kAdDelay);
}

void TalkManager::ShowAd() {
  if (GameManager* hub = GameManager::Instance()) hub->CheckAd();
}

void TalkManager::Describe(Type<TalkManager>& type) {
  type.Field("TalkPopUp", &TalkManager::TalkPopUp)
      .Field("_Chat", &TalkManager::_Chat)
      .Field("dailogues", &TalkManager::dailogues)
      .Field("playerSpeeking", &TalkManager::playerSpeeking)
      .Field("UncleJoySpeeking", &TalkManager::UncleJoySpeeking)
      .Field("isStarted", &TalkManager::isStarted)
      .Field("checkPoint", &TalkManager::checkPoint)
      .Field("Home", &TalkManager::Home)
      .Field("speekingSentance", &TalkManager::speekingSentance)
      .Field("currentdialogue", &TalkManager::currentdialogue);
  type.Method("StartTalk", &TalkManager::StartTalk)
      .Method("TapToChat", &TalkManager::TapToChat)
      .Method("TalkEnd", &TalkManager::TalkEnd)
      .Method("ShowAd", &TalkManager::ShowAd);
}

void UncleJoeAI::Start() {
  PlayIdle();
  if (auto* agent = Object().Get<NavAgent>()) navMeshAgent = *agent;
}

void UncleJoeAI::PlayIdle() {
  if (Animator* animator = Object().GetInChildren<Animator>(true)) animator->Play("Idle");
}

void UncleJoeAI::Update() {
  // ResumeMovement resets interacting but not onetime, so the search does not start again after
  // the talk.
  if (onetime) return;
  for (Collider* collider :
       Physics::OverlapSphere(Object().transform.Position(), interactionDistance)) {
    // Several tagged colliders may lie in the sphere at once. The first sets interacting, so the
    // rest are passed over and StartChat is scheduled once.
    if (!collider->Object().CompareTag("Player") || interacting) continue;
    onetime = true;
    if (GameManager* hub = GameManager::Instance()) hub->intrect = true;
    PlayIdle();
    if (_cam) _cam->priority = kTalkPriority;
    SetShown(JoeCanvase, true);
    CallLater(&UncleJoeAI::StartChat, kTalkDelay);
    interacting = true;
  }
}

void UncleJoeAI::StartChat() {
  if (_TALK) _TALK->StartTalk();
}

void UncleJoeAI::ResumeMovement() {
  if (_TALK) SetInteractable(_TALK->Home, true);
  if (navMeshAgent) {
    if (_cam) _cam->priority = kRestPriority;
    if (GameManager* hub = GameManager::Instance()) hub->intrect = false;
  }
  PlayIdle();
  interacting = false;
}

void UncleJoeAI::Describe(Type<UncleJoeAI>& type) {
  type.Field("interactionDistance", &UncleJoeAI::interactionDistance)
      .Field("navMeshAgent", &UncleJoeAI::navMeshAgent)
      .Field("interacting", &UncleJoeAI::interacting)
      .Field("onetime", &UncleJoeAI::onetime)
      .Field("_cam", &UncleJoeAI::_cam)
      .Field("_TALK", &UncleJoeAI::_TALK)
      .Field("JoeCanvase", &UncleJoeAI::JoeCanvase);
  type.Method("ResumeMovement", &UncleJoeAI::ResumeMovement)
      .Method("StartChat", &UncleJoeAI::StartChat);
}

}  // namespace kw
