// The trail keeper: one talk however many walkers come near, typed at its pace, and a talk with
// no lines ends at once and lets the walk go on.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/walk/TrailKeeper.h"

namespace kw::test {
namespace {

class KeeperTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    SceneObject& object = S().Create("Keeper");
    object.SetActive(false);
    object.Add<NavAgent>().SetEnabled(false);
    talk = &object.Add<TalkManager>();
    keeper = &object.Add<UncleJoeAI>();
    keeper->_TALK = *talk;
    talk->_Chat = S().Create("Line").Add<Label>();
    talk->TalkPopUp = S().Create("Talk");
    talk->TalkPopUp->Hide();
    object.Show();
  }

  // A walker tagged as the walked dog, `distance` metres away.
  SceneObject& Walker(float distance) {
    SceneObject& walker = S().Create("Walker");
    walker.tag = "Player";
    walker.transform.localPosition = Vec3(distance, 0.0f, 0.0f);
    walker.Add<SphereCollider>().isTrigger = true;
    return walker;
  }

  TalkManager* talk = nullptr;
  UncleJoeAI* keeper = nullptr;
};

TEST_F(KeeperTest, TwoWalkersStartOneTalkTypedAtItsPace) {
  talk->dailogues = {{std::string(40, 'a'), false}, {"Bye!", true}};
  Walker(1.0f);
  Walker(2.0f);
  Frames(2);
  EXPECT_TRUE(game->intrect);
  Run(1.6f);
  ASSERT_TRUE(talk->isStarted);
  EXPECT_EQ(talk->currentdialogue, 1);
  Run(0.2f);
  talk->TapToChat();  // mid-line: nothing
  EXPECT_EQ(talk->currentdialogue, 1);
  Run(0.25f);
  EXPECT_EQ(talk->_Chat->text, std::string(40, 'a'));
  talk->TapToChat();
  EXPECT_EQ(talk->currentdialogue, 2);
}

TEST_F(KeeperTest, ATalkWithNoLinesEndsAtOnceAndNeverStartsAgain) {
  Walker(1.0f);
  Frames(2);
  Run(1.6f);
  EXPECT_FALSE(talk->isStarted);
  EXPECT_FALSE(game->intrect);
  EXPECT_TRUE(keeper->onetime);
  Run(1.0f);
  EXPECT_FALSE(game->intrect);
  EXPECT_FALSE(talk->TalkPopUp->ActiveSelf());
}

}  // namespace
}  // namespace kw::test
