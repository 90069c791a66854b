// The popup service's waiting, duplicates and time stop, and the two loading curtains' timing.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/LoadingScreen.h"
#include "game/core/UIManager.h"

namespace kw::test {
namespace {

class PopupTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    SceneObject& root = S().Create("Popups");
    popups = &root.Add<ItemFoundDetail>();
    popup = &S().Create("General", &root);
    popup->Hide();
    popups->GeneralPopUp.PopUp = *popup;
    popups->GeneralPopUp.HeadDetail = &S().Create("Detail", popup).Add<Label>();
    popups->GeneralPopUp.HeadName = &S().Create("Title", &S().Create("Head", popup)).Add<Label>();
    popups->GeneralPopUp.OkayBtn = &S().Create("Main", popup).Add<Button>();
    blocker = &S().Create("Blocker");
    blocker->Hide();
    // A popup asked for while a panel in this list is shown has to wait. The blocker starts
    // hidden, so only the test that shows it is held up.
    popups->objects = {*blocker};
    // Lets the new components start before a test asks for a popup.
    Run(0.1f);
  }

  // Only the detail text and the stop flag vary, so two calls with the same detail are exact
  // duplicates.
  void Show(const std::string& detail, bool stopTimer = false) {
    popups->ShowFoundItemPopUP(
        "No access", detail, "Home", {}, false, [this] { ++homes; }, {}, "Later", stopTimer);
  }

  ItemFoundDetail* popups = nullptr;
  SceneObject* popup = nullptr;
  SceneObject* blocker = nullptr;
  int homes = 0;
};

TEST_F(PopupTest, ShowsOnceForTheSameTextAndStopsTimeAfterAMoment) {
  Show("Go home first");
  Show("Go home first");
  EXPECT_TRUE(popup->Shown());
  EXPECT_EQ(popups->GeneralPopUp.HeadName->text, "No access");
  // The repeated request must not add a second listener, or one press would count homes twice.
  EXPECT_EQ(popups->GeneralPopUp.OkayBtn->onClick.ListenerCount(), 1);
  // Time still runs after 1.0 seconds and stands still after 1.6, so the stop falls between the
  // two.
  Run(1.0f);
  EXPECT_EQ(Time::scale, 1.0f);
  Run(0.6f);
  EXPECT_EQ(Time::scale, 0.0f);
  popups->GeneralPopUp.OkayBtn->onClick.Invoke();
  EXPECT_EQ(homes, 1);
}

TEST_F(PopupTest, AButtonThatLetsTimeRunCancelsThePendingStop) {
  Show("Go home first");
  Run(0.5f);
  // Comes before the stop is due. Setting the scale to 1 is not enough: the waiting stop has to be
  // dropped too, or it would freeze the game later with no popup button pressed.
  game->Return();
  Run(2.0f);
  EXPECT_EQ(Time::scale, 1.0f);
}

TEST_F(PopupTest, WaitsWhileABlockingPanelIsOpen) {
  blocker->Show();
  Show("Later please");
  Run(1.5f);
  EXPECT_FALSE(popup->Shown());
  blocker->Hide();
  // The popup must turn up by itself within about a second of the panel closing, with the text
  // from the earlier request.
  Run(1.05f);
  EXPECT_TRUE(popup->Shown());
  EXPECT_EQ(popups->GeneralPopUp.HeadDetail->text, "Later please");
}

TEST_F(PopupTest, WithTheStopFlagTimeStopsOnceNoCurtainIsUp) {
  SceneObject& overlay = S().Create("Loading");
  hub->Add<UIManager>().LoadingBar = overlay;
  // With the flag set, the curtain decides and not the delay: time runs while the overlay is up
  // and stops within two frames of its hiding.
  Show("Fix the pole", true);
  Run(0.2f);
  EXPECT_EQ(Time::scale, 1.0f);
  overlay.Hide();
  Frames(2);
  EXPECT_EQ(Time::scale, 0.0f);
}

// A cloud curtain with its parts, as the loading overlay carries them.
class CurtainTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    overlay = &S().Create("Loading");
    overlay->Add<RectTransform>();
    // Inactive before the curtain component is added, so it first wakes with its parts wired up.
    overlay->SetActive(false);
    for (const char* part : {"LeftCloud", "RightCloud", "LeftClosed", "RightClosed", "Bar"}) {
      S().Create(part, overlay).Add<RectTransform>();
    }
    curtain = &overlay->Add<LoadingScreen>();
    curtain->LeftCloud = *overlay->Child("LeftCloud");
    curtain->RightCloud = *overlay->Child("RightCloud");
    curtain->endposleft = *overlay->Child("LeftClosed");
    curtain->endposRight = *overlay->Child("RightClosed");
    curtain->LoadingBar = *overlay->Child("Bar");
    curtain->FillBar = &S().Create("Fill", overlay).Add<UiImage>();
    curtain->_text = &S().Create("Text", overlay).Add<Label>();
    // The left cloud travels from -1000, open, to -60, closed. The tests follow this cloud only,
    // so the right one keeps its default place.
    overlay->Child("LeftCloud")->Get<RectTransform>()->SetAnchoredPosition({-1000, 0});
    overlay->Child("LeftClosed")->Get<RectTransform>()->SetAnchoredPosition({-60, 0});
  }

  float LeftX() { return overlay->Child("LeftCloud")->Get<RectTransform>()->AnchoredPosition().x; }

  SceneObject* overlay = nullptr;
  LoadingScreen* curtain = nullptr;
};

TEST_F(CurtainTest, TheWalkCurtainRunsOnceAndEndsWhenTheBarIsFull) {
  curtain->ShowLoadingToWalk();
  Run(1.0f);
  // A restart here would push every later moment back by a second, and the curtain would still be
  // up at the last check.
  curtain->ShowLoadingToWalk();  // the tutorial's return asks again while it runs
  EXPECT_NEAR(LeftX(), -60.0f, 1.0f);
  Run(2.0f);
  EXPECT_NEAR(LeftX(), -1000.0f, 1.0f);  // parted again
  // This look is at 7.6 seconds and the next at 7.85, which pins the end of the run to a quarter
  // of a second.
  Run(4.6f);
  EXPECT_TRUE(overlay->Shown());
  EXPECT_TRUE(curtain->isloading);
  Run(0.25f);
  EXPECT_FALSE(overlay->Shown());
  EXPECT_FALSE(curtain->isloading);
  EXPECT_EQ(curtain->_text->text, "Loading... 100%");
}

TEST_F(CurtainTest, WithNoFillTimeItEndsAsSoonAsTheCloudsHaveMet) {
  curtain->LoadingEndTime = 0.0f;
  curtain->ShowLoadingToWalk();
  Run(0.8f);
  EXPECT_FALSE(curtain->isloading);
  // A fill time of zero must give a full bar, not an empty one or a division by zero.
  EXPECT_EQ(curtain->FillBar->fillAmount, 1.0f);
}

TEST_F(CurtainTest, ASmallDeviceAskedToReloadKeepsTheSceneAndClearsTheOverlay) {
  curtain->loadScene = true;
  overlay->Show();
  // The device figure is passed in, so this branch can be tested on any machine. The overlay was
  // shown first, so hiding it is a real change.
  curtain->FinishOn(2048);
  EXPECT_FALSE(overlay->Shown());
  EXPECT_FALSE(curtain->isloading);
}

}  // namespace
}  // namespace kw::test
