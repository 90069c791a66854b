// The tutorial's phone calls: the ringing icon, the chat of a scripted call written line by line,
// the player's replies, the replay of the last call, and the swipe that hangs up.
#include "game/tutorial/CallManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/GameManager.h"
#include "game/core/SliderAndMarks.h"
#include "game/core/UIManager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Runs scripted phone calls from ring to hang-up. ScheduleCall starts the ringtone and, after
// callInterval, the call can be answered; AcceptCall opens it live or, with none waiting, replays
// the last one answered. TypeNpcText writes one line per run, prepares the next bubble, then
// either continues by itself or stops until PlayerReply. Between runs callNo, currentIndex and
// chatBox hold the place in the script. Once the last line is written, SwipeDetector lets a swipe
// end the call.
constexpr const char* kLastCallKey = "lastCall";

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowInstruction(bool shown) {
  if (UIManager* ui = UIManager::Instance()) SetShown(ui->Instruction, shown);
}

// The bubble's typing dots, which show while the caller is writing.
SceneObject* TypingIndicator(SceneObject& bubble) {
  loopTyping* typing = bubble.GetInChildren<loopTyping>(true);
  return typing ? &typing->Object() : nullptr;
}

void RemoveTypingIndicator(SceneObject& bubble) {
  if (SceneObject* typing = TypingIndicator(bubble)) Destroy(*typing);
}

}  // namespace

// Null when callNo is outside allCalls, as with the -1 read from a missing preference, so callers
// test the result before using it.
const Call* CallManager::Shown() const {
  if (callNo < 0 || callNo >= static_cast<int>(allCalls.size())) return nullptr;
  return &allCalls[callNo];
}

void CallManager::StopRingtone() {
  if (AudioSource* ringtone = Object().Get<AudioSource>()) ringtone->Stop();
}

void CallManager::ScheduleCall(int number) {
  if (AudioSource* ringtone = Object().Get<AudioSource>()) ringtone->Play();
  // Drops a ring still waiting, so after two quick calls only the later number rings.
  StopRoutine(ring_);
  onItsWay_ = true;
  ring_ = StartRoutine(Ring(number));
}

Routine CallManager::Ring(int number) {
  co_await Seconds(callInterval);
  onItsWay_ = false;
  IsRinging = true;
  YourFunctionToCall(number);
}

void CallManager::YourFunctionToCall(int _callno) {
  if (_PhoneRing) _PhoneRing->PlayIntro();
  callNo = _callno;
  isCalling = true;
  ScrollToBottom();
  ShowReplyButton(false, false);
}

// Must run before OpenPhone, which makes the first bubble of the new chat. chatBox and _text are
// reset as well, since they refer to parts of the bubbles destroyed here.
void CallManager::ClearChat() {
  SetShown(arrow, false);
  ShowInstruction(false);
  if (Sr) Sr->vertical = true;
  for (const Ref<SceneObject>& bubble : chatBoxes) {
    if (bubble) Destroy(*bubble);
  }
  chatBoxes.clear();
  chatBox = {};
  _text = {};
}

void CallManager::AcceptCall() {
  // Between the ringtone and the ring there is nothing to answer, and the last call is not what
  // the player is waiting for.
  if (onItsWay_) return;
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_P_Opened");
  StopRingtone();
  if (isCalling) {
    // Saved on answering rather than at the end, so a call broken off halfway can still be
    // replayed.
    Prefs::SetInt(kLastCallKey, callNo);
    // With -1 here, lastCall cannot match a valid callNo, and TypeNpcText treats the call as live.
    lastCall = -1;
    nothingToReplay_ = false;
    ClearChat();
    OpenPhone();
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OnAcceptCall();
    if (const Call* call = Shown(); call && !call->dialogues.empty()) {
      StartRoutine(TypeNpcText(call->dialogues[currentIndex].Text));
    }
    return;
  }
  if (Nocall && Nocall->Shown()) return;
  if (!Prefs::HasKey(kLastCallKey)) {
    // No call has ever been answered: there is nothing to show but the notice, and the phone can
    // be swiped away again.
    ClearChat();
    nothingToReplay_ = true;
    SetShown(Phone, true);
    SetShown(ReplyBTN, false);
    SetShown(Nocall, true);
    return;
  }
  nothingToReplay_ = false;
  // Making lastCall equal to callNo is what marks a replay for TypeNpcText.
  callNo = lastCall = Prefs::GetInt(kLastCallKey, -1);
  ClearChat();
  OpenPhone();
  CallLater(&CallManager::NoCall, kNoCallSeconds);
  if (const Call* call = Shown(); call && !call->dialogues.empty()) {
    StartRoutine(TypeNpcText(call->dialogues[0].Text));
  }
}

void CallManager::NoCall() {
  // A new call may have started ringing since the replay set this timer, and then the notice must
  // stay away.
  if (!isCalling) SetShown(Nocall, true);
}

SceneObject* CallManager::MakeBubble(int index) {
  const Call* call = Shown();
  if (!call || index >= static_cast<int>(call->dialogues.size())) return nullptr;
  const Ref<SceneObject>& from = call->dialogues[index].isPlayer ? PlayerPrefeb : npcPrefeb;
  // npcPrefeb is needed even for the player's bubble, because its parent is where both kinds are
  // placed.
  if (!from || !npcPrefeb) return nullptr;
  SceneObject& bubble = Instantiate(*from, npcPrefeb->Parent());
  bubble.SetAsLastSibling();
  chatBoxes.push_back(bubble);
  return &bubble;
}

void CallManager::OpenPhone() {
  SetShown(Phone, true);
  SetShown(Nocall, false);
  if (_PhoneRing) _PhoneRing->Stop();
  currentIndex = 0;
  SceneObject* bubble = MakeBubble(0);
  if (!bubble) return;
  chatBox = *bubble;
  _text = bubble->GetInChildren<Label>(true);
  if (_text) _text->text.clear();
  bubble->Show();
  RemoveTypingIndicator(*bubble);
}

void CallManager::ShowReplyButton(bool interactable, bool looping) {
  if (!ReplyBTN) return;
  ReplyBTN->Show();
  if (Button* button = ReplyBTN->Get<Button>()) button->interactable = interactable;
  if (UiAnimation* animation = ReplyBTN->Get<UiAnimation>()) {
    if (looping) {
      animation->PlayLoop();
    } else {
      animation->PlayIntro();
    }
  }
}

void CallManager::ScrollToBottom() {
  if (Sr) Sr->SetVerticalNormalizedPosition(0.0f);
}

Routine CallManager::TypeNpcText(std::string fullText) {
  const Call* call = Shown();
  if (!call) co_return;
  const int index = currentIndex;
  const int count = static_cast<int>(call->dialogues.size());
  const bool replay = lastCall == callNo;
  // The caller speaks again next, so the reply button shows but cannot be pressed.
  if (index + 1 < count && !call->dialogues[index + 1].isPlayer) ShowReplyButton(false, false);

  if (chatBox) {
    chatBox->SetAsLastSibling();
    _text = chatBox->GetInChildren<Label>(true);
    chatBox->Show();
    RemoveTypingIndicator(*chatBox);
  }
  if (_text) {
    _text->text = fullText;
    if (UiAnimation* animation = _text->Object().Get<UiAnimation>()) animation->PlayIntro();
  }
  ScrollToBottom();

  // From here currentIndex names the next line to write, which is what PlayerReply reads.
  currentIndex = index + 1;
  if (currentIndex >= count) {
    // The arrow is also the sign SwipeDetector checks before it allows hanging up.
    SetShown(arrow, true);
    ShowInstruction(true);
    if (Sr) Sr->vertical = true;
    ScrollToBottom();
    SetShown(ReplyBTN, false);
    // From now on AcceptCall replays this call instead of answering it.
    isCalling = false;
    if (callNo == 0) {
      if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OnCallEnd();
    }
    co_return;
  }

  SceneObject* next = MakeBubble(currentIndex);
  chatBox = next ? Ref<SceneObject>(*next) : Ref<SceneObject>();
  if (next) {
    if (replay) {
      // Removed before the bubble is shown, so old messages do not sound again in a replay.
      if (AudioSource* sound = next->GetInChildren<AudioSource>(true)) Destroy(*sound);
    }
    _text = next->GetInChildren<Label>(true);
    if (_text) _text->text.clear();
    next->Show();
  }

  if (call->dialogues[currentIndex].isPlayer) {
    ScrollToBottom();
    ShowReplyButton(true, true);
    if (replay) {
      // A replay sends the player's lines itself, without waiting for a tap.
      PlayerReply();
      if (Sr && Sr->content) Sr->content->SetAnchoredPosition(Vec2(0.0f));
    }
    co_return;
  }
  if (!replay) co_await Seconds(Random::Range(kTypingMin, kTypingMax));
  ScrollToBottom();
  if (chatBox) RemoveTypingIndicator(*chatBox);
  // Looked up afresh, because callNo or currentIndex may have changed during the wait.
  if (const Call* still = Shown();
      still && currentIndex < static_cast<int>(still->dialogues.size())) {
    StartRoutine(TypeNpcText(still->dialogues[currentIndex].Text));
  }
}

void CallManager::PlayerReply() {
  const Call* call = Shown();
  // After the last line currentIndex equals the number of lines, so further presses do nothing.
  if (!call || currentIndex >= static_cast<int>(call->dialogues.size())) return;
  if (!call->dialogues[currentIndex].isPlayer) return;  // the caller is still writing
  StartRoutine(TypeNpcText(call->dialogues[currentIndex].Text));
}

void CallManager::EndCall() {
  lastCall = -1;
  nothingToReplay_ = false;
  // Otherwise the notice timer of a replay could fire after the phone has closed.
  CancelCall(&CallManager::NoCall);
  ClearChat();
  if (_PhoneRing) _PhoneRing->Stop();
  SetShown(Nocall, false);
  SetShown(Phone, false);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->onPhoneHide();
}

void CallManager::Describe(Type<CallManager>& type) {
  using T = CallManager;
  type.Field("callInterval", &T::callInterval)
      .Field("allCalls", &T::allCalls)
      .Field("npcPrefeb", &T::npcPrefeb)
      .Field("PlayerPrefeb", &T::PlayerPrefeb)
      .Field("IsRinging", &T::IsRinging)
      .Field("lastCall", &T::lastCall)
      .Field("currentIndex", &T::currentIndex)
      .Field("callNo", &T::callNo)
      .Field("isCalling", &T::isCalling)
      .Field("_PhoneRing", &T::_PhoneRing)
      .Field("Phone", &T::Phone)
      .Field("Nocall", &T::Nocall)
      .Field("chatBoxes", &T::chatBoxes)
      .Field("_text", &T::_text)
      .Field("ReplyBTN", &T::ReplyBTN)
      .Field("Sr", &T::Sr)
      .Field("arrow", &T::arrow)
      .Field("chatBox", &T::chatBox);
  type.Method("ScheduleCall", &T::ScheduleCall)
      .Method("AcceptCall", &T::AcceptCall)
      .Method("PlayerReply", &T::PlayerReply)
      .Method("EndCall", &T::EndCall)
      .Method("NoCall", &T::NoCall);
}

// True for a long enough move that is more vertical than horizontal and towards smaller y. With
// minDistance 100, a delta of (-50, -300) passes; (-300, -300) fails because the two sides are
// equal.
bool SwipeDetector::IsHangUpSwipe(Vec2 down, Vec2 up, float minDistance) {
  const Vec2 delta = up - down;
  if (glm::length(delta) < minDistance) return false;
  if (delta.y >= 0.0f) return false;
  return std::abs(delta.y) > std::abs(delta.x);
}

void SwipeDetector::OnPointerDown(PointerEvent& event) {
  fingerDownPosition = event.position;
  fingerUpPosition = event.position;
}

void SwipeDetector::OnPointerUp(PointerEvent& event) {
  fingerUpPosition = event.position;
  if (!IsHangUpSwipe(fingerDownPosition, fingerUpPosition, minDistanceForSwipe)) return;
  CallManager* calls = CallManager::Instance();
  if (!calls) return;
  const bool ended = calls->arrow && calls->arrow->Shown();
  // A call still being written cannot be swiped away; only a finished one or the empty notice can.
  if (!ended && !calls->ShowsNothingToReplay()) return;
  calls->EndCall();
  AdsRespnseHandle* ads = AdsRespnseHandle::Instance();
  if (!ads) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  // The step is read after EndCall, which has already told the tutorial that the phone is hidden,
  // so a change of step made there counts.
  if (tutorial && tutorial->Running() && tutorial->step == TutorialManager::kFirstWalkStage) {
    ads->ShowInterstialNow();
  } else {
    ads->CheckIsAdvertismentAvaliable();
  }
}

void SwipeDetector::Describe(Type<SwipeDetector>& type) {
  type.Field("fingerDownPosition", &SwipeDetector::fingerDownPosition)
      .Field("fingerUpPosition", &SwipeDetector::fingerUpPosition)
      .Field("detectSwipeOnlyAfterRelease", &SwipeDetector::detectSwipeOnlyAfterRelease)
      .Field("minDistanceForSwipe", &SwipeDetector::minDistanceForSwipe);
}

}  // namespace kw
