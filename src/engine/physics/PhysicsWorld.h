// The physics of one scene: colliders, rigid bodies, joints, ray and overlap queries, contact
// events.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

inline constexpr float kFixedStep = 0.02f;           // seconds of game time per physics step
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;  // a layer mask that lets every layer through
inline constexpr int kLayerCount = 32;               // layers are 0..31
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();  // a ray without end

// A number that names one thing in the world; 0 names nothing. Numbers are never reused, so a
// handle kept after its thing was removed names nothing and every call on it is a no-op.
template <class Tag>
struct PhysicsHandle {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const PhysicsHandle&) const = default;
};
using ColliderId = PhysicsHandle<struct ColliderTag>;
using BodyId = PhysicsHandle<struct BodyTag>;
using JointId = PhysicsHandle<struct JointTag>;

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// Triangles a mesh collider is made of, in its owner's local space. The texture coordinates are
// optional; with them a ray hit reports where on the texture it landed.
struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;          // empty, or one per position
  std::vector<uint32_t> indices;  // three per triangle
};

// Where a collider's owner stands in the world. Scale stretches the shape along the owner's axes.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
};

struct ColliderDesc {
  ShapeKind shape = ShapeKind::Box;
  Vec3 center{0.0f};    // offset from the owner's origin, in the owner's local space (metres)
  Vec3 size{1.0f};      // box: full edge lengths (metres)
  float radius = 0.5f;  // sphere and capsule (metres)
  float height = 2.0f;  // capsule: full length, caps included (metres)
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;  // mesh colliders only
  bool isTrigger = false;                     // reports who is inside instead of pushing back
  int layer = 0;                              // 0..31, matched against the masks of queries
  uint64_t user = 0;  // the owner's own handle, handed back in hits and events
  BodyId body;        // the rigid body it moves with, or none for a collider moved by hand
};

struct BodyDesc {
  float mass = 1.0f;         // kilograms
  bool isKinematic = false;  // moved by its owner, pushes others, is not pushed
  bool useGravity = true;
  float drag = 0.0f;            // share of linear velocity lost per second (0..1 range is usual)
  float angularDrag = 0.05f;    // the same for spin
  bool freezeRotation = false;  // never tips or spins (dogs, walkers)
  uint64_t user = 0;
};

enum class JointKind {
  Fixed,   // holds the two bodies in their relative pose
  Hinge,   // turns about one axis only
  Ball,    // keeps the anchors together, turns freely
  Spring,  // pulls the anchors toward their rest distance
};

struct JointDesc {
  JointKind kind = JointKind::Fixed;
  BodyId body;
  BodyId connectedBody;             // none: the joint holds the body to its place in the world
  Vec3 anchor{0.0f};                // in the body's local space
  Vec3 axis{1.0f, 0.0f, 0.0f};      // hinge axis, in the body's local space
  bool autoConnectedAnchor = true;  // the connected anchor starts where the anchor is
  Vec3 connectedAnchor{0.0f};       // in the connected body's local space, or the world's
  float spring = 10.0f;             // spring: newtons per metre of stretch
  float damper = 0.2f;              // spring: newtons per metre per second of stretching speed
  float restLength = -1.0f;         // spring: metres; below 0 takes the distance at creation
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class TriggerQuery { Include, Ignore };

struct RayHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;  // metres from the ray's origin
  ColliderId collider;
  uint64_t user = 0;        // the collider's user handle
  Vec2 textureCoord{0.0f};  // mesh colliders with texture coordinates; zero otherwise
  int triangleIndex = -1;   // mesh colliders; -1 otherwise
};

enum class ContactKind {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionExit,
};

// One change in who touches whom during a step. Triggers: `a` is the trigger (the lower number when
// both are). Collisions: `a` has the lower number. Both sides are to be told.
struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  ColliderId a;
  ColliderId b;
  uint64_t userA = 0;
  uint64_t userB = 0;
  Vec3 point{0.0f};             // collisions: the deepest contact point
  Vec3 normal{0.0f};            // collisions: from b toward a
  Vec3 relativeVelocity{0.0f};  // collisions: a's velocity minus b's at the point
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Colliders. The pose is the owner's world pose; a collider on a body keeps its offset from the
  // body as it was when added or last posed.
  ColliderId AddCollider(const ColliderDesc& desc, const Pose& ownerPose);
  void RemoveCollider(ColliderId id);
  // Moves a collider with its owner (a transform, a parent or an agent moved it). Cheap when the
  // pose did not change; call it for every collider before each step.
  void SetColliderPose(ColliderId id, const Pose& ownerPose);
  void SetColliderEnabled(ColliderId id, bool enabled);  // disabled: no queries, leaves triggers
  void SetColliderLayer(ColliderId id, int layer);
  bool IsColliderEnabled(ColliderId id) const;
  const ColliderDesc* Collider(ColliderId id) const;  // nullptr for a dead handle
  // World-space bounds of an enabled collider, or nothing.
  std::optional<std::pair<Vec3, Vec3>> ColliderBounds(ColliderId id) const;

  // Rigid bodies. The scene reads their pose back after each step.
  BodyId AddBody(const BodyDesc& desc, const Vec3& position, const Quat& rotation);
  void RemoveBody(BodyId id);  // its colliders stay, now moved by hand
  void SetBodyPose(BodyId id, const Vec3& position, const Quat& rotation);  // kinematic: moves it
  Vec3 BodyPosition(BodyId id) const;
  Quat BodyRotation(BodyId id) const;
  Vec3 Velocity(BodyId id) const;  // metres per second
  void SetVelocity(BodyId id, const Vec3& velocity);
  Vec3 AngularVelocity(BodyId id) const;  // radians per second
  void SetAngularVelocity(BodyId id, const Vec3& velocity);
  void AddForce(BodyId id, const Vec3& force, ForceMode mode = ForceMode::Force);
  void SetKinematic(BodyId id, bool kinematic);
  bool IsKinematic(BodyId id) const;
  void SetUseGravity(BodyId id, bool useGravity);
  void SetMass(BodyId id, float mass);
  void SetDamping(BodyId id, float drag, float angularDrag);
  void SetFreezeRotation(BodyId id, bool freeze);
  float Mass(BodyId id) const;
  bool IsSleeping(BodyId id) const;

  JointId AddJoint(const JointDesc& desc);
  void RemoveJoint(JointId id);

  void SetGravity(const Vec3& gravity);  // metres per second squared, (0, -9.81, 0) at first
  Vec3 Gravity() const;

  // Advances the world by one fixed step and collects the contact changes of that step.
  void Step();
  const std::vector<ContactEvent>& Events() const;

  // Queries. A mask lets through the layers whose bits are set.
  std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction,
                                float maxDistance = kUnlimited, uint32_t layerMask = kAllLayers,
                                TriggerQuery triggers = TriggerQuery::Include) const;
  // Every hit along the ray, nearest first.
  std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                 float maxDistance = kUnlimited, uint32_t layerMask = kAllLayers,
                                 TriggerQuery triggers = TriggerQuery::Include) const;
  std::vector<ColliderId> OverlapSphere(const Vec3& center, float radius,
                                        uint32_t layerMask = kAllLayers,
                                        TriggerQuery triggers = TriggerQuery::Include) const;
  std::vector<ColliderId> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                     const Quat& rotation = Quat{1.0f, 0.0f, 0.0f, 0.0f},
                                     uint32_t layerMask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Include) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw

template <class Tag>
struct std::hash<kw::PhysicsHandle<Tag>> {
  size_t operator()(const kw::PhysicsHandle<Tag>& h) const {
    return std::hash<uint32_t>{}(h.value);
  }
};
