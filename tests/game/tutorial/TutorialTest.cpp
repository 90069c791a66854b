// The tutorial's stage machine, its phone calls and its highlighters, on a hub built in code.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/ReferenceManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/CallManager.h"
#include "game/tutorial/SetChild.h"
#include "game/tutorial/TutorialPin.h"
#include "game/walk/PickUp.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw::test {
namespace {

class TutorialTest : public CoreTest {
 protected:
  // A phone as the scene has it: the icon, the screen with its notice, reply button and swipe
  // hint, and the two bubble templates beside which the chat grows.
  void MakePhone() {
    // Needs MakeHub first, for both hub and tutorial. The root stays inactive until the last line
    // so that CallManager doesn't start before its references are set.
    SceneObject& root = S().Create("Phone", hub);
    root.SetActive(false);
    calls = &root.Add<CallManager>();
    // The flag marks the player's lines. Call 0 has a reply in the middle, so it covers waiting
    // for the player and for the caller; call 1 is a single caller's line, which tells the two
    // calls apart.
    calls->allCalls = {Script({{"Hello!", false}, {"Hi!", true}, {"Come and see.", false}}),
                       Script({{"Again!", false}})};
    SceneObject& screen = S().Create("Screen", &root);
    calls->Phone = screen;
    calls->Nocall = S().Create("Nocall", &screen);
    calls->arrow = S().Create("Arrow", &screen);
    calls->ReplyBTN = S().Create("Reply", &screen);
    calls->ReplyBTN->Add<Button>();
    SceneObject& chat = S().Create("Chat", &screen);
    calls->npcPrefeb = Bubble("Caller", chat);
    calls->PlayerPrefeb = Bubble("Player", chat);
    // Each part is hidden on its own, not just through the screen above it, so showing the phone
    // doesn't bring up the notice, the arrow, the button or the templates with it.
    for (const auto& hidden : {calls->Nocall, calls->arrow, calls->ReplyBTN, calls->npcPrefeb,
                               calls->PlayerPrefeb, calls->Phone}) {
      hidden->Hide();
    }
    icon = &S().Create("Icon", hub).Add<Button>();
    tutorial->phoneIcon = *icon;
    tutorial->LargePhone = S().Create("LargePhone", hub);
    tutorial->LargePhone->Hide();
    root.Show();
  }

  static Call Script(std::vector<std::pair<const char*, bool>> lines) {
    Call call;
    for (const auto& [text, player] : lines) call.dialogues.push_back({text, player});
    return call;
  }

  // The text sits in a child, which is where Chat() looks for it with GetInChildren.
  SceneObject& Bubble(const char* name, SceneObject& parent) {
    SceneObject& bubble = S().Create(name, &parent);
    S().Create("Text", &bubble).Add<Label>();
    return bubble;
  }

  // The bubbles a player can read now.
  std::vector<std::string> Chat() const {
    // An empty string in the result is a bubble that is already open for the next line but not yet
    // filled, so {"Hello!", ""} means that the second line is still awaited.
    std::vector<std::string> texts;
    for (const auto& bubble : calls->chatBoxes) {
      if (bubble && bubble->Shown()) texts.push_back(bubble->GetInChildren<Label>()->text);
    }
    return texts;
  }

  void Swipe(Vec2 from, Vec2 to) {
    // Reuses the detector if the phone has one, so that repeated swipes go to the same component.
    // Only the press and the release are sent: the gesture is judged by its two end points.
    SwipeDetector& swipe = calls->Phone->Get<SwipeDetector>() ? *calls->Phone->Get<SwipeDetector>()
                                                              : calls->Phone->Add<SwipeDetector>();
    PointerEvent down{.position = from};
    PointerEvent up{.position = to};
    Hooks::PointerDown(swipe, down);
    Hooks::PointerUp(swipe, up);
  }

  CallManager* calls = nullptr;
  Button* icon = nullptr;
};

TEST_F(TutorialTest, ATapWhileTheCallIsOnItsWayChangesNothing) {
  MakeHub(0);
  MakePhone();
  Prefs::SetInt("lastCall", 1);  // a call answered before: no replay of it either
  Run(0.1f);
  tutorial->OnPettingDone();
  Run(2.0f);
  // Two seconds after the petting the call is scheduled but not ringing. Neither entry point may
  // open the phone, start a chat or lock the icon, or the player could no longer answer when it
  // rings.
  calls->AcceptCall();
  tutorial->OnAcceptCall();  // a scene binding of the icon cannot lock it meanwhile
  EXPECT_FALSE(calls->Phone->Shown());
  EXPECT_TRUE(calls->chatBoxes.empty());
  EXPECT_TRUE(icon->interactable);

  // Together with the 2 seconds above this makes 5.1 since the petting, the same wait that the
  // next test gives ScheduleCall.
  Run(3.1f);  // the ring
  ASSERT_TRUE(calls->isCalling);
  calls->AcceptCall();
  EXPECT_FALSE(icon->interactable);
  // Accepting replaces the stored 1 with 0, the call now answered; a later replay reads this key.
  EXPECT_EQ(Prefs::GetInt("lastCall", -1), 0);
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", ""}));
}

TEST_F(TutorialTest, ALiveCallWaitsForRepliesAndItsEndIsSwipedAway) {
  MakeHub(0);
  MakePhone();
  Run(0.1f);
  calls->ScheduleCall(0);
  Run(5.1f);
  calls->AcceptCall();
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", ""}));
  // The reply button is live only while the open bubble is the player's. After the reply the
  // caller's bubble is open and the button is locked again.
  EXPECT_TRUE(calls->ReplyBTN->Get<Button>()->interactable);
  // One reply does two things: it fills the waiting bubble with "Hi!" and opens an empty one for
  // the caller's next line.
  calls->PlayerReply();
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", "Hi!", ""}));
  EXPECT_FALSE(calls->ReplyBTN->Get<Button>()->interactable);
  calls->PlayerReply();  // the caller is still writing: nothing
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", "Hi!", ""}));
  // Time enough for the caller's line to fill in by itself. It is the last one, so no further
  // bubble opens and the hang-up arrow appears.
  Run(2.1f);
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", "Hi!", "Come and see."}));
  EXPECT_TRUE(calls->arrow->Shown());
  EXPECT_TRUE(tutorial->LargePhone->Shown());  // call 0's big hang-up hint

  // Screen y falls on the way down, so 500 to 481 is 19 px downward, and 500 to 480 reaches the
  // threshold of 20, which itself counts.
  Swipe({500, 500}, {500, 481});  // 19 px: not yet
  EXPECT_TRUE(calls->Phone->Shown());
  Swipe({500, 500}, {500, 480});
  EXPECT_FALSE(calls->Phone->Shown());
  EXPECT_FALSE(tutorial->LargePhone->Shown());
  EXPECT_FLOAT_EQ(game->radius, 4.5f);
}

TEST_F(TutorialTest, HangUpSwipesMustBeLongDownwardAndMostlyVertical) {
  struct Case {
    Vec2 up;
    bool hangsUp;
  } cases[] = {{{0, -20}, true},
               {{0, -19}, false},
               {{30, -30}, false},
               {{0, 40}, false},
               {{-10, -40}, true}};
  // The press is at the origin, so up is the movement itself. (30, -30) is long enough but exactly
  // diagonal, and that isn't mostly vertical; (-10, -40) drifts sideways and still counts; (0, 40)
  // goes up.
  for (const Case& c : cases) {
    EXPECT_EQ(SwipeDetector::IsHangUpSwipe({0, 0}, c.up, 20.0f), c.hangsUp)
        << c.up.x << "," << c.up.y;
  }
}

TEST_F(TutorialTest, AReplayUnrollsAtOnceThenShowsTheNotice) {
  MakeHub(4);
  MakePhone();
  Prefs::SetInt("lastCall", 0);
  Run(0.1f);
  calls->AcceptCall();
  // No time passes between accepting and this check: a replay fills in the player's lines too and
  // waits for no reply.
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Hello!", "Hi!", "Come and see."}));
  EXPECT_TRUE(calls->arrow->Shown());
  // The notice comes with a delay, so it must be absent here and present 1.1 seconds later.
  EXPECT_FALSE(calls->Nocall->Shown());
  Run(1.1f);
  EXPECT_TRUE(calls->Nocall->Shown());
}

TEST_F(TutorialTest, AReplayWithNoCallStoredShowsOnlyTheNoticeAndCloses) {
  MakeHub(4);
  MakePhone();
  // The key is removed, not set to 0, because 0 is a valid call number and would replay the first
  // call.
  Prefs::DeleteKey("lastCall");
  Run(0.1f);
  calls->AcceptCall();
  EXPECT_TRUE(calls->Phone->Shown());
  EXPECT_TRUE(calls->Nocall->Shown());
  EXPECT_TRUE(Chat().empty());
  EXPECT_FALSE(calls->ReplyBTN->Shown());
  Swipe({500, 600}, {500, 400});
  EXPECT_FALSE(calls->Phone->Shown());
}

TEST_F(TutorialTest, OkayWithNoQuestListedEndsTheGuideAndUnlocksTheHome) {
  MakeHub(4);
  Button& home = S().Create("Bath", hub).Add<Button>();
  tutorial->FirstStepItemToDisable = {home};
  Run(0.1f);
  tutorial->TutorialCompleted();
  // These three are asserted first because the final checks would prove nothing if the guide had
  // never started, the button had never been locked or a quest were listed.
  ASSERT_TRUE(tutorial->QuestGuide);
  ASSERT_FALSE(home.interactable);
  ASSERT_TRUE(quests->selectedQuests.empty());
  tutorial->OnPressOkay();
  // With no quest there is no row to claim, so Okay itself has to end the guide; otherwise the
  // home would stay locked.
  EXPECT_FALSE(tutorial->QuestGuide);
  EXPECT_TRUE(home.interactable);
}

TEST_F(TutorialTest, OkayMarksTheFirstQuestCompletedAndPutsItOnTop) {
  MakeHub(4);
  Run(0.1f);
  // Added before the guide starts, so that Okay finds a quest at the front of the list.
  AddNeedQuest("Feed Quest", "Rex");
  tutorial->TutorialCompleted();
  tutorial->OnPressOkay();
  EXPECT_TRUE(quests->selectedQuests.front()->isCompleted);
  // Unlike with an empty list, the guide goes on here, since the quest still has to be claimed.
  EXPECT_TRUE(tutorial->QuestGuide);
  // Only the top row answers while the guide runs: the quest to claim stands there, above the
  // hidden row template.
  ASSERT_TRUE(quests->selectedQuests.front()->questUi);
  EXPECT_EQ(quests->selectedQuests.front()->questUi->SiblingIndex(), 0);
}

TEST_F(TutorialTest, EachSavedStageResumesAtItsStart) {
  // Stage 2 rings again and plays call 1; stage 3 goes to the fashion highlight.
  MakeHub(2);
  MakePhone();
  Run(5.5f);
  EXPECT_TRUE(calls->isCalling);
  // The call number is what tells a resumed stage 2 from a fresh start, which would ring with call
  // 0.
  EXPECT_EQ(calls->callNo, 1);
  EXPECT_TRUE(icon->interactable);
}

TEST_F(TutorialTest, AFirstStartDeletesTheSaves) {
  // Written before the hub is built, since it is the start at stage 0 that has to find and delete
  // it.
  FileHandler::SaveToJSON(SaveData{}, "QuestData");
  MakeHub(0);
  EXPECT_FALSE(FileHandler::ReadFromJSON<SaveData>("QuestData"));
  EXPECT_FALSE(tutorial->isTutorialEnd);
}

TEST_F(TutorialTest, MoveUpPanelOnlyArmsOnItsFirstCallAfterCompletion) {
  MakeHub(1);
  Run(0.1f);
  tutorial->MoveUpPanel();
  EXPECT_FALSE(tutorial->onetimeSkip);  // running: nothing
  // Completes the tutorial without playing it through. The next MoveUpPanel then only sets the
  // flag, while the one made before it left no trace.
  tutorial->applyfeshion();
  tutorial->MoveUpPanel();
  EXPECT_TRUE(tutorial->onetimeSkip);
}

TEST_F(TutorialTest, RescuesAdvanceTheStageAndStayOnTheTrailForTheHat) {
  MakeHub(0);
  Run(0.1f);
  tutorial->DogRescued();
  EXPECT_EQ(Prefs::GetInt("Tutorial_Step", 0), 1);
  // Set by hand to skip the call between the rescues. The second rescue moves 2 on to 3 and must
  // not end the tutorial, as the hat is still to be fetched.
  tutorial->step = 2;
  tutorial->DogRescued();
  EXPECT_EQ(Prefs::GetInt("Tutorial_Step", 0), 3);
  EXPECT_FALSE(tutorial->isTutorialEnd);
}

// The second rescue lets the walked dog off the walker; it gets back on for the way to the hat,
// with its own body on again so the dig spot feels it.
TEST_F(TutorialTest, AfterTheSecondRescueTheWalkerTakesTheDogOnToTheHat) {
  MakeHub(2);
  SceneObject& root = S().Create("WalkRoot");
  // The walk objects refer to one another, so the root is shown only when all of them, and the
  // dog, are ready.
  root.SetActive(false);
  walkManager& walk = root.Add<walkManager>();
  walk.Dog = S().Create("Walker", &root);
  walk.Dog->Add<NavAgent>();
  SceneObject& leashObject = S().Create("Walk", &root);
  // Switched off on its own as well, so showing the root doesn't by itself start the leash.
  leashObject.SetActive(false);
  walkBehaviour& leash = leashObject.Add<walkBehaviour>();
  walk.Walk = leashObject;
  leash.DogParent = walk.Dog;
  SceneObject& items = S().Create("Items", &root);
  WalkItemManager& spots = items.Add<WalkItemManager>();
  // Makes a pick-up at distance z along the trail and lists it with the item manager. The hat, of
  // type Shirt, lies at 12, beyond the bone at 5.
  auto spot = [&](const char* name, PickUpType type, float z) -> SceneObject& {
    SceneObject& o = S().Create(name, &items);
    o.transform.SetPosition(Vec3(0.0f, 0.0f, z));
    o.Add<PickUp>()._pickUpType = type;
    spots.pickUp.push_back(o);
    return o;
  };
  spot("Bone", PickUpType::Bone, 5.0f);
  spot("Hat", PickUpType::Shirt, 12.0f);
  SceneObject& dogObject = S().Create("Corgi");
  dogObject.SetActive(false);
  dogObject.transform.SetPosition(Vec3(1.0f, 0.0f, 2.0f));
  // Starts disabled, so that the check after the rescue can only pass if the rescue switched it
  // on.
  dogObject.Add<BoxCollider>().SetEnabled(false);
  DogBehaviour& dog = dogObject.Add<DogBehaviour>();
  dog.navMeshAgent = dogObject.Add<NavAgent>();
  dogObject.Show();
  root.Show();
  game->SelectedDog = dog;
  Run(0.1f);

  tutorial->DogRescued();
  EXPECT_EQ(tutorial->step, 3);
  EXPECT_EQ(dogObject.Parent(), walk.Dog.Get());
  EXPECT_TRUE(dogObject.Get<BoxCollider>()->Enabled());
  // Exactly one of the two agents may steer: the walker's runs and the dog's own is off, since the
  // dog is carried along as the walker's child.
  EXPECT_TRUE(walk.Dog->Get<NavAgent>()->Enabled());
  EXPECT_FALSE(dog.navMeshAgent->Enabled());
}

TEST_F(TutorialTest, APinStandsOnTheFirstTargetInSightAndGivesWayToPanels) {
  MakeHub(1);
  auto rect = [&](const char* name) -> RectTransform& {
    SceneObject& o = S().Create(name);
    return o.Add<RectTransform>();
  };
  RectTransform& walk = rect("Walk");
  RectTransform& back = rect("Back");
  SceneObject& popup = S().Create("Popup");
  popup.Hide();
  SceneObject& spot = S().Create("Spot");
  TutorialPin& pin = spot.Add<TutorialPin>();
  // The order is the preference: the pin stands on walk while that is shown and falls back to back
  // only when it isn't. Any shown blocker overrides both.
  pin.targets = {walk, back};
  pin.blockers = {popup};
  TutorialPin& word = S().Create("Word", &spot).Add<TutorialPin>();
  word.targets = {walk};
  word.follow = false;
  // Reverses the rule for this pin: it is visible only while its target is hidden, so its alpha is
  // 0 when the other pin stands on walk and 1 once walk has gone. With follow off it isn't meant
  // to move to the target.
  word.whileHidden = true;
  Run(0.05f);
  EXPECT_EQ(pin.Current(), &walk);
  EXPECT_FLOAT_EQ(word.Object().Get<CanvasGroup>()->alpha, 0.0f);
  walk.Object().Hide();
  Run(0.05f);
  EXPECT_EQ(pin.Current(), &back);  // the way back to it
  EXPECT_FLOAT_EQ(word.Object().Get<CanvasGroup>()->alpha, 1.0f);
  popup.Show();
  Run(0.05f);
  EXPECT_EQ(pin.Current(), nullptr);
  EXPECT_FLOAT_EQ(spot.Get<CanvasGroup>()->alpha, 0.0f);
  // An invisible pin must also let taps through, or it would catch those meant for the popup.
  EXPECT_FALSE(spot.Get<CanvasGroup>()->blocksRaycasts);
}

class HighlighterTest : public TutorialTest {
 protected:
  // Returned inactive, with the flag already set, because the highlighter makes its decisions when
  // it is shown. Each test picks that moment by calling Show.
  SetChild& MakeHighlighter(const char* name, bool independent) {
    SceneObject& object = S().Create(name, hub);
    object.SetActive(false);
    object.Add<UiImage>();
    SetChild& highlighter = object.Add<SetChild>();
    highlighter.indepandent = independent;
    return highlighter;
  }

  // Registers the hidden hand as the shared TapAnimation. It has to be called before a highlighter
  // is shown.
  void MakeHand() {
    SceneObject& refs = S().Create("Refs", hub);
    hand = &S().Create("Hand", hub);
    hand->Hide();
    refs.Add<ReferenceManager>().TapAnimation = *hand;
  }

  SceneObject* hand = nullptr;
};

TEST_F(HighlighterTest, TheFramePopsInThenTheHandShows) {
  MakeHub(0);
  MakeHand();
  SetChild& ring = MakeHighlighter("Ring", false);
  Run(0.1f);
  ring.Object().Show();
  // Right after Show the frame is still invisible and at double size; from there it shrinks to its
  // normal size.
  EXPECT_FALSE(ring.Object().Get<UiImage>()->Enabled());
  EXPECT_FLOAT_EQ(ring.Object().transform.localScale.x, 2.0f);
  Run(0.45f);
  // At 0.45 seconds the hand must not be out yet; at 0.75 the frame has settled at scale 1 and the
  // hand has joined it.
  EXPECT_FALSE(hand->Shown());
  Run(0.3f);
  EXPECT_TRUE(ring.Object().Get<UiImage>()->Enabled());
  EXPECT_FLOAT_EQ(ring.Object().transform.localScale.x, 1.0f);
  EXPECT_TRUE(hand->Shown());
  // The hand becomes a sibling of the frame, not its child, so hiding the frame doesn't hide it.
  // That is why its scale has to be brought to 0 separately.
  EXPECT_EQ(hand->Parent(), ring.Object().Parent());
  ring.Object().Hide();
  EXPECT_FLOAT_EQ(hand->transform.localScale.x, 0.0f);
}

TEST_F(HighlighterTest, AfterTheTutorialAPlainHighlighterHidesItself) {
  MakeHub(4);
  MakeHand();
  SetChild& ring = MakeHighlighter("Ring", false);
  Run(0.1f);
  ring.Object().Show();
  // No frame is run after Show: the highlighter switches itself off within the activation, so it
  // never gets drawn.
  EXPECT_FALSE(ring.Object().ActiveSelf());
}

TEST_F(HighlighterTest, OnlyTheFirstIndependentGuideShowsBeforeTheFirstClaim) {
  MakeHub(4);
  MakeHand();
  Prefs::SetInt("oneTimeQuest", 0);
  // The current guide is static and may still be set from an earlier test, in which case even the
  // first guide here would be turned away.
  SetChild::current = {};
  SetChild& first = MakeHighlighter("First", true);
  SetChild& second = MakeHighlighter("Second", true);
  Run(0.1f);
  first.Object().Show();
  second.Object().Show();
  EXPECT_TRUE(first.Object().ActiveSelf());
  EXPECT_FALSE(second.Object().ActiveSelf());
  Prefs::SetInt("oneTimeQuest", 1);
  // Frees the place of the current guide. If the second one still hides, the reason is the claim
  // and not a rival guide on show.
  S().Destroy(first.Object());
  second.Object().Show();  // after the claim a guide is a plain highlighter
  EXPECT_FALSE(second.Object().ActiveSelf());
}

}  // namespace
}  // namespace kw::test
