// Agents, surfaces, obstacles and gates in a small scene, and triggers that see agents walk.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolumes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"

namespace kw {
namespace {

// Runs navigation components in a live engine: a dog with an agent and a collider walks a garden
// whose wall leaves one gap, and a gate can shut that gap. SetUp builds the scene, and each test
// then gives orders and lets time pass with Run or Frames before it looks at the dog's transform.
// A component that counts trigger entries shows that a walking agent is noticed by physics too.
class Doorbell : public Component {
 public:
  int rings = 0;

 protected:
  void OnTriggerEnter(Collider&) override { ++rings; }
};

// Length along the ground; height is left out.
float Flat(Vec3 v) { return glm::length(Vec2(v.x, v.z)); }

// A 20 x 20 m garden, a wall along z = 0 leaving a gap for x > 6, and a gate in the gap.
class Garden : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { r.Add<Doorbell>("Doorbell"); });
    SceneObject& ground = S().Create("Ground");
    ground.transform.localPosition = Vec3(0, -0.5f, 0);
    ground.Add<NavSurface>();
    // One metre thick and centred at y = -0.5, so the top lies at y = 0.
    ground.Add<BoxCollider>().size = Vec3(20, 1, 20);
    SceneObject& wall = S().Create("Wall");
    wall.transform.localPosition = Vec3(-2, 0.5f, 0);
    // Centred at x = -2 and 16 wide, the wall runs from -10 to 6; the gate, centred at 8 and 4
    // wide, fills 6 to 10.
    wall.Add<NavObstacle>().size = Vec3(16, 1, 0.6f);
    SceneObject& gateObject = S().Create("Gate");
    gateObject.transform.localPosition = Vec3(8, 0, 0);
    gate = &gateObject.Add<NavGate>();
    gate->size = Vec3(4, 2, 0.6f);
    dog = &S().Create("Dog");
    dog->transform.localPosition = Vec3(0, 0, -5);
    agent = &dog->Add<NavAgent>();
    dog->Add<SphereCollider>().radius = 0.3f;
  }

  NavGate* gate = nullptr;
  SceneObject* dog = nullptr;
  NavAgent* agent = nullptr;
};

TEST_F(Garden, AgentWalksAroundTheWallAndFacesItsWay) {
  ASSERT_TRUE(agent->IsOnNavMesh());
  ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 5)));
  Run(0.5f);
  EXPECT_GT(dog->transform.Position().x, 0.5f) << "heads for the gap";
  float yaw = dog->transform.EulerAngles().y;
  // Yaw 0 looks along +z and 90 along +x. From (0, -5) to the wall's end near (6, 0) is about 50
  // degrees; walking straight at the goal would give 0.
  EXPECT_TRUE(yaw > 10.0f && yaw < 170.0f) << yaw;
  Run(10.0f);
  EXPECT_NEAR(Flat(dog->transform.Position() - Vec3(0, 0, 5)), 0.0f, 0.05f);
  EXPECT_NEAR(agent->RemainingDistance(), 0.0f, 0.05f);
}

TEST_F(Garden, ClosedGateKeepsTheAgentOnItsSide) {
  SceneObject& bar = S().Create("Bar");
  gate->barrier = Ref<SceneObject>(&bar);
  Frames(1);
  EXPECT_FALSE(bar.ActiveSelf()) << "an open gate hides its bar";
  gate->Close();
  // Close shows the bar at once, with no frame in between, unlike a change to the open field.
  EXPECT_TRUE(bar.ActiveSelf());
  ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 5)));
  // The order is accepted even though the goal can't be reached; only the status tells that the
  // path ends early.
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
  Run(8.0f);
  EXPECT_LT(dog->transform.Position().z, 0.0f);
  gate->open = true;  // set by hand: taken up in the next frame
  Frames(1);
  EXPECT_FALSE(bar.ActiveSelf());
  ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 5)));
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
  Run(10.0f);
  EXPECT_NEAR(Flat(dog->transform.Position() - Vec3(0, 0, 5)), 0.0f, 0.05f);
}

TEST_F(Garden, OrdersToADisabledAgentAreIgnoredAndMovesByHandAreFollowed) {
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(Vec3(5, 0, -5)));
  Run(1.0f);
  // The refused order leaves nothing behind: the dog is still at its starting x.
  EXPECT_NEAR(dog->transform.Position().x, 0.0f, 1e-4f);
  dog->transform.localPosition = Vec3(-6, 0, -6);  // carried while the agent was off
  agent->SetEnabled(true);
  ASSERT_TRUE(agent->SetDestination(Vec3(-6, 0, -2)));
  Run(0.5f);
  dog->transform.localPosition.x = -4.0f;  // pushed aside mid-walk: walks on from there
  Run(5.0f);
  EXPECT_NEAR(Flat(dog->transform.Position() - Vec3(-6, 0, -2)), 0.0f, 0.05f);
  // Warp needs no path: it goes straight from one side of the wall to the other.
  EXPECT_TRUE(agent->Warp(Vec3(3, 0, 3)));
  EXPECT_NEAR(Flat(dog->transform.Position() - Vec3(3, 0, 3)), 0.0f, 1e-3f);
  auto sample = NavigationSystem::Current().SamplePosition(Vec3(3, 2, 3), 3.0f);
  ASSERT_TRUE(sample);
  EXPECT_NEAR(sample->position.y, 0.0f, 0.15f);
}

TEST_F(Garden, TriggerSeesTheColliderOfAWalkingAgent) {
  SceneObject& porch = S().Create("Porch");
  porch.transform.localPosition = Vec3(0, 0, -1);
  BoxCollider& zone = porch.Add<BoxCollider>();
  zone.isTrigger = true;
  // The zone covers z from -1.5 to -0.5 over the garden's whole width, so no way to the gap avoids
  // it. The first walk leads away from it, the second passes through once.
  zone.size = Vec3(20, 2, 1);
  Doorbell& bell = porch.Add<Doorbell>();
  agent->SetDestination(Vec3(-5, 0, -8));
  Run(3.0f);
  EXPECT_EQ(bell.rings, 0);
  agent->SetDestination(Vec3(0, 0, 5));
  Run(8.0f);
  EXPECT_EQ(bell.rings, 1);
}

}  // namespace
}  // namespace kw
