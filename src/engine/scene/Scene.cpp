// The lifecycle: showing and hiding run hooks at once in execution order, parents before
// children; per-frame hooks run from sorted lists; destroyed memory is freed at the end of a frame.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {
namespace {

// Owns the scene's objects and drives the hooks of their components. Showing goes through
// ActivateMany, which runs Awake and OnEnable and queues components in pending_ and starts_;
// RunStarts merges the former into the per-frame lists and runs Start, without which the update
// phases skip a component. Loading and copying hold hooks back until FinishBuild. Destroying runs
// the closing hooks at once but leaves the memory in place, because lists and loops in progress
// hold raw pointers. Flush removes those pointers and then frees, so it must not run inside a hook
// or a list walk.
Scene* gCurrent = nullptr;

int OrderOf(const Component* c) {
  const TypeInfo* t = c->Description();
  return t ? t->order : 0;
}

// Adds a parent before its children, hidden and destroyed objects included; callers do their own
// filtering.
void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (SceneObject* c : o.Children()) CollectTree(*c, out);
}

// Maps originals to their copies. An unmapped pointer comes back unchanged, so a reference leading
// out of the copied tree keeps its target.
class MapRemap : public Remap {
 public:
  std::unordered_map<const Referable*, Referable*> map;
  Referable* Map(Referable* original) const override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};

}  // namespace

Scene::Scene() { gCurrent = this; }

Scene::~Scene() {
  // Clear runs while gCurrent is still set, so OnDestroy hooks can reach the scene through
  // Current(). The test after it leaves a scene that has since become current alone.
  Clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Scene& Scene::Current() {
  if (!gCurrent) throw std::logic_error("there is no scene");
  return *gCurrent;
}

void Scene::SetCurrent(Scene* scene) { gCurrent = scene; }

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  if (parent && parent->destroyed_) throw DeadReference("made a child of a destroyed object");
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& o = *owned;
  owned_.push_back(std::move(owned));
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  // A child made under an object still being built is held back with it, and a child of a hidden
  // parent starts hidden.
  o.building_ = parent && parent->building_;
  o.shown_ = !o.building_ && (!parent || parent->shown_);
  return o;
}

SceneObject& Scene::CreateForBuild(std::string name, SceneObject* parent) {
  SceneObject& o = Create(std::move(name), parent);
  o.building_ = true;
  o.shown_ = false;
  return o;
}

void Scene::FinishBuild(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> show;
  for (SceneObject* r : roots) {
    std::vector<SceneObject*> tree;
    CollectTree(*r, tree);
    // The flags are cleared through the whole tree first, because ActivateMany stops at an object
    // that is still building.
    for (SceneObject* o : tree) o->building_ = false;
    if (r->destroyed_) continue;
    // A root under a hidden parent stays hidden here. The others are shown in one batch, so
    // execution order holds across roots and not just within each.
    if (r->activeSelf_ && (!r->parent_ || r->parent_->shown_)) show.push_back(r);
  }
  ActivateMany(show);
}

void Scene::Attached(SceneObject& object, Component& c) {
  c.object_ = &object;
  // Numbers rise in order of attachment and break ties between components of equal order in the
  // per-frame lists.
  c.sequence_ = ++sequence_;
}

void Scene::Activate(SceneObject& root) { ActivateMany({&root}); }

void Scene::ActivateMany(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> objects;
  auto collect = [&](auto& self, SceneObject& o) -> void {
    // Stopping here cuts off the subtree as well: a child below an inactive object stays hidden
    // even if it is active itself.
    if (!o.activeSelf_ || o.destroyed_ || o.building_) return;
    o.shown_ = true;
    objects.push_back(&o);
    for (SceneObject* c : o.children_) self(self, *c);
  };
  for (SceneObject* r : roots) collect(collect, *r);

  // Hooks run from this copied list, after shown_ is set on the whole batch, so they may add
  // objects or components without disturbing the loop.
  std::vector<Component*> components;
  for (SceneObject* o : objects)
    for (auto& c : o->components_)
      if (!c->destroyed_) components.push_back(c.get());
  // Stability keeps parents before children among equals. A parent and child of order 0 with a
  // grandchild of order -10 run as grandchild, parent, child.
  std::stable_sort(components.begin(), components.end(),
                   [](Component* a, Component* b) { return OrderOf(a) < OrderOf(b); });

  for (Component* c : components) {
    if (c->destroyed_ || !c->object_->shown_) continue;  // an earlier hook hid or destroyed it
    if (!c->awake_) {
      // Set before the call, so that hiding and showing the object from inside Awake does not run
      // Awake again.
      c->awake_ = true;
      Hooks::Guard(*c, "Awake", [c] { c->Awake(); });
    }
    if (c->destroyed_ || !c->object_->shown_) continue;
    // A disabled component on a shown object still gets Awake, but not OnEnable.
    if (c->enabled_ && !c->onEnabled_) EnableComponent(*c);
  }
}

void Scene::EnableComponent(Component& c) {
  if (c.onEnabled_ || c.destroyed_) return;
  c.onEnabled_ = true;
  List(c);
  // startQueued_ prevents a second entry in starts_ when a component is disabled and enabled again
  // before its Start.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    starts_.push_back(&c);
  }
  Hooks::Guard(c, "OnEnable", [&c] { c.OnEnable(); });
}

// The component keeps its place in the per-frame lists, where the phases skip it while onEnabled_
// is false. Enabling it again therefore needs no new sort.
void Scene::DisableComponent(Component& c) {
  if (!c.onEnabled_) return;
  c.onEnabled_ = false;
  Hooks::Guard(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Scene::Deactivate(SceneObject& root) {
  std::vector<SceneObject*> objects;
  auto collect = [&](auto& self, SceneObject& o) -> void {
    if (!o.shown_) return;
    objects.push_back(&o);
    for (SceneObject* c : o.children_) self(self, *c);
  };
  collect(collect, root);
  // The whole tree is marked hidden before the first OnDisable, so no hook sees it half hidden.
  for (SceneObject* o : objects) o->shown_ = false;
  for (SceneObject* o : objects) {
    std::vector<Component*> components;
    for (auto& c : o->components_) components.push_back(c.get());
    for (Component* c : components) {
      Routines::StopOwnedBy(c);
      // Tested again because an earlier hook may have shown the object; its component then stays
      // enabled.
      if (!o->shown_) DisableComponent(*c);
    }
  }
}

// Leaves the object in neither a parent's children nor roots_. Walks from the roots miss it until
// the caller puts it in one of them.
void Scene::Detach(SceneObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  object.parent_ = nullptr;
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  for (SceneObject* o : tree) o->destroyed_ = true;  // no hook below can bring them back
  if (object.shown_) {
    for (SceneObject* o : tree) o->shown_ = false;
    for (SceneObject* o : tree)
      for (auto& c : o->components_) {
        Routines::StopOwnedBy(c.get());
        DisableComponent(*c);
      }
  }
  for (SceneObject* o : tree) {
    std::vector<Component*> components;
    for (auto& c : o->components_) components.push_back(c.get());
    for (Component* c : components) {
      // An earlier hook may already have destroyed this component, and OnDestroy must not run
      // twice.
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      Routines::StopOwnedBy(c);
      Calls::Cancel(c, nullptr);
      // OnDestroy pairs with Awake: a component whose object was never shown gets neither.
      if (c->awake_) Hooks::Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  // Marked dead after the last OnDestroy, so references within the tree still work inside those
  // hooks.
  for (SceneObject* o : tree) {
    for (auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
  // It leaves its parent's children at the end of the frame, so code walking the children
  // (destroying each, say) never sees the list change under it.
  hasDead_ = true;
}

void Scene::Destroy(Component& c) {
  if (c.destroyed_) return;
  // Set first so that a hook cannot enable it again; DisableComponent does not test this flag, so
  // OnDisable still runs.
  c.destroyed_ = true;
  Routines::StopOwnedBy(&c);
  Calls::Cancel(&c, nullptr);
  DisableComponent(c);
  if (c.awake_) Hooks::Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
  c.MarkDead();
  hasDead_ = true;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  return Copy(original, parent, nullptr, nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                SceneObject* parent) {
  return Copy(original, parent, &position, &rotation);
}

// Works in two passes: the first creates the objects and components and fills remap, the second
// copies fields. A field may refer to a component that comes later in the tree, so copying it in
// the first pass would miss that component's mapping.
SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent, const Vec3* position,
                         const Quat* rotation) {
  if (original.destroyed_) throw DeadReference("copied a destroyed object");
  MapRemap remap;
  std::vector<std::pair<const Component*, Component*>> pairs;
  auto copyTree = [&](auto& self, const SceneObject& src, SceneObject* dstParent) -> SceneObject& {
    // Built with hooks held back, so Awake runs with the copied fields and final pose in place.
    SceneObject& dst = CreateForBuild(src.name, dstParent);
    remap.map[&src] = &dst;
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.activeSelf_ = src.activeSelf_;
    dst.transform.localPosition = src.transform.localPosition;
    dst.transform.localRotation = src.transform.localRotation;
    dst.transform.localScale = src.transform.localScale;
    for (auto& c : src.components_) {
      if (c->destroyed_) continue;
      const TypeInfo* type = c->type_;
      if (!type || !type->make) {
        ReportError(c->Where(), "cannot be copied: its type is not registered");
        continue;
      }
      Component& made = dst.Add(*type);
      made.enabled_ = c->enabled_;
      remap.map[c.get()] = &made;
      pairs.emplace_back(c.get(), &made);
    }
    for (SceneObject* child : src.children_)
      if (!child->destroyed_) self(self, *child, &dst);
    return dst;
  };
  SceneObject& root = copyTree(copyTree, original, parent);
  for (auto& [src, dst] : pairs) {
    const TypeInfo& type = *src->type_;
    void* from = type.cast(const_cast<Component*>(src));
    void* to = type.cast(dst);
    RecordCopy(type, to, from, remap);
  }
  // Applied over the copied local pose, and before FinishBuild so that Awake and OnEnable see the
  // requested placement.
  if (position) root.transform.SetPosition(*position);
  if (rotation) root.transform.SetRotation(*rotation);
  FinishBuild({&root});
  return root;
}

// "/Hub/Cameras/Main" loses its leading slash, matches root "Hub" and passes "Cameras/Main" to
// that root's Find. Root names may repeat: if the first "Hub" lacks the child, the next is tried.
// An empty path or "/" gives null.
SceneObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (SceneObject* r : roots_) {
    if (r->destroyed_ || r->name != rootName) continue;
    if (slash == std::string_view::npos) return r;
    if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Component*> Scene::FindAllOfType(const TypeInfo& type, bool includeHidden) const {
  std::vector<Component*> out;
  auto walk = [&](auto& self, SceneObject& o) -> void {
    if (o.destroyed_ || (!includeHidden && !o.shown_)) return;
    for (auto& c : o.components_)
      if (!c->destroyed_ && type.cast && type.cast(c.get())) out.push_back(c.get());
    for (SceneObject* child : o.children_) self(self, *child);
  };
  for (SceneObject* r : roots_) walk(walk, *r);
  return out;
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  auto walk = [&](auto& self, SceneObject& o) -> void {
    if (o.destroyed_) return;
    // Hidden objects are not returned, though the walk still passes through them.
    if (o.shown_ && o.tag == tag) out.push_back(&o);
    for (SceneObject* child : o.children_) self(self, *child);
  };
  for (SceneObject* r : roots_) walk(walk, *r);
  return out;
}

int Scene::ObjectCount() const {
  int n = 0;
  // Hidden objects count; destroyed ones waiting for Flush do not.
  for (auto& o : owned_) n += o->destroyed_ ? 0 : 1;
  return n;
}

void Scene::List(Component& c) {
  // listed_ stays set through a disable, so a component enabled many times is still listed once.
  if (c.listed_) return;
  c.listed_ = true;
  pending_.push_back(&c);
}

void Scene::MergePending() {
  if (pending_.empty()) return;
  auto byOrder = [](Component* a, Component* b) {
    int oa = OrderOf(a), ob = OrderOf(b);
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
  };
  for (auto* list : {&update_, &fixedUpdate_, &lateUpdate_}) {
    // The comparison reads through its pointers, so nulls must go before sorting.
    std::erase(*list, nullptr);
    std::size_t old = list->size();
    for (Component* c : pending_)
      if (!c->destroyed_) list->push_back(c);
    // The old part is already in order, so just the new tail is sorted and then merged in. With
    // 200 listed and 3 new, 3 are sorted.
    std::sort(list->begin() + static_cast<std::ptrdiff_t>(old), list->end(), byOrder);
    std::inplace_merge(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(old), list->end(),
                       byOrder);
  }
  pending_.clear();
}

void Scene::RunStarts() {
  MergePending();
  if (starts_.empty()) return;
  std::vector<Component*> due;
  // Swapped out because Start hooks may enable more components. Those land in starts_ and wait for
  // the next call, while due stays unchanged under the loop.
  due.swap(starts_);
  std::stable_sort(due.begin(), due.end(), [](Component* a, Component* b) {
    int oa = OrderOf(a), ob = OrderOf(b);
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
  });
  for (Component* c : due) {
    if (c->destroyed_ || c->started_) continue;
    if (!c->onEnabled_) {
      // startQueued_ stays true here, so EnableComponent does not add a second entry.
      starts_.push_back(c);  // starts once it is enabled and shown
      continue;
    }
    c->started_ = true;
    c->startQueued_ = false;
    Hooks::Guard(*c, "Start", [c] { c->Start(); });
  }
}

void Scene::RunFixedUpdate() {
  bool dropped = false;
  // Components enabled by a hook go to pending_, not to this list, so the reference c stays valid
  // during the walk. For the same reason dropped entries are nulled and erased after the loop.
  for (Component*& c : fixedUpdate_) {
    if (!c || c->destroyed_ || !c->onEnabled_ || !c->started_) continue;
    Hooks::Guard(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    if (c->noFixedUpdate_) {
      c = nullptr;  // the type has no FixedUpdate of its own: never asked again
      dropped = true;
    }  // the type has no FixedUpdate of its own
  }
  if (dropped) std::erase(fixedUpdate_, nullptr);
}

void Scene::RunUpdate() {
  bool dropped = false;
  for (Component*& c : update_) {
    // The flags are read at each component's turn, so one disabled or destroyed by an earlier
    // Update in this pass is skipped.
    if (!c || c->destroyed_ || !c->onEnabled_ || !c->started_) continue;
    Hooks::Guard(*c, "Update", [c] { c->Update(); });
    if (c->noUpdate_) {
      c = nullptr;  // the type has no Update of its own: never asked again
      dropped = true;
    }
  }
  if (dropped) std::erase(update_, nullptr);
}

void Scene::RunLateUpdate() {
  bool dropped = false;
  for (Component*& c : lateUpdate_) {
    // A component enabled during Update is not called here in the same frame unless it was already
    // listed and started.
    if (!c || c->destroyed_ || !c->onEnabled_ || !c->started_) continue;
    Hooks::Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
    if (c->noLateUpdate_) {
      c = nullptr;  // the type has no LateUpdate of its own: never asked again
      dropped = true;
    }
  }
  if (dropped) std::erase(lateUpdate_, nullptr);
}

void Scene::Flush() {
  if (!hasDead_) return;
  // Cleared before freeing, so a Destroy made while memory is released is left for the next Flush.
  hasDead_ = false;
  auto gone = [](Component* c) { return c && c->destroyed_; };
  // The raw pointers go first; freeing before this would leave the lists dangling.
  for (auto* list : {&update_, &fixedUpdate_, &lateUpdate_, &starts_, &pending_})
    std::erase_if(*list, gone);
  auto deadObject = [](SceneObject* o) { return o->destroyed_; };
  std::erase_if(roots_, deadObject);
  // Dead objects are moved out of owned_ and freed last, once no list or live parent points at
  // them. The move leaves null entries, which the erase below removes.
  std::vector<std::unique_ptr<SceneObject>> freed;
  for (auto& o : owned_) {
    if (o->destroyed_) {
      freed.push_back(std::move(o));
    } else {
      std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
      std::erase_if(o->children_, deadObject);
    }
  }
  std::erase(owned_, nullptr);
  freed.clear();
}

void Scene::Unload() {
  // A copy, because OnDestroy hooks may create roots while this loop runs. Objects destroyed here
  // keep their memory until Flush.
  std::vector<SceneObject*> roots = roots_;
  for (SceneObject* r : roots)
    if (!r->survivesLoad_) Destroy(*r);
}

// Unlike Unload, this also destroys roots that survive loads, and frees them at once.
void Scene::Clear() {
  std::vector<SceneObject*> roots = roots_;
  for (SceneObject* r : roots) Destroy(*r);
  Flush();
}

void Scene::BroadcastApplicationPause(bool paused) {
  // Collected first, since a pause hook may create objects and grow owned_. Disabled components on
  // shown objects are told too.
  std::vector<Component*> all;
  for (auto& o : owned_)
    if (!o->destroyed_ && o->shown_)
      for (auto& c : o->components_)
        if (!c->destroyed_) all.push_back(c.get());
  for (Component* c : all)
    if (!c->destroyed_) Hooks::ApplicationPause(*c, paused);
}

}  // namespace kw
