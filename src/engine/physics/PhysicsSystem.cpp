// The physics step of the frame: objects to bodies, one step, bodies to objects, then contacts.
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

namespace {

// Keeps scene components and the physics world in step. PhysicsStep pushes changed fields and
// transforms into the world, steps it, writes moving bodies back to their transforms and then
// hands the contact events to component hooks. Components report their coming and going through
// Enabled, Disabled and Destroyed, which keep the lists that the sync passes walk. The lists hold
// Refs, so entries whose component has died can be noticed and dropped. The instance in use is
// reached through gPhysics.
PhysicsSystem* gPhysics = nullptr;

Pose PoseOf(const SceneObject& object) {
  Pose p;
  p.position = object.transform.Position();
  p.rotation = object.transform.Rotation();
  p.scale = object.transform.LossyScale();
  return p;
}

// Whether the world's copy of a collider still matches its fields (the layer aside).
bool SameShape(const ColliderDesc& a, const ColliderDesc& b) {
  // Meshes compare by pointer, not by content, and the body is not compared. Exact float
  // comparison works because both sides are copied from the same fields.
  return a.shape == b.shape && a.center == b.center && a.size == b.size && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction && a.mesh == b.mesh &&
         a.isTrigger == b.isTrigger;
}

// Adds to the shape what all colliders share. The body is left unset, since Build finds it by
// walking up the parents.
ColliderDesc Wanted(const Collider& c, const ColliderDesc& shape) {
  ColliderDesc d = shape;
  d.isTrigger = c.isTrigger;
  d.center = c.center;
  d.layer = c.Object().layer;
  return d;
}

BodyDesc Settings(const Rigidbody& b) {
  BodyDesc d;
  d.mass = b.mass;
  d.drag = b.drag;
  d.angularDrag = b.angularDrag;
  d.useGravity = b.useGravity;
  d.isKinematic = b.isKinematic;
  d.freezeRotation = b.freezeRotation;
  return d;
}

// Runs before loops that dereference their Refs without a check.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

// Every component of the collider's object, and of its body's object when that is another:
// trigger and collision hooks reach disabled components too, as contacts are not per frame.
template <class F>
void Tell(Collider& collider, F&& hook) {
  // The targets are gathered as Refs before the first hook runs, because a hook may add or destroy
  // components; those gone by their turn are skipped.
  std::vector<Ref<Component>> targets;
  auto add = [&targets](SceneObject& o) {
    for (const auto& c : o.Components()) targets.emplace_back(c.get());
  };
  add(collider.Object());
  // With the body on the collider's own object, adding that object again would call each hook
  // twice.
  if (Rigidbody* body = collider.AttachedBody(); body && &body->Object() != &collider.Object())
    add(body->Object());
  for (Ref<Component>& c : targets)
    if (Component* live = c.TryGet()) hook(*live);
}

}  // namespace

PhysicsSystem::PhysicsSystem() { gPhysics = this; }

PhysicsSystem::~PhysicsSystem() {
  // A newer system may have taken the place, and then it must stay current.
  if (gPhysics == this) gPhysics = nullptr;
}

PhysicsSystem& PhysicsSystem::Current() {
  if (!gPhysics) throw std::logic_error("no physics is running");
  return *gPhysics;
}

Collider* PhysicsSystem::Find(ColliderId id) const {
  auto it = colliders_.find(id.value);
  return it == colliders_.end() ? nullptr : it->second.TryGet();
}

void PhysicsSystem::Build(Collider& c) {
  // A rebuild gives the collider a new id. Removing the old one makes the world forget its
  // contacts, so pairs that still touch start again with an enter event.
  if (c.id_) {
    world_.RemoveCollider(c.id_);
    colliders_.erase(c.id_.value);
  }
  ColliderDesc desc = Wanted(c, c.Shape());
  c.body_.Reset();
  for (SceneObject* o = &c.Object(); o; o = o->Parent()) {
    // A Rigidbody without an id is not in the world, so the search goes on to the next parent.
    if (Rigidbody* rb = o->Get<Rigidbody>(); rb && rb->id_) {
      c.body_ = rb;
      desc.body = rb->id_;
      break;
    }
  }
  c.built_ = desc;
  c.id_ = world_.AddCollider(desc, PoseOf(c.Object()));
  colliders_[c.id_.value] = Ref<Collider>(&c);
  // RebuildRiders also rebuilds disabled colliders, and AddCollider starts them enabled.
  if (!c.IsActiveAndEnabled()) world_.SetColliderEnabled(c.id_, false);
}

void PhysicsSystem::Enabled(Collider& c) {
  if (!c.id_) {
    Build(c);
    return;
  }
  // SyncColliders passes over disabled colliders, so the world's pose may be out of date. It is
  // set first so that the collider does not come back at its old place.
  world_.SetColliderPose(c.id_, PoseOf(c.Object()));
  world_.SetColliderEnabled(c.id_, true);
}

// The world keeps the record and the id, so enabling again needs no rebuild and pairs it was in
// can still end with an exit event.
void PhysicsSystem::Disabled(Collider& c) { world_.SetColliderEnabled(c.id_, false); }

void PhysicsSystem::Destroyed(Collider& c) {
  world_.RemoveCollider(c.id_);
  colliders_.erase(c.id_.value);
  c.id_ = ColliderId{};
}

void PhysicsSystem::Enabled(Rigidbody& b) {
  if (b.id_) return;
  b.built_ = Settings(b);
  const Transform& t = b.Object().transform;
  b.id_ = world_.AddBody(b.built_, t.Position(), t.Rotation());
  // Remembered from the start, so the first sync does not take the starting pose for a move made
  // by someone else.
  b.wrotePosition_ = t.Position();
  b.wroteRotation_ = t.Rotation();
  bodies_.emplace_back(&b);
  // Must follow the setting of b.id_, as Build attaches colliders only to a body that has one.
  RebuildRiders(b);
}

void PhysicsSystem::Disabled(Rigidbody& b) {
  if (!b.id_) return;
  world_.RemoveBody(b.id_);
  b.id_ = BodyId{};
  std::erase_if(bodies_, [&b](const Ref<Rigidbody>& r) { return !r || r.TryGet() == &b; });
  // RemoveBody leaves the colliders in the world as standalone shapes, so only their link to the
  // body is cleared.
  for (auto& [id, ref] : colliders_)
    if (Collider* c = ref.TryGet(); c && c->body_.TryGet() == &b) c->body_.Reset();
}

// Colliders made before their body was: they join it now.
void PhysicsSystem::RebuildRiders(Rigidbody& body) {
  // Collected first, because Build erases from and inserts into colliders_, which would upset the
  // loop over it.
  std::vector<Collider*> riders;
  for (auto& [id, ref] : colliders_) {
    Collider* c = ref.TryGet();
    if (!c) continue;
    for (SceneObject* o = &c->Object(); o; o = o->Parent()) {
      Rigidbody* rb = o->Get<Rigidbody>();
      if (!rb) continue;
      if (rb == &body) riders.push_back(c);
      // The nearest Rigidbody decides; a collider below another one is not taken over.
      break;
    }
  }
  for (Collider* c : riders) Build(*c);
}

void PhysicsSystem::Enabled(Joint& j) {
  // SetConnectedBody calls this for a joint already in the list, which must not be entered twice.
  if (std::none_of(joints_.begin(), joints_.end(),
                   [&j](const Ref<Joint>& r) { return r.TryGet() == &j; }))
    joints_.emplace_back(&j);
  Build(j);
}

void PhysicsSystem::Disabled(Joint& j) {
  world_.RemoveJoint(j.id_);
  j.id_ = JointId{};
  j.builtBody_ = j.builtConnected_ = BodyId{};
  std::erase_if(joints_, [&j](const Ref<Joint>& r) { return !r || r.TryGet() == &j; });
}

void PhysicsSystem::Build(Joint& j) {
  Rigidbody* own = j.Object().Get<Rigidbody>();
  Rigidbody* other = j.connectedBody.TryGet();
  BodyId body = own ? own->id_ : BodyId{};
  BodyId connected = other ? other->id_ : BodyId{};
  // Runs on every sync, so an unchanged joint returns here. Only the two body ids are compared: a
  // new anchor or axis takes effect when the joint is next rebuilt.
  if (j.id_ && body == j.builtBody_ && connected == j.builtConnected_) return;
  world_.RemoveJoint(j.id_);
  j.id_ = JointId{};
  j.builtBody_ = body;
  j.builtConnected_ = connected;
  // No connected component means a joint to the world. One that is set but has no id yet makes the
  // joint wait, and a later SyncJoints tries again.
  if (!body || (other && !connected)) return;  // waits for its bodies
  JointDesc desc;
  desc.kind = j.Kind();
  desc.body = body;
  desc.connectedBody = connected;
  desc.anchor = j.anchor;
  desc.axis = j.axis;
  desc.autoConnectedAnchor = j.autoConfigureConnectedAnchor;
  desc.connectedAnchor = j.connectedAnchor;
  j.Fill(desc);
  j.id_ = world_.AddJoint(desc);
}

void PhysicsSystem::Enabled(Rope& r) {
  if (std::none_of(ropes_.begin(), ropes_.end(),
                   [&r](const Ref<Rope>& x) { return x.TryGet() == &r; }))
    ropes_.emplace_back(&r);
}

void PhysicsSystem::Disabled(Rope& r) {
  std::erase_if(ropes_, [&r](const Ref<Rope>& x) { return !x || x.TryGet() == &r; });
}

void PhysicsSystem::SyncBodies() {
  Prune(bodies_);
  for (Ref<Rigidbody>& ref : bodies_) {
    Rigidbody& b = *ref;
    BodyDesc want = Settings(b);
    BodyDesc& had = b.built_;
    // Only differences are passed on, since some of these setters wake the body or take it out of
    // the world and put it back.
    if (want.isKinematic != had.isKinematic) world_.SetKinematic(b.id_, want.isKinematic);
    if (want.useGravity != had.useGravity) world_.SetUseGravity(b.id_, want.useGravity);
    if (want.mass != had.mass) world_.SetMass(b.id_, want.mass);
    if (want.drag != had.drag || want.angularDrag != had.angularDrag)
      world_.SetDamping(b.id_, want.drag, want.angularDrag);
    if (want.freezeRotation != had.freezeRotation)
      world_.SetFreezeRotation(b.id_, want.freezeRotation);
    had = want;
    // A kinematic body goes where its object is; a moving one only when someone else moved it.
    const Transform& t = b.Object().transform;
    Vec3 p = t.Position();
    Quat q = t.Rotation();
    if (b.isKinematic || p != b.wrotePosition_ || q != b.wroteRotation_) {
      world_.SetBodyPose(b.id_, p, q);
      b.wrotePosition_ = p;
      b.wroteRotation_ = q;
    }
  }
}

void PhysicsSystem::SyncColliders() {
  std::vector<Collider*> reshaped;
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    Collider* c = it->second.TryGet();
    if (!c) {
      // The component is gone, so the map's key is all that is left to name the world's collider.
      world_.RemoveCollider(ColliderId{it->first});
      it = colliders_.erase(it);
      continue;
    }
    ++it;
    if (!world_.IsColliderEnabled(c->id_)) continue;
    ColliderDesc want = Wanted(*c, c->Shape());
    if (!SameShape(want, c->built_)) {
      // Build changes colliders_, so rebuilding waits until the loop is over.
      reshaped.push_back(c);
      continue;
    }
    // The layer only filters queries, so it is changed in place and the collider keeps its id and
    // contacts.
    if (want.layer != c->built_.layer) {
      world_.SetColliderLayer(c->id_, want.layer);
      c->built_.layer = want.layer;
    }
    world_.SetColliderPose(c->id_, PoseOf(c->Object()));
  }
  for (Collider* c : reshaped) Build(*c);
}

void PhysicsSystem::SyncJoints() {
  Prune(joints_);
  for (Ref<Joint>& j : joints_) Build(*j);
}

void PhysicsSystem::SyncTransforms() {
  // Bodies go first, because a collider's offset is measured from its body's pose; with the old
  // pose, a moved body would look like a shifted collider. Joints come last, as their anchors are
  // worked out from the new poses.
  SyncBodies();
  SyncColliders();
  SyncJoints();
}

void PhysicsSystem::WriteBackBodies() {
  for (Ref<Rigidbody>& ref : bodies_) {
    Rigidbody* b = ref.TryGet();
    // A kinematic body is led by its transform, so nothing flows back.
    if (!b || b->isKinematic) continue;
    Vec3 p = world_.BodyPosition(b->id_);
    Quat q = world_.BodyRotation(b->id_);
    Transform& t = b->Object().transform;
    if (p != b->wrotePosition_) t.SetPosition(p);
    if (q != b->wroteRotation_) t.SetRotation(q);
    // Read back instead of stored from p and q: the transform may return a slightly rounded value,
    // and the next SyncBodies would take the difference for an outside move.
    b->wrotePosition_ = t.Position();
    b->wroteRotation_ = t.Rotation();
  }
}

// The parameter is unused, because the world advances by its own fixed step.
void PhysicsSystem::PhysicsStep(float) {
  SyncTransforms();
  world_.Step();
  WriteBackBodies();
  // Hooks may add, remove or move colliders: the events are a copy.
  std::vector<ContactEvent> events = world_.Events();
  for (const ContactEvent& e : events) Dispatch(e);
}

void PhysicsSystem::Dispatch(const ContactEvent& e) {
  Collider* a = Find(e.a);
  Collider* b = Find(e.b);
  // A hook of an earlier event in this step may have destroyed one of them.
  if (!a || !b) return;
  // Checked before each hook, so that a component is not handed a collider destroyed by the hook
  // before it.
  Ref<Collider> aRef(a), bRef(b);
  auto both = [&](auto&& hook) {
    Tell(*a, [&](Component& c) {
      if (bRef) hook(c, *b);
    });
    Tell(*b, [&](Component& c) {
      if (aRef) hook(c, *a);
    });
  };
  switch (e.kind) {
    case ContactKind::TriggerEnter:
      both([](Component& c, Collider& other) { Hooks::TriggerEnter(c, other); });
      break;
    case ContactKind::TriggerStay:
      both([](Component& c, Collider& other) { Hooks::TriggerStay(c, other); });
      break;
    case ContactKind::TriggerExit:
      both([](Component& c, Collider& other) { Hooks::TriggerExit(c, other); });
      break;
    case ContactKind::CollisionEnter:
    case ContactKind::CollisionExit: {
      bool enter = e.kind == ContactKind::CollisionEnter;
      // The event is told from a's side: the normal points from b to a and the velocity is a's
      // minus b's. For b both signs turn, so (0, -3, 0) for a reads (0, 3, 0) for b.
      Collision toA{b, b->AttachedBody(), e.point, e.normal, e.relativeVelocity};
      Collision toB{a, a->AttachedBody(), e.point, -e.normal, -e.relativeVelocity};
      Tell(*a, [&](Component& c) {
        if (!bRef) return;
        enter ? Hooks::CollisionEnter(c, toA) : Hooks::CollisionExit(c, toA);
      });
      Tell(*b, [&](Component& c) {
        if (!aRef) return;
        enter ? Hooks::CollisionEnter(c, toB) : Hooks::CollisionExit(c, toB);
      });
      break;
    }
  }
}

void PhysicsSystem::Effects(float dt) {
  Prune(ropes_);
  // Walks a copy, so a rope enabled or disabled during Simulate cannot upset the loop.
  std::vector<Ref<Rope>> ropes = ropes_;
  for (Ref<Rope>& r : ropes)
    if (Rope* rope = r.TryGet()) rope->Simulate(dt);
}

// Collider and Joint are abstract, so only their concrete kinds are registered.
void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<SphereCollider>("SphereCollider");
  registry.Add<CapsuleCollider>("CapsuleCollider");
  registry.Add<MeshCollider>("MeshCollider");
  registry.Add<Rigidbody>("Rigidbody");
  registry.Add<FixedJoint>("FixedJoint");
  registry.Add<HingeJoint>("HingeJoint");
  registry.Add<BallJoint>("BallJoint");
  registry.Add<SpringJoint>("SpringJoint");
  registry.Add<RopeSolver>("RopeSolver");
  registry.Add<Rope>("Rope");
}

}  // namespace kw
