// The physics world over Bullet: shapes, bodies, joints, queries and the bookkeeping of contacts.
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace kw {

namespace {

// Hides Bullet behind plain ids: colliders, bodies and joints live in maps in Impl, and the public
// methods look ids up there, ignoring an unknown one or returning a neutral value. Solid colliders
// on a body, other than meshes, become children of its compound shape, while the rest get a
// collision object of their own. Step applies springs, advances Bullet once, moves the standalone
// riders and compares touching pairs with those of the step before to produce events. Ray and
// overlap queries map Bullet's results back to ids and filter them by layer and trigger setting.
constexpr float kRayFar = 10000.0f;       // metres; stands in for a ray without end
constexpr float kTouchDistance = 0.005f;  // metres; closer manifold points count as touching
constexpr int kSolverIterations = 30;
constexpr float kBoxMargin = 0.04f;  // Bullet's usual margin, shrunk for thin boxes
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
// Still and kinematic shapes leave each other out, since neither can be pushed; they pair with
// bodies that move freely.
constexpr int kStillMask = btBroadphaseProxy::AllFilter ^ (kStaticGroup | kKinematicGroup);

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion takes w last, while Quat takes it first.
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat{q.w(), q.x(), q.y(), q.z()}; }
btTransform MakeTransform(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

Vec3 AbsScale(const Vec3& s) { return glm::abs(s); }

// The range check comes first because shifting a 32-bit value by 32 or more is undefined. Layer 3
// passes a mask of 8, as 8 >> 3 is 1.
bool InMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

}  // namespace

struct PhysicsWorld::Impl {
  // One collider as the world holds it: either with a collision object of its own or, as a
  // compound child, with just a shape and its place in the body.
  struct ColliderRec {
    ColliderDesc desc;
    bool enabled = true;
    bool moved = false;  // moved by hand at least once since it was added
    Pose ownerPose;
    // The scale the shape was built with.
    Vec3 scale{1.0f};
    btTransform local;  // collider frame relative to its body (body colliders only)
    // Declared in order of dependence: the base shape uses the array, the scaled shape uses the
    // base and the object uses the shape. Members are destroyed in reverse, so each user goes
    // before what it uses.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshBase;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone colliders only
    bool inWorld = false;
  };

  // The compound's origin is the body's origin, which Bullet takes as the centre of mass wherever
  // the shapes sit.
  struct BodyRec {
    BodyDesc desc;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<uint32_t> colliders;  // every collider riding on the body
    std::vector<uint32_t> children;   // compound child index -> collider
  };

  struct JointRec {
    JointDesc desc;
    // Null for springs, which ApplySprings applies as forces.
    std::unique_ptr<btTypedConstraint> constraint;
    float restLength = 0.0f;
  };

  struct PairInfo {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 relativeVelocity{0.0f};
  };
  using PairKey = std::pair<uint32_t, uint32_t>;

  // The world keeps pointers to the objects declared before it, so they must be built first and
  // outlive it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  // One counter serves colliders, bodies and joints. It starts at 1 because 0 stands for no id.
  uint32_t nextId = 1;
  std::unordered_map<uint32_t, ColliderRec> colliders;
  std::unordered_map<uint32_t, BodyRec> bodies;
  std::unordered_map<uint32_t, JointRec> joints;
  // The smaller id comes first in each key, so a pair is found whichever way round Bullet reports
  // it.
  std::map<PairKey, PairInfo> touching;  // solid pairs touching after the last step
  std::set<PairKey> inside;              // (trigger, other) pairs overlapping after the last step
  std::vector<ContactEvent> events;

  Impl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Joints that carry a load on a lever (a gate on its hinge, a sign on its post) sag with
    // Bullet's default of ten passes.
    world.getSolverInfo().m_numIterations = kSolverIterations;
  }

  ~Impl() {
    // The record maps are declared after the world and so die before it. Their objects are taken
    // out here first, constraints before the bodies they join, or the world would be left with
    // dangling pointers.
    for (auto& [id, joint] : joints)
      if (joint.constraint) world.removeConstraint(joint.constraint.get());
    for (auto& [id, body] : bodies) world.removeRigidBody(body.rigid.get());
    for (auto& [id, c] : colliders)
      if (c.inWorld) world.removeCollisionObject(c.object.get());
  }

  ColliderRec* FindCollider(ColliderId id) {
    auto it = colliders.find(id.value);
    return it == colliders.end() ? nullptr : &it->second;
  }
  const ColliderRec* FindCollider(ColliderId id) const {
    auto it = colliders.find(id.value);
    return it == colliders.end() ? nullptr : &it->second;
  }
  BodyRec* FindBody(BodyId id) {
    auto it = bodies.find(id.value);
    return it == bodies.end() ? nullptr : &it->second;
  }
  const BodyRec* FindBody(BodyId id) const {
    auto it = bodies.find(id.value);
    return it == bodies.end() ? nullptr : &it->second;
  }

  // Solid colliders of a body are children of its compound; triggers and meshes stand alone and
  // follow the body, because Bullet moves neither a concave shape nor a sensor inside a compound.
  static bool IsCompoundChild(const ColliderRec& c) {
    return c.desc.body && !c.desc.isTrigger && c.desc.shape != ShapeKind::Mesh;
  }

  // Makes c.shape from the description with the owner's scale multiplied in. Negative scales count
  // by their size, and box half sizes and radii have a floor of 1e-4, so a size of zero does not
  // reach Bullet.
  void BuildShape(ColliderRec& c) {
    const ColliderDesc& d = c.desc;
    const Vec3 s = AbsScale(c.scale);
    switch (d.shape) {
      case ShapeKind::Box: {
        Vec3 half = glm::max(d.size * 0.5f * s, Vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin is at most a fifth of the thinnest half size. A half size of 0.5 allows 0.1
        // and keeps 0.04; a plate with a half thickness of 0.01 gets 0.002.
        box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
        c.shape = std::move(box);
        break;
      }
      case ShapeKind::Sphere:
        // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 with scale
        // (1, 2, 1) gives 1.
        c.shape =
            std::make_unique<btSphereShape>(std::max(1e-4f, d.radius * std::max({s.x, s.y, s.z})));
        break;
      case ShapeKind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        // The radius follows the larger of the two scales across the axis. For axis 1 these are
        // indices 2 and 0.
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float r = std::max(1e-4f, d.radius * across);
        // Bullet wants the length between the cap centres, while the height includes the caps:
        // height 2 with radius 0.5 leaves 1. When the caps alone are taller than the height, this
        // becomes 0 and the capsule is a ball.
        float cylinder = std::max(0.0f, d.height * s[axis] - 2.0f * r);
        if (axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        if (axis == 1) c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        if (axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        break;
      }
      case ShapeKind::Mesh: {
        // Building the tree over the triangles is costly, so it is done once per collider; a new
        // scale only wraps it again.
        if (!c.meshBase) {
          const CollisionMesh* m = d.mesh.get();
          // Without one whole triangle an empty shape stands in, so the collider still has a shape
          // to give Bullet but collides with nothing.
          if (!m || m->indices.size() < 3 || m->positions.empty()) {
            c.shape = std::make_unique<btEmptyShape>();
            break;
          }
          btIndexedMesh part;
          part.m_numTriangles = static_cast<int>(m->indices.size() / 3);
          // Bullet reads indices and vertices where they lie and does not copy them; the mesh
          // pointer in c.desc keeps them alive.
          part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m->indices.data());
          part.m_triangleIndexStride = 3 * sizeof(uint32_t);
          part.m_numVertices = static_cast<int>(m->positions.size());
          part.m_vertexBase = reinterpret_cast<const unsigned char*>(m->positions.data());
          part.m_vertexStride = sizeof(Vec3);
          part.m_indexType = PHY_INTEGER;
          part.m_vertexType = PHY_FLOAT;
          c.meshArray = std::make_unique<btTriangleIndexVertexArray>();
          c.meshArray->addIndexedMesh(part, PHY_INTEGER);
          c.meshBase = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
        }
        c.shape = std::make_unique<btScaledBvhTriangleMeshShape>(c.meshBase.get(), ToBt(s));
        break;
      }
    }
  }

  // The collider's own frame in the world: the owner's pose moved by the scaled centre offset.
  static btTransform ColliderFrame(const ColliderDesc& d, const Pose& owner) {
    // The centre is scaled first and then turned. Centre (1, 0, 0) with scale 2 and a quarter turn
    // about Z gives the offset (0, 2, 0).
    Vec3 offset = owner.rotation * (d.center * owner.scale);
    return MakeTransform(owner.position + offset, owner.rotation);
  }

  btTransform BodyTransform(const BodyRec& b) const { return b.rigid->getWorldTransform(); }

  void AddToWorld(ColliderRec& c) {
    // Does nothing for a collider that is disabled, already added or part of a compound, so
    // callers need not check.
    if (c.inWorld || !c.enabled || !c.object) return;
    int group = kStaticGroup, mask = kStillMask;
    // With a mask of 0 the broadphase pairs a sensor with nothing, so it gets no manifolds. Rays
    // and contactTest still reach it, because the collectors replace the group test.
    if (c.desc.isTrigger) {
      group = btBroadphaseProxy::SensorTrigger;
      mask = 0;  // pairs of triggers are found by hand each step
    } else if (c.desc.body) {
      group = kKinematicGroup;  // a mesh riding on a body moves like a kinematic shape
    }
    world.addCollisionObject(c.object.get(), group, mask);
    c.inWorld = true;
  }

  void RemoveFromWorld(ColliderRec& c) {
    if (!c.inWorld) return;
    world.removeCollisionObject(c.object.get());
    c.inWorld = false;
  }

  void MakeStandalone(uint32_t id, ColliderRec& c) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    // A positive user index marks a standalone collider. Bodies carry -1 here and their id in the
    // second index, which is how ResolveCollider tells them apart.
    c.object->setUserIndex(static_cast<int>(id));
    int flags = c.object->getCollisionFlags();
    if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    // Placed before AddToWorld, so the broadphase starts with the right box.
    if (c.desc.body) {
      const BodyRec& b = bodies.at(c.desc.body.value);
      c.object->setWorldTransform(BodyTransform(b) * c.local);
    } else {
      c.object->setWorldTransform(ColliderFrame(c.desc, c.ownerPose));
    }
    AddToWorld(c);
  }

  // Rebuilds the compound of a body from its enabled solid colliders, keeping its motion.
  void RebuildBody(BodyRec& b) {
    btRigidBody* rb = b.rigid.get();
    btVector3 v = rb->getLinearVelocity(), w = rb->getAngularVelocity();
    // The body leaves the world while its shape changes, because Bullet keeps per-pair state for
    // the old children. AddBodyToWorld puts it back and wakes it.
    world.removeRigidBody(rb);
    // Goes from the end, because Bullet fills the gap of a removed child with the last one.
    for (int i = b.compound->getNumChildShapes() - 1; i >= 0; --i)
      b.compound->removeChildShapeByIndex(i);
    b.children.clear();
    for (uint32_t id : b.colliders) {
      ColliderRec& c = colliders.at(id);
      if (!IsCompoundChild(c) || !c.enabled) continue;
      b.compound->addChildShape(c.local, c.shape.get());
      // Pushed in step with addChildShape, so entry i names the compound's child i.
      b.children.push_back(id);
    }
    // The inertia depends on the shapes, so it is worked out again before the body goes back.
    ApplyMass(b);
    rb->setLinearVelocity(v);
    rb->setAngularVelocity(w);
    AddBodyToWorld(b);
  }

  void ApplyMass(BodyRec& b) {
    btRigidBody* rb = b.rigid.get();
    if (b.desc.isKinematic) {
      rb->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
      // Bullet reads a mass of 0 as immovable, so a free body gets at least 0.001.
      float mass = std::max(b.desc.mass, 1e-3f);
      btVector3 inertia(0, 0, 0);
      // An empty compound has no extent to take inertia from; a mass of 2 then gets 0.2 about each
      // axis.
      if (b.compound->getNumChildShapes() > 0)
        b.compound->calculateLocalInertia(mass, inertia);
      else
        inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a body with no shape still turns
      rb->setMassProps(mass, inertia);
    }
    rb->setAngularFactor(b.desc.freezeRotation ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    rb->updateInertiaTensor();
  }

  void AddBodyToWorld(BodyRec& b) {
    btRigidBody* rb = b.rigid.get();
    // A kinematic body has no mass, which Bullet takes for static; it must stay on the moving list.
    int flags = rb->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.desc.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb->setCollisionFlags(flags);
    // Set before adding, because addRigidBody gives world gravity to a free body without this
    // flag.
    SetGravityFlag(*rb, b.desc.useGravity);
    // Bullet's setActivationState does not leave DISABLE_DEACTIVATION, so a body that was
    // kinematic needs the forced call before it can sleep again.
    if (b.desc.isKinematic)
      rb->setActivationState(DISABLE_DEACTIVATION);
    else
      rb->forceActivationState(ACTIVE_TAG);
    if (b.desc.isKinematic)
      world.addRigidBody(rb, kKinematicGroup, kStillMask);
    else
      world.addRigidBody(rb, kDynamicGroup, btBroadphaseProxy::AllFilter);
    rb->setGravity(b.desc.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    rb->activate(true);
  }

  static void SetGravityFlag(btRigidBody& rb, bool useGravity) {
    int flags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  }

  // Which collider a Bullet object and child index stand for; 0 when none.
  uint32_t ResolveCollider(const btCollisionObject* obj, int childIndex) const {
    // Standalone colliders carry their id directly. For a body the child index picks the collider:
    // children {4, 9} with index 1 give 9.
    if (obj->getUserIndex() > 0) return static_cast<uint32_t>(obj->getUserIndex());
    auto it = bodies.find(static_cast<uint32_t>(obj->getUserIndex2()));
    if (it == bodies.end() || it->second.children.empty()) return 0;
    const auto& children = it->second.children;
    // An index outside the list falls back to the first child, so the contact is still credited to
    // the body.
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return children.front();
    return children[static_cast<size_t>(childIndex)];
  }

  bool Passes(uint32_t id, uint32_t mask, TriggerQuery triggers) const {
    auto it = colliders.find(id);
    if (it == colliders.end() || !it->second.enabled) return false;
    if (triggers == TriggerQuery::Ignore && it->second.desc.isTrigger) return false;
    return InMask(it->second.desc.layer, mask);
  }

  // Whether a trigger pair means something: two colliders that never moved entered nothing.
  bool CanMeet(const ColliderRec& a, const ColliderRec& b) const {
    // Parts of one body do not enter each other. Otherwise one side must ride on a body or have
    // been moved: a trigger placed around a wall reports nothing until one of the two moves.
    if (a.desc.body && a.desc.body == b.desc.body) return false;
    return a.desc.body || b.desc.body || a.moved || b.moved;
  }

  Vec3 VelocityAt(uint32_t colliderId, const Vec3& point) const {
    const ColliderRec& c = colliders.at(colliderId);
    const BodyRec* b = FindBody(c.desc.body);
    // A collider without a body counts as still, even when it is moved by hand.
    if (!b) return Vec3(0.0f);
    // Bullet wants the point relative to the centre of mass and adds the spin: 2 metres from the
    // axis of a body turning at 3 radians per second, the spin adds 6 metres per second.
    btVector3 rel = ToBt(point) - b->rigid->getCenterOfMassPosition();
    return FromBt(b->rigid->getVelocityInLocalPoint(rel));
  }

  void FollowBodies() {
    for (auto& [id, c] : colliders) {
      // Compound children have no object and move with the body. Triggers and meshes are carried
      // along here, after the step and before CollectTriggers, which would otherwise test their
      // old places.
      if (!c.object || !c.desc.body) continue;
      const BodyRec& b = bodies.at(c.desc.body.value);
      c.object->setWorldTransform(BodyTransform(b) * c.local);
      if (c.inWorld) world.updateSingleAabb(c.object.get());
    }
  }

  // Gathers the solid pairs touching now and compares them with those of the last step: new keys
  // give enter events, missing ones exit events.
  void CollectCollisions() {
    std::map<PairKey, PairInfo> now;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const btManifoldPoint* deepest = nullptr;
      for (int p = 0; p < m->getNumContacts(); ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        // Bullet also keeps points that are close but still apart. More than 5 mm is no touch; of
        // the rest, the deepest point, with the lowest distance, speaks for the manifold.
        if (pt.getDistance() > kTouchDistance) continue;
        if (!deepest || pt.getDistance() < deepest->getDistance()) deepest = &pt;
      }
      if (!deepest) continue;
      uint32_t a = ResolveCollider(m->getBody0(), deepest->m_index0);
      uint32_t b = ResolveCollider(m->getBody1(), deepest->m_index1);
      if (!a || !b || a == b) continue;
      PairInfo info;
      info.point = FromBt(deepest->getPositionWorldOnB());
      info.normal = FromBt(deepest->m_normalWorldOnB);  // points from body1 toward body0
      // The normal belongs to the order of the ids and turns with them. A manifold of 9 and 4 is
      // stored as (4, 9) with its normal negated, so it points from 9 to 4.
      if (a > b) {
        std::swap(a, b);
        info.normal = -info.normal;
      }
      info.relativeVelocity = VelocityAt(a, info.point) - VelocityAt(b, info.point);
      // A pair can have several manifolds; emplace keeps the details of the first one found.
      now.emplace(PairKey{a, b}, info);
    }
    for (const auto& [key, info] : now)
      if (!touching.count(key)) Emit(ContactKind::CollisionEnter, key, info);
    // An exit carries the point and normal of the last step in which the pair touched. Emit looks
    // both ids up with at(), so both must still exist.
    for (const auto& [key, info] : touching)
      if (!now.count(key) && colliders.count(key.first) && colliders.count(key.second))
        Emit(ContactKind::CollisionExit, key, info);
    touching = std::move(now);
  }

  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Impl& impl;
    const btCollisionObject* self;
    std::set<uint32_t> found;
    OverlapCollector(const Impl& i, const btCollisionObject* s) : impl(i), self(s) {}
    // Replaces Bullet's group and mask test, which would shut out triggers with their mask of 0.
    // Only the tested object itself is left out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      // Bullet may report the tested object on either side.
      bool selfFirst = w0->getCollisionObject() == self;
      const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
      uint32_t id = impl.ResolveCollider(other->getCollisionObject(), selfFirst ? i1 : i0);
      if (id) found.insert(id);
      return 0;
    }
  };

  // Tests each active trigger against the world and compares the pairs found with those in inside,
  // giving enter, stay or exit events.
  void CollectTriggers() {
    std::set<PairKey> now;
    for (auto& [id, c] : colliders) {
      if (!c.desc.isTrigger || !c.inWorld) continue;
      OverlapCollector hits(*this, c.object.get());
      world.contactTest(c.object.get(), hits);
      for (uint32_t other : hits.found) {
        const ColliderRec& o = colliders.at(other);
        if (!o.enabled || !CanMeet(c, o)) continue;
        // Two triggers find each other from both sides; ordering the ids folds this into one pair,
        // so 7 and 4 give (4, 7) both times. With a solid collider the trigger comes first.
        PairKey key = o.desc.isTrigger ? PairKey{std::min(id, other), std::max(id, other)}
                                       : PairKey{id, other};
        now.insert(key);
      }
    }
    for (const PairKey& key : now)
      Emit(inside.count(key) ? ContactKind::TriggerStay : ContactKind::TriggerEnter, key, {});
    for (const PairKey& key : inside)
      if (!now.count(key) && colliders.count(key.first) && colliders.count(key.second))
        Emit(ContactKind::TriggerExit, key, {});
    inside = std::move(now);
  }

  void Emit(ContactKind kind, const PairKey& key, const PairInfo& info) {
    ContactEvent e;
    e.kind = kind;
    e.a = ColliderId{key.first};
    e.b = ColliderId{key.second};
    e.userA = colliders.at(key.first).desc.user;
    e.userB = colliders.at(key.second).desc.user;
    e.point = info.point;
    e.normal = info.normal;
    e.relativeVelocity = info.relativeVelocity;
    events.push_back(e);
  }

  // Used when a collider is removed. Its pairs end without an exit event, as its record is about
  // to go.
  void ForgetPairs(uint32_t id) {
    for (auto it = touching.begin(); it != touching.end();)
      it = (it->first.first == id || it->first.second == id) ? touching.erase(it) : std::next(it);
    for (auto it = inside.begin(); it != inside.end();)
      it = (it->first == id || it->second == id) ? inside.erase(it) : std::next(it);
  }

  // Applies spring forces that last for one step, so it has to run before each stepSimulation.
  void ApplySprings() {
    for (auto& [id, j] : joints) {
      if (j.desc.kind != JointKind::Spring) continue;
      BodyRec* a = FindBody(j.desc.body);
      BodyRec* b = FindBody(j.desc.connectedBody);
      if (!a) continue;
      btVector3 pa = BodyTransform(*a) * ToBt(j.desc.anchor);
      btVector3 pb =
          b ? BodyTransform(*b) * ToBt(j.desc.connectedAnchor) : ToBt(j.desc.connectedAnchor);
      btVector3 delta = pb - pa;
      float d = delta.length();
      // Anchors on the same spot give no direction to pull in.
      if (d < 1e-6f) continue;
      btVector3 dir = delta / d;
      btVector3 ra = pa - a->rigid->getCenterOfMassPosition();
      btVector3 va = a->rigid->getVelocityInLocalPoint(ra);
      btVector3 vb(0, 0, 0), rb(0, 0, 0);
      if (b) {
        rb = pb - b->rigid->getCenterOfMassPosition();
        vb = b->rigid->getVelocityInLocalPoint(rb);
      }
      // Positive while the anchors move apart, so the damper works against both stretching and
      // shortening.
      float stretchSpeed = (vb - va).dot(dir);
      // With spring 10, rest length 1, distance 1.5, damper 0.2 and the anchors parting at 1 metre
      // per second, this is 5 + 0.2 = 5.2 from a toward b; b gets the opposite.
      btVector3 force = dir * (j.desc.spring * (d - j.restLength) + j.desc.damper * stretchSpeed);
      if (!a->desc.isKinematic) {
        // A sleeping body would not be moved by the force.
        a->rigid->activate(true);
        a->rigid->applyForce(force, ra);
      }
      if (b && !b->desc.isKinematic) {
        b->rigid->activate(true);
        b->rigid->applyForce(-force, rb);
      }
    }
  }

  // Has to run before a body is freed, since Bullet's constraints refer to their bodies directly.
  void RemoveJointsOf(uint32_t bodyId) {
    for (auto it = joints.begin(); it != joints.end();) {
      if (it->second.desc.body.value == bodyId || it->second.desc.connectedBody.value == bodyId) {
        if (it->second.constraint) world.removeConstraint(it->second.constraint.get());
        it = joints.erase(it);
      } else {
        ++it;
      }
    }
  }

  struct RayCollector : btCollisionWorld::RayResultCallback {
    const Impl& impl;
    uint32_t mask;
    TriggerQuery triggers;
    std::vector<RayHit> hits;
    std::vector<float> fractions;
    RayCollector(const Impl& i, uint32_t m, TriggerQuery t) : impl(i), mask(m), triggers(t) {}
    // Bullet's groups are passed over here; Passes filters by layer and trigger setting instead.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      const btCollisionObject* obj = r.m_collisionObject;
      bool isBody = obj->getUserIndex() <= 0;
      // Bullet puts a mesh's triangle index and a compound's child index in the same field, so the
      // kind of object decides how it is read.
      int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      uint32_t id = impl.ResolveCollider(obj, isBody ? part : -1);
      if (!id || !impl.Passes(id, mask, triggers)) return m_closestHitFraction;
      RayHit hit;
      hit.collider = ColliderId{id};
      btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                  : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hit.normal = glm::normalize(FromBt(n));
      const ColliderRec& c = impl.colliders.at(id);
      hit.user = c.desc.user;
      if (c.desc.shape == ShapeKind::Mesh) hit.triangleIndex = part;
      hits.push_back(hit);
      fractions.push_back(r.m_hitFraction);
      // The fraction is returned unchanged, so Bullet does not shorten the ray and farther hits
      // are collected too. One mesh can therefore appear more than once.
      return m_closestHitFraction;
    }
  };

  // Where on its texture a mesh collider was hit, from the barycentric weights of the point.
  Vec2 TextureCoordOf(const ColliderRec& c, int triangle, const Vec3& worldPoint) const {
    const CollisionMesh* m = c.desc.mesh.get();
    // There must be one texture coordinate per position, as both are read with the same index. The
    // checks below keep triangle and vertex numbers inside their arrays.
    if (!m || m->uvs.size() != m->positions.size() || triangle < 0) return Vec2(0.0f);
    size_t base = static_cast<size_t>(triangle) * 3;
    if (base + 2 >= m->indices.size()) return Vec2(0.0f);
    btVector3 local = c.object->getWorldTransform().inverse() * ToBt(worldPoint);
    Vec3 s = glm::max(AbsScale(c.scale), Vec3(1e-6f));
    Vec3 p = FromBt(local) / s + c.desc.center;
    uint32_t i0 = m->indices[base], i1 = m->indices[base + 1], i2 = m->indices[base + 2];
    if (std::max({i0, i1, i2}) >= m->positions.size()) return Vec2(0.0f);
    Vec3 a = m->positions[i0], b = m->positions[i1], cc = m->positions[i2];
    Vec3 e0 = b - a, e1 = cc - a, ep = p - a;
    float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
    float d20 = glm::dot(ep, e0), d21 = glm::dot(ep, e1);
    float denom = d00 * d11 - d01 * d01;
    // A triangle of almost no area has no usable weights, so its first corner answers.
    if (std::abs(denom) < 1e-12f) return m->uvs[i0];
    // v and w weigh the second and third corner and u takes the rest, so the three add up to 1.
    // Halfway between the first two corners they are u = 0.5, v = 0.5 and w = 0.
    float v = (d11 * d20 - d01 * d21) / denom;
    float w = (d00 * d21 - d01 * d20) / denom;
    float u = 1.0f - v - w;
    return m->uvs[i0] * u + m->uvs[i1] * v + m->uvs[i2] * w;
  }

  std::vector<RayHit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t mask, TriggerQuery triggers) const {
    float len = glm::length(direction);
    // The comparisons are negated so that NaN is refused along with a zero direction or distance.
    if (!(len > 1e-8f) || !(maxDistance > 0.0f)) return {};
    Vec3 dir = direction / len;
    float reach = std::min(maxDistance, kRayFar);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    RayCollector collector(*this, mask, triggers);
    world.rayTest(from, to, collector);
    std::vector<RayHit> out = std::move(collector.hits);
    for (size_t i = 0; i < out.size(); ++i) {
      // Bullet's fraction is a share of the capped ray: 0.25 with a reach of 40 is 10 metres.
      out[i].distance = collector.fractions[i] * reach;
      out[i].point = origin + dir * out[i].distance;
      const ColliderRec& c = colliders.at(out[i].collider.value);
      if (out[i].triangleIndex >= 0)
        out[i].textureCoord = TextureCoordOf(c, out[i].triangleIndex, out[i].point);
    }
    // Raycast returns the first entry as the nearest hit, so it depends on this order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return out;
  }

  std::vector<ColliderId> Overlap(btCollisionShape& shape, const btTransform& at, uint32_t mask,
                                  TriggerQuery triggers) const {
    // The probe is not added to the world and carries no collider id; contactTest only needs its
    // shape and place.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    OverlapCollector hits(*this, &probe);
    const_cast<btDiscreteDynamicsWorld&>(world).contactTest(&probe, hits);
    std::vector<ColliderId> out;
    // The ids come from a set, so each collider appears once, in rising order of id, even when it
    // is touched at many points.
    for (uint32_t id : hits.found)
      if (Passes(id, mask, triggers)) out.push_back(ColliderId{id});
    return out;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because destroying impl_ needs its full type.
PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc, const Pose& ownerPose) {
  uint32_t id = impl_->nextId++;
  Impl::ColliderRec& c = impl_->colliders[id];
  c.desc = desc;
  c.desc.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
  c.ownerPose = ownerPose;
  c.scale = ownerPose.scale;
  Impl::BodyRec* body = impl_->FindBody(desc.body);
  // A body the world does not know is cleared, so the collider becomes a standalone one and later
  // lookups with at() do not throw.
  if (!body) c.desc.body = BodyId{};
  impl_->BuildShape(c);
  if (body) {
    // The place is kept relative to the body: a body at x = 1 and a collider at x = 3, both
    // unrotated, give x = 2.
    c.local = impl_->BodyTransform(*body).inverse() * Impl::ColliderFrame(c.desc, ownerPose);
    body->colliders.push_back(id);
  }
  // The collider must be in the body's list by now, since RebuildBody fills the compound from it.
  if (Impl::IsCompoundChild(c))
    impl_->RebuildBody(*body);
  else
    impl_->MakeStandalone(id, c);
  return ColliderId{id};
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
  Impl::ColliderRec* c = impl_->FindCollider(id);
  if (!c) return;
  impl_->ForgetPairs(id.value);
  impl_->RemoveFromWorld(*c);
  Impl::BodyRec* body = impl_->FindBody(c->desc.body);
  bool child = Impl::IsCompoundChild(*c);
  // RebuildBody looks up each listed id with at(), so the id leaves the list before its record is
  // erased.
  if (body) std::erase(body->colliders, id.value);
  std::unique_ptr<btCollisionShape> keep = std::move(c->shape);  // the compound still points at it
  std::unique_ptr<btBvhTriangleMeshShape> keepBase = std::move(c->meshBase);
  std::unique_ptr<btTriangleIndexVertexArray> keepArray = std::move(c->meshArray);
  impl_->colliders.erase(id.value);
  if (body && child) impl_->RebuildBody(*body);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& ownerPose) {
  Impl::ColliderRec* c = impl_->FindCollider(id);
  if (!c) return;
  const Pose& old = c->ownerPose;
  if (old.position == ownerPose.position && old.rotation == ownerPose.rotation &&
      old.scale == ownerPose.scale)
    return;
  // old refers to c->ownerPose itself, so the scales must be compared before the new pose is
  // stored.
  bool rescaled = old.scale != ownerPose.scale;
  c->ownerPose = ownerPose;
  Impl::BodyRec* body = impl_->FindBody(c->desc.body);
  if (!body) {
    // From now on the collider can form trigger pairs, see CanMeet. An unchanged pose has returned
    // above, so syncing alone does not set this.
    c->moved = true;
    c->object->setWorldTransform(Impl::ColliderFrame(c->desc, ownerPose));
    if (rescaled) {
      // Bullet keeps per-pair state made for the old shape: the object goes out and back in.
      bool wasIn = c->inWorld;
      impl_->RemoveFromWorld(*c);
      c->scale = ownerPose.scale;
      impl_->BuildShape(*c);
      c->object->setCollisionShape(c->shape.get());
      if (wasIn) impl_->AddToWorld(*c);
    } else if (c->inWorld) {
      impl_->world.updateSingleAabb(c->object.get());
    }
    return;
  }
  // On a body: only a change of the offset from the body, or of scale, needs work.
  btTransform local =
      impl_->BodyTransform(*body).inverse() * Impl::ColliderFrame(c->desc, ownerPose);
  // Composing the body's pose with the owner's leaves rounding noise: ignore what is below it.
  bool shifted = (local.getOrigin() - c->local.getOrigin()).length2() > 1e-8f ||
                 std::abs(local.getRotation().dot(c->local.getRotation())) < 1.0f - 1e-6f;
  // A shift counts from 0.1 mm (1e-8 squared) or about 0.16 degrees. c->local is the last offset
  // applied, so a slow drift adds up until it counts.
  if (!shifted && !rescaled) return;
  c->local = local;
  // Keeps the former shape alive until the compound or the object has let go of it.
  std::unique_ptr<btCollisionShape> oldShape;
  if (rescaled) {
    c->scale = ownerPose.scale;
    oldShape = std::move(c->shape);
    impl_->BuildShape(*c);
  }
  if (Impl::IsCompoundChild(*c)) {
    auto& children = body->children;
    auto at = std::find(children.begin(), children.end(), id.value);
    // Moving the child in place works only while it is in the compound with its old shape. A
    // disabled child is not in there, and a rescaled one has a new shape.
    if (rescaled || at == children.end()) {
      impl_->RebuildBody(*body);
    } else {
      body->compound->updateChildTransform(static_cast<int>(at - children.begin()), local);
      impl_->world.updateSingleAabb(body->rigid.get());
    }
  } else {
    bool readd = rescaled && c->inWorld;
    if (readd) impl_->RemoveFromWorld(*c);
    c->object->setCollisionShape(c->shape.get());
    c->object->setWorldTransform(impl_->BodyTransform(*body) * c->local);
    if (readd)
      impl_->AddToWorld(*c);
    else if (c->inWorld)
      impl_->world.updateSingleAabb(c->object.get());
  }
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  Impl::ColliderRec* c = impl_->FindCollider(id);
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  // A compound has no switch for a single child, so the body is rebuilt with or without it.
  if (Impl::IsCompoundChild(*c)) {
    impl_->RebuildBody(impl_->bodies.at(c->desc.body.value));
  } else if (enabled) {
    impl_->AddToWorld(*c);
  } else {
    impl_->RemoveFromWorld(*c);
  }
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
  if (Impl::ColliderRec* c = impl_->FindCollider(id))
    c->desc.layer = std::clamp(layer, 0, kLayerCount - 1);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
  const Impl::ColliderRec* c = impl_->FindCollider(id);
  return c && c->enabled;
}

const ColliderDesc* PhysicsWorld::Collider(ColliderId id) const {
  const Impl::ColliderRec* c = impl_->FindCollider(id);
  return c ? &c->desc : nullptr;
}

std::optional<std::pair<Vec3, Vec3>> PhysicsWorld::ColliderBounds(ColliderId id) const {
  const Impl::ColliderRec* c = impl_->FindCollider(id);
  if (!c || !c->enabled) return std::nullopt;
  btTransform t;
  // A compound child has no object, so its place is worked out from the body.
  if (c->object) {
    t = c->object->getWorldTransform();
  } else {
    t = impl_->BodyTransform(impl_->bodies.at(c->desc.body.value)) * c->local;
  }
  btVector3 lo, hi;
  c->shape->getAabb(t, lo, hi);
  return std::pair{FromBt(lo), FromBt(hi)};
}

BodyId PhysicsWorld::AddBody(const BodyDesc& desc, const Vec3& position, const Quat& rotation) {
  uint32_t id = impl_->nextId++;
  Impl::BodyRec& b = impl_->bodies[id];
  b.desc = desc;
  b.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(std::max(desc.mass, 1e-3f), nullptr,
                                                b.compound.get());
  b.rigid = std::make_unique<btRigidBody>(info);
  b.rigid->setWorldTransform(MakeTransform(position, rotation));
  // Bullet derives a kinematic body's velocity from the change since this transform. Left at the
  // origin, it would make the first step see a jump.
  b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
  b.rigid->setUserIndex(-1);
  b.rigid->setUserIndex2(static_cast<int>(id));
  b.rigid->setDamping(std::clamp(desc.drag, 0.0f, 1.0f), std::clamp(desc.angularDrag, 0.0f, 1.0f));
  impl_->ApplyMass(b);
  impl_->AddBodyToWorld(b);
  return BodyId{id};
}

void PhysicsWorld::RemoveBody(BodyId id) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b) return;
  // The constraints refer to the rigid body, so they go before it does.
  impl_->RemoveJointsOf(id.value);
  btTransform at = impl_->BodyTransform(*b);
  impl_->world.removeRigidBody(b->rigid.get());
  // A copy, because the list is erased with the body's record and is needed once more after that.
  std::vector<uint32_t> riders = b->colliders;
  for (uint32_t cid : riders) {
    Impl::ColliderRec& c = impl_->colliders.at(cid);
    impl_->RemoveFromWorld(c);
    c.desc.body = BodyId{};
    // The rider keeps its place in the world and is moved by hand from now on.
    btTransform frame = at * c.local;
    Vec3 offset = FromBt(frame.getBasis() * ToBt(c.desc.center * c.ownerPose.scale));
    // Undoes what ColliderFrame adds. A frame at x = 5 with a centre offset of 1 gives an owner at
    // x = 4, from which ColliderFrame gets 5 again.
    c.ownerPose.position = FromBt(frame.getOrigin()) - offset;
    c.ownerPose.rotation = FromBt(frame.getRotation());
    c.object.reset();
  }
  while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
  impl_->bodies.erase(id.value);
  // Former compound children get a collision object here for the first time; disabled riders get
  // one too but stay out of the world.
  for (uint32_t cid : riders) impl_->MakeStandalone(cid, impl_->colliders.at(cid));
}

void PhysicsWorld::SetBodyPose(BodyId id, const Vec3& position, const Quat& rotation) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b) return;
  btTransform t = MakeTransform(position, rotation);
  // An equal pose returns early, so syncing a body that has not moved does not wake it.
  if (b->rigid->getWorldTransform() == t) return;
  b->rigid->setWorldTransform(t);
  // For a kinematic body the old transform is left, because Bullet takes its velocity from the
  // difference. A free body is simply put in its new place.
  if (!b->desc.isKinematic) b->rigid->setInterpolationWorldTransform(t);
  b->rigid->activate(true);
  impl_->world.updateSingleAabb(b->rigid.get());
}

Vec3 PhysicsWorld::BodyPosition(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b ? FromBt(b->rigid->getWorldTransform().getOrigin()) : Vec3(0.0f);
}

Quat PhysicsWorld::BodyRotation(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b ? FromBt(b->rigid->getWorldTransform().getRotation()) : Quat{1.0f, 0.0f, 0.0f, 0.0f};
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b ? FromBt(b->rigid->getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyId id, const Vec3& velocity) {
  Impl::BodyRec* b = impl_->FindBody(id);
  // A kinematic body moves by its poses, so a velocity set by hand is ignored.
  if (!b || b->desc.isKinematic) return;
  b->rigid->setLinearVelocity(ToBt(velocity));
  b->rigid->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b ? FromBt(b->rigid->getAngularVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& velocity) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b || b->desc.isKinematic) return;
  b->rigid->setAngularVelocity(ToBt(velocity));
  b->rigid->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, const Vec3& force, ForceMode mode) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b || b->desc.isKinematic) return;
  btRigidBody* rb = b->rigid.get();
  float mass = std::max(b->desc.mass, 1e-3f);
  switch (mode) {
    case ForceMode::Force:
      rb->applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a mass of
      // 2 becomes a force of 6.
      rb->applyCentralForce(ToBt(force * mass));
      break;
    case ForceMode::Impulse:
      rb->applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      // Changes the velocity at once and without regard to mass, unlike the impulse above.
      rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(force));
      break;
  }
  rb->activate(true);
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b || b->desc.isKinematic == kinematic) return;
  b->desc.isKinematic = kinematic;
  // Flags and collision groups are taken up when a body is added, so it goes out before the change
  // and in again after it.
  impl_->world.removeRigidBody(b->rigid.get());
  if (kinematic) {
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
  }
  impl_->ApplyMass(*b);
  impl_->AddBodyToWorld(*b);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b && b->desc.isKinematic;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b) return;
  b->desc.useGravity = useGravity;
  // The flag decides whether Bullet hands world gravity to the body later; setGravity changes what
  // it feels now.
  Impl::SetGravityFlag(*b->rigid, useGravity);
  b->rigid->setGravity(useGravity ? impl_->world.getGravity() : btVector3(0, 0, 0));
  b->rigid->activate(true);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b) return;
  b->desc.mass = std::max(mass, 1e-3f);
  impl_->ApplyMass(*b);
}

void PhysicsWorld::SetDamping(BodyId id, float drag, float angularDrag) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b) return;
  // The description keeps the values as given, while Bullet gets them limited to 0 to 1.
  b->desc.drag = drag;
  b->desc.angularDrag = angularDrag;
  b->rigid->setDamping(std::clamp(drag, 0.0f, 1.0f), std::clamp(angularDrag, 0.0f, 1.0f));
}

void PhysicsWorld::SetFreezeRotation(BodyId id, bool freeze) {
  Impl::BodyRec* b = impl_->FindBody(id);
  if (!b || b->desc.freezeRotation == freeze) return;
  b->desc.freezeRotation = freeze;
  impl_->ApplyMass(*b);
  b->rigid->activate(true);
}

float PhysicsWorld::Mass(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b ? b->desc.mass : 0.0f;
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const Impl::BodyRec* b = impl_->FindBody(id);
  return b && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

JointId PhysicsWorld::AddJoint(const JointDesc& desc) {
  Impl::BodyRec* a = impl_->FindBody(desc.body);
  if (!a) return JointId{};
  Impl::BodyRec* b = impl_->FindBody(desc.connectedBody);
  uint32_t id = impl_->nextId++;
  Impl::JointRec& j = impl_->joints[id];
  j.desc = desc;
  if (!b) j.desc.connectedBody = BodyId{};
  btTransform ta = impl_->BodyTransform(*a);
  btVector3 worldAnchor = ta * ToBt(desc.anchor);
  // Takes the anchor's present place, seen from the connected body or in world space, so joining
  // does not pull the bodies together.
  if (desc.autoConnectedAnchor)
    j.desc.connectedAnchor =
        FromBt(b ? impl_->BodyTransform(*b).inverse() * worldAnchor : worldAnchor);
  btVector3 pivotA = ToBt(j.desc.anchor), pivotB = ToBt(j.desc.connectedAnchor);
  btRigidBody& ra = *a->rigid;
  // Bullet's constraints want two bodies; its shared fixed body stands for the world, so pivotB
  // can stay in world space.
  btRigidBody& rb = b ? *b->rigid : btTypedConstraint::getFixedBody();
  switch (desc.kind) {
    case JointKind::Fixed: {
      btTransform frameA(btQuaternion::getIdentity(), pivotA);
      btTransform tb = b ? impl_->BodyTransform(*b) : btTransform::getIdentity();
      // Keeps the present turn between the bodies. The origin is then replaced by pivotB, so a
      // connected anchor set by hand still counts.
      btTransform frameB = tb.inverse() * ta * frameA;
      frameB.setOrigin(pivotB);
      auto fixed = std::make_unique<btFixedConstraint>(ra, rb, frameA, frameB);
      for (int axis = 0; axis < 6; ++axis) fixed->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
      j.constraint = std::move(fixed);
      break;
    }
    case JointKind::Hinge: {
      btVector3 axisA = ToBt(glm::normalize(desc.axis));
      btVector3 axisWorld = ta.getBasis() * axisA;
      // The transpose of a rotation is its inverse, so this turns the world axis into b's space.
      btVector3 axisB = b ? impl_->BodyTransform(*b).getBasis().transpose() * axisWorld : axisWorld;
      j.constraint = std::make_unique<btHingeConstraint>(ra, rb, pivotA, pivotB, axisA, axisB);
      break;
    }
    case JointKind::Ball:
      j.constraint = std::make_unique<btPoint2PointConstraint>(ra, rb, pivotA, pivotB);
      break;
    case JointKind::Spring: {
      btVector3 pb = b ? impl_->BodyTransform(*b) * pivotB : pivotB;
      // A negative rest length takes the distance between the anchors now; 0 is a real length of
      // zero.
      j.restLength = desc.restLength >= 0.0f ? desc.restLength : (pb - worldAnchor).length();
      break;
    }
  }
  // The second argument stops the joined bodies from colliding with each other. A spring has no
  // constraint and skips this.
  if (j.constraint) impl_->world.addConstraint(j.constraint.get(), true);
  ra.activate(true);
  return JointId{id};
}

void PhysicsWorld::RemoveJoint(JointId id) {
  auto it = impl_->joints.find(id.value);
  if (it == impl_->joints.end()) return;
  if (it->second.constraint) impl_->world.removeConstraint(it->second.constraint.get());
  // A body held by the joint may be asleep and would otherwise stay where it hung.
  if (Impl::BodyRec* a = impl_->FindBody(it->second.desc.body)) a->rigid->activate(true);
  impl_->joints.erase(it);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  impl_->world.setGravity(ToBt(gravity));
  for (auto& [id, b] : impl_->bodies) b.rigid->activate(true);
}

Vec3 PhysicsWorld::Gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::Step() {
  impl_->events.clear();
  impl_->ApplySprings();
  // With a substep limit of 0, Bullet advances once by exactly the given time.
  impl_->world.stepSimulation(kFixedStep, 0, kFixedStep);
  impl_->FollowBodies();
  impl_->CollectCollisions();
  impl_->CollectTriggers();
}

// The next Step clears this list, so a caller that needs the events for longer has to copy them.
const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->events; }

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            TriggerQuery triggers) const {
  std::vector<RayHit> hits = impl_->Cast(origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction,
                                             float maxDistance, uint32_t layerMask,
                                             TriggerQuery triggers) const {
  return impl_->Cast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                    uint32_t layerMask,
                                                    TriggerQuery triggers) const {
  // A radius of zero or less becomes a tiny ball, which in effect tests a point.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return impl_->Overlap(sphere, MakeTransform(center, Quat{1, 0, 0, 0}), layerMask, triggers);
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                 const Quat& rotation, uint32_t layerMask,
                                                 TriggerQuery triggers) const {
  // Signs are dropped and each half extent gets a floor, so a flat or inverted box still gives a
  // thin probe.
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
  return impl_->Overlap(box, MakeTransform(center, rotation), layerMask, triggers);
}

}  // namespace kw
