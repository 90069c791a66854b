// The tutorial's phone calls: the ringing icon, the chat of a scripted call written line by line,
// the player's replies, the replay of the last call, and the swipe that hangs up.
#pragma once

#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "game/core/Singleton.h"

namespace kw {

class Label;
class ScrollRect;
class UiAnimation;

// One line of a call.
struct Conversation {
  std::string Text;
  bool isPlayer = false;  // the player's line, written when the player taps reply

  static void Describe(Type<Conversation>& type) {
    type.Field("Text", &Conversation::Text).Field("isPlayer", &Conversation::isPlayer);
  }
};

// A call's lines in speaking order.
struct Call {
  std::vector<Conversation> dialogues;

  static void Describe(Type<Call>& type) { type.Field("dialogues", &Call::dialogues); }
};

class CallManager : public Singleton<CallManager> {
 public:
  float callInterval = 5.0f;  // seconds between the ringtone and the ring
  std::vector<Call> allCalls;
  Ref<SceneObject> npcPrefeb;     // the caller's bubble; new bubbles go beside it
  Ref<SceneObject> PlayerPrefeb;  // the player's bubble
  bool IsRinging = false;
  int lastCall = 0;  // the call being replayed, or -1 during a live call
  int currentIndex = 0;
  int callNo = 0;
  bool isCalling = false;  // a call has rung and not yet ended
  Ref<UiAnimation> _PhoneRing;
  Ref<SceneObject> Phone;
  Ref<SceneObject> Nocall;
  std::vector<Ref<SceneObject>> chatBoxes;
  Ref<Label> _text;
  Ref<SceneObject> ReplyBTN;
  Ref<ScrollRect> Sr;
  Ref<SceneObject> arrow;
  Ref<SceneObject> chatBox;

  static void Describe(Type<CallManager>& type);

  void ScheduleCall(int callNo);
  void AcceptCall();
  void PlayerReply();
  void EndCall();

  // The ringtone has sounded and the ring is still to come: the phone cannot be answered yet.
  bool CallOnItsWay() const { return onItsWay_; }
  // The phone shows a replay with no call stored, which can only be closed.
  bool ShowsNothingToReplay() const { return nothingToReplay_; }

 private:
  static constexpr float kNoCallSeconds = 1.0f;
  static constexpr float kTypingMin = 1.5f;
  static constexpr float kTypingMax = 2.0f;

  Routine Ring(int number);
  void YourFunctionToCall(int _callno);
  void NoCall();
  Routine TypeNpcText(std::string fullText);

  const Call* Shown() const;
  void ClearChat();
  void OpenPhone();
  // A new bubble for line `index` of the shown call, last under the templates' parent.
  SceneObject* MakeBubble(int index);
  void ShowReplyButton(bool interactable, bool looping);
  void ScrollToBottom();
  void StopRingtone();

  bool onItsWay_ = false;
  bool nothingToReplay_ = false;
  RoutineHandle ring_;
};

// The phone screen's hang-up: a swipe down, once the call has ended.
class SwipeDetector : public Component {
 public:
  Vec2 fingerDownPosition{0.0f};
  Vec2 fingerUpPosition{0.0f};
  bool detectSwipeOnlyAfterRelease = true;
  float minDistanceForSwipe = 20.0f;  // pixels

  static void Describe(Type<SwipeDetector>& type);

  // Whether a swipe from `down` to `up` hangs up: long enough, downward, more vertical than not.
  static bool IsHangUpSwipe(Vec2 down, Vec2 up, float minDistance);

 protected:
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
};

}  // namespace kw
