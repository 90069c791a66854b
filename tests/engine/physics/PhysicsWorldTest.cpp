// Rays, masks, texture coordinates, trigger and collision events, falling bodies and joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace kw {
namespace {

// Builds a bare PhysicsWorld, fills it from descriptors and reads back hits, events and body
// state, with no scene or components around it. The ids that the Add calls return name things in
// later calls, while the user number is the caller's own and comes back in hits and events. Step
// advances a fixed 0.02 s, so 50 steps are one second. Events holds what the latest Step raised,
// so a test that spans many steps has to gather or count it after each one.
constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};

// Leaves the rotation at the Pose's default; a test that needs a turn sets it on the result.
Pose At(Vec3 position, Vec3 scale = Vec3(1.0f)) {
  Pose p;
  p.position = position;
  p.scale = scale;
  return p;
}

// The size is the full edge length, not half of it. No body is set, so the collider stays where it
// is put unless the caller fills in body.
ColliderDesc Box(Vec3 size, int layer = 0, bool trigger = false) {
  ColliderDesc d;
  d.shape = ShapeKind::Box;
  d.size = size;
  d.layer = layer;
  d.isTrigger = trigger;
  return d;
}

ColliderDesc Sphere(float radius) {
  ColliderDesc d;
  d.shape = ShapeKind::Sphere;
  d.radius = radius;
  return d;
}

// A 2 x 2 square in the xz plane at y = 0, texture coordinates running with x and z.
std::shared_ptr<CollisionMesh> Quad() {
  auto m = std::make_shared<CollisionMesh>();
  m->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m->indices = {0, 2, 1, 0, 3, 2};
  return m;
}

// Works on one step's events as well as on a list gathered over many.
int Count(const std::vector<ContactEvent>& events, ContactKind kind) {
  return static_cast<int>(std::count_if(events.begin(), events.end(),
                                        [kind](const ContactEvent& e) { return e.kind == kind; }));
}

TEST(PhysicsRay, HitsEachShapeAtItsSurface) {
  struct Case {
    ColliderDesc desc;
    float expected;  // distance from a ray 10 m above the shape's centre, straight down
  };
  ColliderDesc capsule;
  capsule.shape = ShapeKind::Capsule;
  capsule.radius = 0.3f;
  capsule.height = 2.0f;
  // The box is 4 high, so its top is at 2 and the ray travels 8. The capsule's height of 2
  // includes its round caps: the top is at 1, not 1.3, which gives 9.
  const Case cases[] = {{Box(Vec3(2.0f, 4.0f, 2.0f)), 8.0f}, {Sphere(0.5f), 9.5f}, {capsule, 9.0f}};
  for (const Case& c : cases) {
    // A fresh world for each case, so that an earlier shape can't stop the ray.
    PhysicsWorld world;
    world.AddCollider(c.desc, At(Vec3(0.0f)));
    auto hit = world.Raycast(Vec3(0.0f, 10.0f, 0.0f), kDown);
    ASSERT_TRUE(hit) << static_cast<int>(c.desc.shape);
    EXPECT_NEAR(hit->distance, c.expected, 1e-3f) << static_cast<int>(c.desc.shape);
    EXPECT_NEAR(hit->point.y, 10.0f - c.expected, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  }
}

TEST(PhysicsRay, RespectsMaskDistanceTriggersAndOrder) {
  PhysicsWorld world;
  ColliderDesc near = Box(Vec3(1.0f), 3);
  near.user = 11;
  ColliderDesc far = Box(Vec3(1.0f), 5);
  far.user = 22;
  ColliderDesc zone = Box(Vec3(1.0f), 5, true);
  // From y = 10 the ray meets near at 4.5 m, the zone at 7 m and far at 9.5 m. They are added in
  // another order, so sorted results can't come from the order of adding.
  world.AddCollider(near, At(Vec3(0, 5, 0)));
  world.AddCollider(far, At(Vec3(0, 0, 0)));
  world.AddCollider(zone, At(Vec3(0, 2.5f, 0)));
  Vec3 from(0, 10, 0);

  EXPECT_EQ(world.Raycast(from, kDown)->user, 11u);
  // The mask drops near on layer 3, which leaves the trigger zone as the first hit; triggers count
  // unless asked otherwise.
  EXPECT_EQ(world.Raycast(from, kDown, kUnlimited, 1u << 5)->collider,
            world.RaycastAll(from, kDown, kUnlimited, 1u << 5)[0].collider);
  auto behindTrigger = world.Raycast(from, kDown, kUnlimited, 1u << 5, TriggerQuery::Ignore);
  ASSERT_TRUE(behindTrigger);
  EXPECT_EQ(behindTrigger->user, 22u);
  // 4 m ends at y = 6, short of near's top at 5.5.
  EXPECT_FALSE(world.Raycast(from, kDown, 4.0f));
  EXPECT_FALSE(world.Raycast(from, kDown, kUnlimited, 1u << 7));
  // A direction of zero length gives no hit.
  EXPECT_FALSE(world.Raycast(from, Vec3(0.0f)));

  auto all = world.RaycastAll(from, kDown);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[0].distance < all[1].distance && all[1].distance < all[2].distance);
}

TEST(PhysicsRay, MeshHitGivesTextureCoordinate) {
  PhysicsWorld world;
  ColliderDesc d;
  d.shape = ShapeKind::Mesh;
  d.mesh = Quad();
  // Scaled twice as long in x and turned a quarter about y: texture u now runs along -z.
  Pose pose = At(Vec3(10, 1, 0), Vec3(2, 1, 1));
  // The turn takes local x to world -z and local z to world x.
  pose.rotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  world.AddCollider(d, pose);
  struct Case {
    Vec3 at;
    Vec2 uv;
  };
  // A local point (x, z) lands at world (10 + z, -2 x); u = (x + 1) / 2, v = (z + 1) / 2.
  const Case cases[] = {{{10, 0, 0}, {0.5f, 0.5f}},
                        {{10.5f, 0, -1}, {0.75f, 0.75f}},
                        {{9.5f, 0, 1.8f}, {0.05f, 0.25f}}};
  for (const Case& c : cases) {
    // Starts 5 m above the listed point; the square itself lies at y = 1, so the point's own
    // height of 0 only places the ray's start.
    auto hit = world.Raycast(c.at + Vec3(0, 5, 0), kDown);
    ASSERT_TRUE(hit);
    EXPECT_GE(hit->triangleIndex, 0);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    // In the last case x = 9.5 gives local z = -0.5 and v = 0.25, and z = 1.8 gives local x = -0.9
    // and u = 0.05.
    EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-3f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-3f) << c.at.x << "," << c.at.z;
  }
}

TEST(PhysicsOverlap, SphereAndBoxFindWhatTheyTouch) {
  PhysicsWorld world;
  ColliderId a = world.AddCollider(Box(Vec3(1.0f), 1), At(Vec3(0, 0, 0)));
  ColliderId b = world.AddCollider(Sphere(0.5f), At(Vec3(3, 0, 0)));
  ColliderId zone = world.AddCollider(Box(Vec3(1.0f), 2, true), At(Vec3(1.5f, 0, 0)));

  // The sphere spans x from 0.3 to 2.7, so it reaches the box's face at 0.5 and the ball's edge at
  // 2.5, with the zone in the middle.
  auto found = world.OverlapSphere(Vec3(1.5f, 0, 0), 1.2f);
  // Sorted so that the check doesn't depend on the order in which the world finds them; the ids
  // rise in the order of adding.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<ColliderId>{a, b, zone}));
  EXPECT_EQ(world.OverlapSphere(Vec3(1.5f, 0, 0), 1.2f, 1u << 1), std::vector<ColliderId>{a});
  // A radius of 0.3 lies wholly within the zone, so ignoring triggers leaves nothing to find.
  EXPECT_EQ(world.OverlapSphere(Vec3(1.5f, 0, 0), 0.3f, kAllLayers, TriggerQuery::Ignore).size(),
            0u);
  EXPECT_EQ(world.OverlapBox(Vec3(3, 0, 0), Vec3(0.1f)), std::vector<ColliderId>{b});
  // Takes effect for overlaps and rays alike without a Step.
  world.SetColliderEnabled(b, false);
  EXPECT_TRUE(world.OverlapBox(Vec3(3, 0, 0), Vec3(0.1f)).empty());
  EXPECT_FALSE(world.Raycast(Vec3(3, 5, 0), kDown, kUnlimited, 1u << 0));
}

TEST(PhysicsTrigger, ReportsEnterOnceStayAndExitOnce) {
  PhysicsWorld world;
  ColliderDesc zone = Box(Vec3(2.0f), 0, true);
  zone.user = 1;
  ColliderId trigger = world.AddCollider(zone, At(Vec3(0.0f)));
  ColliderDesc dog = Sphere(0.3f);
  dog.user = 2;
  ColliderId walker = world.AddCollider(dog, At(Vec3(-5, 0, 0)));

  std::vector<ContactEvent> all;
  // The walker's 0.3 radius overlaps the zone while x is between about -1.3 and 1.3. At 0.1 a step
  // that is some 25 steps, well over the 10 stays asked for below.
  for (int i = 0; i <= 100; ++i) {
    world.SetColliderPose(walker, At(Vec3(-5.0f + 0.1f * static_cast<float>(i), 0, 0)));
    world.Step();
    // Copied out now, because the next Step brings its own list.
    all.insert(all.end(), world.Events().begin(), world.Events().end());
  }
  EXPECT_EQ(Count(all, ContactKind::TriggerEnter), 1);
  EXPECT_EQ(Count(all, ContactKind::TriggerExit), 1);
  EXPECT_GT(Count(all, ContactKind::TriggerStay), 10);
  EXPECT_EQ(Count(all, ContactKind::CollisionEnter), 0);
  const ContactEvent& enter = *std::find_if(all.begin(), all.end(), [](const ContactEvent& e) {
    return e.kind == ContactKind::TriggerEnter;
  });
  // The trigger comes first in the event and the visitor second, and the user numbers keep the
  // same order.
  EXPECT_EQ(enter.a, trigger);
  EXPECT_EQ(enter.b, walker);
  EXPECT_EQ(enter.userA, 1u);
  EXPECT_EQ(enter.userB, 2u);
}

TEST(PhysicsTrigger, StillPairsAreQuietAndDisablingLeaves) {
  PhysicsWorld world;
  world.AddCollider(Box(Vec3(2.0f), 0, true), At(Vec3(0.0f)));
  ColliderId rock = world.AddCollider(Sphere(0.3f), At(Vec3(0.0f)));
  // The two overlap from the start, but neither has been moved since it was added.
  world.Step();
  EXPECT_TRUE(world.Events().empty()) << "nothing moved, so nothing entered";

  world.SetColliderPose(rock, At(Vec3(0.1f, 0, 0)));
  world.Step();
  EXPECT_EQ(Count(world.Events(), ContactKind::TriggerEnter), 1);
  // Being disabled counts as leaving, and the exit is reported by the next Step.
  world.SetColliderEnabled(rock, false);
  world.Step();
  EXPECT_EQ(Count(world.Events(), ContactKind::TriggerExit), 1);
  // Being enabled again inside the zone counts as entering, although the rock hasn't moved.
  world.SetColliderEnabled(rock, true);
  world.Step();
  EXPECT_EQ(Count(world.Events(), ContactKind::TriggerEnter), 1);
  world.RemoveCollider(rock);
  world.Step();
  EXPECT_TRUE(world.Events().empty()) << "a removed collider has no one left to tell";
}

TEST(PhysicsTrigger, GrowsWithItsOwnersScale) {
  PhysicsWorld world;
  ColliderId zone = world.AddCollider(Box(Vec3(1.0f), 0, true), At(Vec3(0.0f)));
  ColliderId ball = world.AddCollider(Sphere(0.2f), At(Vec3(1.5f, 0, 0)));
  // The ball now reaches in to x = 1.2, still clear of the box's face at 0.5.
  world.SetColliderPose(ball, At(Vec3(1.4f, 0, 0)));
  world.Step();
  EXPECT_TRUE(world.Events().empty());
  // At three times the size the face is at 1.5, past the ball's near edge at 1.2. The zone's
  // change alone has to raise the enter.
  world.SetColliderPose(zone, At(Vec3(0.0f), Vec3(3.0f)));
  world.Step();
  EXPECT_EQ(Count(world.Events(), ContactKind::TriggerEnter), 1);
  // The second corner of the bounds is the upper one: half of 1 times 3 is 1.5.
  EXPECT_NEAR(world.ColliderBounds(zone)->second.x, 1.5f, 0.05f);
}

TEST(PhysicsTrigger, TwoTriggersMeetOnceWhenOneMoves) {
  PhysicsWorld world;
  ColliderId area = world.AddCollider(Box(Vec3(2.0f), 0, true), At(Vec3(0.0f)));
  ColliderId sensor = world.AddCollider(Box(Vec3(0.5f), 0, true), At(Vec3(-3, 0, 0)));
  // Puts the sensor inside the area. The pair gives one event, not one for each trigger.
  world.SetColliderPose(sensor, At(Vec3(0.5f, 0, 0)));
  world.Step();
  ASSERT_EQ(Count(world.Events(), ContactKind::TriggerEnter), 1);
  EXPECT_EQ(world.Events()[0].a, area) << "the lower number first when both are triggers";
  EXPECT_EQ(world.Events()[0].b, sensor);
}

TEST(PhysicsTrigger, SeesTriggerRidingOnFallingBody) {
  PhysicsWorld world;
  world.AddCollider(Box(Vec3(4, 1, 4), 0, true), At(Vec3(0, 0, 0)));
  BodyId body = world.AddBody({}, Vec3(0, 3, 0), Quat{1, 0, 0, 0});
  ColliderDesc sensor = Sphere(0.2f);
  sensor.isTrigger = true;
  // Ties the collider to the body, which then carries it; the test itself never sets its pose
  // again.
  sensor.body = body;
  world.AddCollider(sensor, At(Vec3(0, 3, 0)));
  int enters = 0;
  // 60 steps are 1.2 s, about 7 m of fall, so the sensor drops from y = 3 right through the zone
  // around 0.
  for (int i = 0; i < 60; ++i) {
    world.Step();
    enters += Count(world.Events(), ContactKind::TriggerEnter);
  }
  EXPECT_EQ(enters, 1);
}

TEST(PhysicsBody, FallsAndComesToRestOnTheGround) {
  PhysicsWorld world;
  world.AddCollider(Box(Vec3(20, 1, 20)), At(Vec3(0, -0.5f, 0)));
  BodyDesc desc;
  desc.mass = 2.0f;
  BodyId body = world.AddBody(desc, Vec3(0, 5, 0), Quat{1, 0, 0, 0});
  ColliderDesc crate = Box(Vec3(1.0f));
  crate.body = body;
  world.AddCollider(crate, At(Vec3(0, 5, 0)));

  // Checked after one step, since at the end the body is at rest and its velocity says nothing
  // about the fall.
  world.Step();
  EXPECT_LT(world.Velocity(body).y, 0.0f);
  int enters = 0, exits = 0;
  // 8 s: about one second to fall 4.5 m, the rest to settle and go to sleep.
  for (int i = 0; i < 400; ++i) {
    world.Step();
    enters += Count(world.Events(), ContactKind::CollisionEnter);
    exits += Count(world.Events(), ContactKind::CollisionExit);
  }
  // The ground's top is at y = 0, so a crate 1 m high rests with its centre at 0.5.
  EXPECT_NEAR(world.BodyPosition(body).y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(world.Velocity(body)), 0.0f, 0.01f);
  EXPECT_TRUE(world.IsSleeping(body));
  EXPECT_GE(enters, 1);
  // Each bounce adds one enter and one exit, so only the last enter is left without a partner.
  EXPECT_EQ(enters, exits + 1) << "it ends touching the ground";
}

TEST(PhysicsBody, KinematicAndGravitySwitches) {
  PhysicsWorld world;
  BodyId body = world.AddBody({}, Vec3(0, 0, 0), Quat{1, 0, 0, 0});
  world.SetUseGravity(body, false);
  world.SetVelocity(body, Vec3(1, 0, 0));
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, 1.0f, 1e-3f);
  EXPECT_NEAR(world.BodyPosition(body).y, 0.0f, 1e-4f);

  // The body was moving at 1 m/s; as a kinematic one it must stay exactly where it is put, hence
  // the comparison without tolerance.
  world.SetKinematic(body, true);
  world.SetBodyPose(body, Vec3(5, 5, 5), Quat{1, 0, 0, 0});
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_EQ(world.BodyPosition(body), Vec3(5, 5, 5));

  world.SetKinematic(body, false);
  world.SetUseGravity(body, true);
  // Gravity now points along z: 1 s of it moves the body about 4.9 m from z = 5, past the 9 asked
  // for.
  world.SetGravity(Vec3(0, 0, 9.81f));
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_GT(world.BodyPosition(body).z, 5.0f + 4.0f);
}

TEST(PhysicsJoint, EachKindHoldsItsBodies) {
  // A 1 kg ball 1 m beside its joint's anchor, left to swing or hang for 5 s.
  struct Case {
    JointKind kind;
    float minDistance, maxDistance;  // from the world anchor at the end
  };
  const Case cases[] = {
      {JointKind::Ball, 0.97f, 1.03f},
      {JointKind::Hinge, 0.97f, 1.03f},
      {JointKind::Fixed, 0.97f, 1.03f},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    BodyId ball = world.AddBody({}, Vec3(1, 10, 0), Quat{1, 0, 0, 0});
    ColliderDesc shape = Sphere(0.1f);
    shape.body = ball;
    world.AddCollider(shape, At(Vec3(1, 10, 0)));
    JointDesc joint;
    joint.kind = c.kind;
    joint.body = ball;
    // Given in the ball's own space, so 1 m to its left is the world point (0, 10, 0). No
    // connected body is set, which ties the joint to the world.
    joint.anchor = Vec3(-1, 0, 0);
    joint.axis = Vec3(0, 0, 1);
    ASSERT_TRUE(world.AddJoint(joint));
    for (int i = 0; i < 250; ++i) world.Step();
    Vec3 p = world.BodyPosition(ball);
    float d = glm::length(p - Vec3(0, 10, 0));
    EXPECT_GT(d, c.minDistance) << static_cast<int>(c.kind);
    EXPECT_LT(d, c.maxDistance) << static_cast<int>(c.kind);
    // All three kinds keep the distance; only the fixed one must also keep the ball from swinging
    // down.
    if (c.kind == JointKind::Fixed) {
      EXPECT_NEAR(p.y, 10.0f, 0.05f);
    }
    // A hinge about z lets the ball swing in the xy plane only.
    if (c.kind == JointKind::Hinge) {
      EXPECT_NEAR(p.z, 0.0f, 0.01f);
    }
  }
}

TEST(PhysicsJoint, SpringSettlesAtRestLengthPlusItsLoad) {
  PhysicsWorld world;
  BodyId ball = world.AddBody({}, Vec3(0, 9, 0), Quat{1, 0, 0, 0});
  JointDesc joint;
  joint.kind = JointKind::Spring;
  joint.body = ball;
  // Turned off so that the connected anchor given below is used as it stands.
  joint.autoConnectedAnchor = false;
  joint.connectedAnchor = Vec3(0, 10, 0);  // 1 m above: the rest length
  joint.spring = 100.0f;
  // With 1 kg the swing fades with a time constant of 2 * 1 / 5 = 0.4 s, so 5 s is ample to
  // settle.
  joint.damper = 5.0f;
  world.AddJoint(joint);
  for (int i = 0; i < 250; ++i) world.Step();
  // 9.81 N of weight on 100 N/m stretches it by about 10 cm.
  EXPECT_NEAR(world.BodyPosition(ball).y, 10.0f - 1.0f - 0.0981f, 0.01f);
  EXPECT_NEAR(world.BodyPosition(ball).x, 0.0f, 1e-3f);
}

TEST(PhysicsJoint, ConnectsTwoBodiesAndDiesWithThem) {
  PhysicsWorld world;
  BodyDesc anchorDesc;
  anchorDesc.isKinematic = true;
  BodyId hand = world.AddBody(anchorDesc, Vec3(0, 5, 0), Quat{1, 0, 0, 0});
  BodyId load = world.AddBody({}, Vec3(0, 4, 0), Quat{1, 0, 0, 0});
  JointDesc joint;
  joint.kind = JointKind::Ball;
  joint.body = load;
  joint.connectedBody = hand;
  // 1 m above the load at y = 4, which is where the hand is.
  joint.anchor = Vec3(0, 1, 0);
  JointId id = world.AddJoint(joint);
  for (int i = 0; i < 50; ++i) {
    // 0.02 m a step is 1 m/s; the load has to trail along at the joint's length.
    world.SetBodyPose(hand, Vec3(0.02f * static_cast<float>(i), 5, 0), Quat{1, 0, 0, 0});
    world.Step();
  }
  EXPECT_NEAR(glm::length(world.BodyPosition(load) - world.BodyPosition(hand)), 1.0f, 0.03f);
  // The joint goes with either of its bodies, which sets the load free to fall.
  world.RemoveBody(hand);
  world.RemoveJoint(id);  // already gone with its body: a no-op
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_LT(world.BodyPosition(load).y, 3.0f);
}

}  // namespace
}  // namespace kw
