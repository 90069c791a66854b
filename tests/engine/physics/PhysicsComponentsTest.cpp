// The physics components in a small scene: falling, contacts, moved triggers, queries, ropes.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"

namespace kw {
namespace {

// Writes down every contact hook it is given.
class ContactLog : public Component {
 public:
  // These only count up, so a test compares running totals, not what happened since its last
  // check.
  int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionExits = 0;
  // Written by trigger and collision enters alike and left alone by exits, so it names the latest
  // arrival.
  std::string lastOther;
  Vec3 lastNormal{0.0f};

 protected:
  void OnTriggerEnter(Collider& other) override {
    ++triggerEnters;
    lastOther = other.Object().name;
  }
  void OnTriggerExit(Collider&) override { ++triggerExits; }
  void OnCollisionEnter(Collision& c) override {
    ++collisionEnters;
    lastOther = c.Object().name;
    lastNormal = c.normal;
  }
  void OnCollisionExit(Collision&) override { ++collisionExits; }
};

// Starts an engine for each test, with ContactLog registered, and builds the props the tests
// share. Run takes seconds and Frames a number of frames.
class PhysicsScene : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { r.Add<ContactLog>("ContactLog"); });
  }

  SceneObject& Ground() {
    SceneObject& ground = S().Create("Ground");
    // The box is 1 thick, so its centre at -0.5 puts the walking surface at y = 0.
    ground.transform.localPosition = Vec3(0, -0.5f, 0);
    ground.Add<BoxCollider>().size = Vec3(20, 1, 20);
    return ground;
  }

  // A trigger reaching 1 m from its centre along each axis.
  SceneObject& Zone(Vec3 at) {
    SceneObject& zone = S().Create("Zone");
    zone.transform.localPosition = at;
    BoxCollider& box = zone.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(2.0f);
    return zone;
  }
};

TEST_F(PhysicsScene, BallFallsRestsAndIsToldOnce) {
  Ground();
  SceneObject& ball = S().Create("Ball");
  ball.transform.localPosition = Vec3(0, 3, 0);
  ball.Add<SphereCollider>().radius = 0.25f;
  Rigidbody& body = ball.Add<Rigidbody>();
  ContactLog& log = ball.Add<ContactLog>();
  Run(3.0f);
  EXPECT_NEAR(ball.transform.Position().y, 0.25f, 0.02f);
  EXPECT_TRUE(body.IsSleeping());
  // A bounce may add enter and exit pairs; the difference stays 1 as long as the ball ends up
  // touching.
  EXPECT_EQ(log.collisionEnters - log.collisionExits, 1);
  EXPECT_EQ(log.lastOther, "Ground");
  EXPECT_GT(log.lastNormal.y, 0.9f) << "pointing from the ground toward the ball";

  body.isKinematic = true;  // a setting changed on the field reaches the world
  ball.transform.localPosition = Vec3(5, 2, 0);
  Run(1.0f);
  EXPECT_EQ(ball.transform.Position(), Vec3(5, 2, 0));
  body.isKinematic = false;
  body.useGravity = false;
  // Gives the engine time to take up both changed fields before a velocity is set on the body.
  Run(0.1f);
  body.SetVelocity(Vec3(1, 0, 0));
  Run(1.0f);
  // 1 m/s for 1 s from x = 5; with gravity off the height stays at 2.
  EXPECT_NEAR(ball.transform.Position().x, 6.0f, 0.05f);
  EXPECT_NEAR(ball.transform.Position().y, 2.0f, 1e-3f);
}

TEST_F(PhysicsScene, TriggerSeesCollidersMovedByTransformOrParent) {
  SceneObject& zone = Zone(Vec3(0.0f));
  ContactLog& zoneLog = zone.Add<ContactLog>();
  SceneObject& walker = S().Create("Walker");
  SceneObject& nose = S().Create("Nose", &walker);
  nose.Add<SphereCollider>().radius = 0.2f;
  ContactLog& noseLog = nose.Add<ContactLog>();
  // The nose sits on the walker's origin and goes from x = -5 to 7. Its 0.2 radius touches the
  // zone's 1 m half-width between about -1.2 and 1.2, so it crosses once.
  walker.transform.localPosition = Vec3(-5, 0, 0);
  for (int i = 0; i < 120; ++i) {
    walker.transform.localPosition.x += 0.1f;  // the parent walks; the collider rides along
    Frames(1);
  }
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  EXPECT_EQ(zoneLog.triggerExits, 1);
  EXPECT_EQ(zoneLog.lastOther, "Nose");
  EXPECT_EQ(noseLog.triggerEnters, 1) << "both sides are told";
  EXPECT_EQ(noseLog.lastOther, "Zone");

  walker.transform.localPosition = Vec3(0.0f);
  Frames(3);
  EXPECT_EQ(zoneLog.triggerEnters, 2);
  nose.Hide();  // hidden inside: it leaves
  Frames(3);
  EXPECT_EQ(zoneLog.triggerExits, 2);
  nose.Show();
  Frames(3);
  EXPECT_EQ(zoneLog.triggerEnters, 3);
  // Takes the child nose along while it is still inside the zone, which must not raise an exit.
  S().Destroy(walker);
  Frames(3);
  EXPECT_EQ(zoneLog.triggerExits, 2) << "a destroyed collider is no one to tell";
}

TEST_F(PhysicsScene, QueriesSeeObjectsWhereTheyAreNow) {
  SceneObject& target = S().Create("Target");
  target.layer = 8;
  target.Add<BoxCollider>();
  Frames(1);
  target.transform.localPosition = Vec3(10, 0, 0);  // moved after the last step
  Ray down{Vec3(10, 5, 0), Vec3(0, -1, 0)};
  // No frame has run since the move, so the query itself has to pick up the new transform.
  auto hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->Object(), &target);
  // The default box reaches 0.5 above its centre, so a ray from y = 5 travels 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_TRUE(Physics::Raycast(down, kUnlimited, Physics::Layers({8})));
  EXPECT_FALSE(Physics::Raycast(down, kUnlimited, Physics::Layers({0, 9})));
  EXPECT_EQ(Physics::OverlapSphere(Vec3(10, 0, 0), 1.0f).size(), 1u);
  // Enabling, disabling and a change of layer also count for the very next query, with no frame
  // between.
  target.GetAll<BoxCollider>()[0]->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(down));
  target.layer = 0;
  target.GetAll<BoxCollider>()[0]->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(down, kUnlimited, Physics::Layers({0})));
}

TEST_F(PhysicsScene, ATapThroughTheCameraFindsWhatIsUnderIt) {
  SceneObject& eye = S().Create("Eye");
  eye.transform.localPosition = Vec3(0, 10, 0);
  // The view runs straight down, parallel to the usual up direction, so another one has to be
  // given.
  eye.transform.LookAt(Vec3(0.0f), kForward);
  Camera& camera = eye.Add<Camera>();
  SceneObject& ball = S().Create("Ball");
  ball.Add<SphereCollider>();
  // The middle of the screen gives a ray along the camera's axis, which meets the ball at its top,
  // y = 0.5.
  Vec2 middle(static_cast<float>(engine->Options().width) / 2,
              static_cast<float>(engine->Options().height) / 2);
  auto hit = Physics::Raycast(camera.ScreenPointToRay(middle));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->Object(), &ball);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-2f);
}

TEST_F(PhysicsScene, MeshColliderReportsTextureCoordinates) {
  SceneObject& dog = S().Create("Washable");
  dog.transform.localPosition = Vec3(0, 1, 0);
  dog.transform.localScale = Vec3(2.0f);
  auto quad = std::make_shared<CollisionMesh>();
  quad->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  quad->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Wound so that both triangles face up, toward the ray.
  quad->indices = {0, 2, 1, 0, 3, 2};
  dog.Add<MeshCollider>().SetMesh(quad);
  // The scale of 2 puts world x = 1 at local 0.5, and (0.5 + 1) / 2 = 0.75; z goes the same way.
  auto hit = Physics::Raycast({Vec3(1, 5, 1), Vec3(0, -1, 0)});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-3f);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-3f);
}

TEST_F(PhysicsScene, MeshColliderTakesTheMeshItsObjectDraws) {
  SceneObject& copy = S().Create("Washable");
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  mesh->uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  copy.Add<MeshRenderer>().mesh = mesh;
  // No SetMesh here: the collider finds its triangles through the MeshRenderer on the same object.
  MeshCollider& collider = copy.Add<MeshCollider>();
  auto hit = Physics::Raycast({Vec3(0.5f, 5, -0.5f), Vec3(0, -1, 0)});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-3f);
  EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-3f);
  mesh->positions[2].y = mesh->positions[3].y = 1.0f;  // edited in place: taken up again
  // Tells users of the mesh that its arrays were edited. The far edge is now at y = 1, so the
  // slope at z = 0.9 is (0.9 + 1) / 2 = 0.95 high.
  mesh->MarkChanged();
  EXPECT_NEAR(Physics::Raycast({Vec3(0, 5, 0.9f), Vec3(0, -1, 0)})->point.y, 0.95f, 1e-3f);
  EXPECT_EQ(collider.Triangles()->positions[2].y, 1.0f);
}

TEST_F(PhysicsScene, JointHoldsABodyToAnother) {
  SceneObject& post = S().Create("Post");
  post.transform.localPosition = Vec3(0, 5, 0);
  // Kinematic, so the post stays at y = 5 and carries the sign's weight.
  post.Add<Rigidbody>().isKinematic = true;
  SceneObject& sign = S().Create("Sign");
  sign.transform.localPosition = Vec3(0, 4, 0);
  sign.Add<BoxCollider>().size = Vec3(0.5f);
  sign.Add<Rigidbody>();
  BallJoint& joint = sign.Add<BallJoint>();
  // Given in the sign's own space: 1 m above its centre at y = 4 is the post's position.
  joint.anchor = Vec3(0, 1, 0);
  joint.SetConnectedBody(post.Get<Rigidbody>());
  Run(2.0f);
  EXPECT_NEAR(sign.transform.Position().y, 4.0f, 0.05f);
  // Removes the joint component alone; the sign and its body live on. 1 s of free fall is 4.9 m,
  // enough to take it from 4 to below 0.
  S().Destroy(joint);
  Run(1.0f);
  EXPECT_LT(sign.transform.Position().y, 0.0f) << "let go, it falls";
}

TEST_F(PhysicsScene, RopeHangsBetweenTwoObjectsAndDrawsATube) {
  SceneObject& hand = S().Create("Hand");
  hand.transform.localPosition = Vec3(0, 1, 0);
  SceneObject& neck = S().Create("Neck");
  neck.transform.localPosition = Vec3(1, 1, 0);
  SceneObject& leash = S().Create("Leash");
  leash.Add<RopeSolver>().damping = 0.95f;
  Rope& rope = leash.Add<Rope>();
  rope.start = &hand;
  rope.end = &neck;
  Run(3.0f);
  ASSERT_EQ(rope.Points().size(), 24u);
  EXPECT_EQ(rope.Points().front(), hand.transform.Position());
  EXPECT_EQ(rope.Points().back(), neck.transform.Position());
  EXPECT_LT(rope.Points()[12].y, 0.8f);
  // One ring of seven vertices for each of the 24 points.
  EXPECT_EQ(rope.Geometry().positions.size(), 24u * 7u);
  neck.transform.localPosition = Vec3(3, 1, 0);
  Frames(1);
  // One frame is enough for the end to follow, even when pulled 3 m from the other.
  EXPECT_EQ(rope.Points().back(), Vec3(3, 1, 0));

  FrameData frame;
  Drawable::CollectAll(frame);
  EXPECT_TRUE(frame.items.empty()) << "no material, nothing drawn";
  rope.materials = {std::make_shared<Material>()};
  // The first collection added nothing, so the same frame can be used again and must now hold
  // exactly one item.
  Drawable::CollectAll(frame);
  ASSERT_EQ(frame.items.size(), 1u);
  // The item points at the rope's own mesh, not at a copy.
  EXPECT_EQ(frame.items[0].mesh, &rope.TubeMesh());
  EXPECT_EQ(rope.TubeMesh().positions.size(), rope.Geometry().positions.size());
}

}  // namespace
}  // namespace kw
