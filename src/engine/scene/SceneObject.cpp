// Scene objects: the tree, activity and components; the lifecycle work itself is the scene's.
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace kw {

// Keeps the object tree and its flags consistent, and hands the resulting lifecycle work to the
// scene. Changes to activity, parent or components first update this object's own state, then call
// Activate or Deactivate if what is shown has to change. While building_ is set those calls are
// held back, so a half-made tree runs no hooks. Roots live in the scene's list and other objects
// in their parent's, so sibling code picks the list by parent_.
SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsGone(const Component& c) { return c.destroyed_; }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  if (building_) return;
  // Under a hidden parent, switching on just stores the flag; nothing is activated by this call.
  bool parentShown = !parent_ || parent_->shown_;
  if (active && parentShown) {
    scene_.Activate(*this);
  } else if (!active && shown_) {
    scene_.Deactivate(*this);
  }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  // These cases return silently, as does a move under a descendant below; a destroyed parent
  // throws.
  if (parent == parent_ || parent == this || destroyed_) return;
  if (parent && parent->destroyed_) throw DeadReference("moved under a destroyed object");
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values depend on parent_, so they are read before it changes and written back after.
  Vec3 position = transform.Position();
  Quat rotation = transform.Rotation();
  Vec3 scale = transform.LossyScale();
  scene_.Detach(*this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    scene_.roots_.push_back(this);
  }
  if (keepWorldPose) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3(1);
    // World scale 6 under a parent of scale 2 gives local 3. The floor keeps a parent scale of
    // zero from dividing by zero.
    transform.localScale = scale / glm::max(parentScale, Vec3(1e-6f));
  }
  if (building_) return;
  bool shouldShow = activeSelf_ && (!parent || parent->shown_);
  if (shouldShow && !shown_) {
    scene_.Activate(*this);
  } else if (!shouldShow && shown_) {
    scene_.Deactivate(*this);
  }
}

int SceneObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_.roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_.roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The object is already out of the list here, so the index counts the others. In A, B, C, moving
  // A to 1 gives B, A, C; moving it to 99 clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>((parent_ ? parent_->children_ : scene_.roots_).size()));
}

SceneObject* SceneObject::Child(std::string_view childName) const {
  for (SceneObject* c : children_)
    if (c->name == childName && !c->destroyed_) return c;
  return nullptr;
}

// Walks one part at a time: "../Lamp/Bulb" climbs to the parent, then goes down by name. Empty
// parts are skipped, so "A//B" equals "A/B" and an empty path gives this object. A missing child
// or a step above the root gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    at = part == ".." ? at->parent_ : at->Child(part);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  std::string path;
  for (const SceneObject* o = this; o; o = o->parent_) path = "/" + o->name + path;
  return path;
}

void SceneObject::DontDestroyOnLoad() {
  // Only a whole tree can outlive a load: the mark goes on the root.
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  root->survivesLoad_ = true;
}

Component& SceneObject::Add(const TypeInfo& type) {
  std::unique_ptr<Referable> made = type.make();
  // The downcast holds because the registry accepts component types alone.
  auto* component = static_cast<Component*>(made.release());
  Component& ref = *component;
  Attach(std::unique_ptr<Component>(component), &type);
  return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component& c = *component;
  components_.push_back(std::move(component));
  scene_.Attached(*this, c);
  // Set before Activate, so hooks started there can already see the type. It stays untouched for a
  // type that isn't registered.
  if (type) c.type_ = type;
  if (!building_ && shown_) scene_.Activate(*this);
}

}  // namespace kw
