// Scenes and templates as YAML. A scene file is a list of objects; a template file is one object
// that others use with `from:` and override. Files include others with `- include: file.yaml`.
//
//   - name: QuestButton
//     from: ui/RoundButton             # a template; only what differs is written here
//     position: [0, 1, 0]
//     Button:                          # a component, by its registered type name
//       onClick: [Hub.GameManager.QuestPop]
//       target: /Hub/Cameras/Main      # a reference: an object path ("/" absolute, else relative)
//
// A wrong type, field, method, reference or file stops the load with file, line and the nearest
// valid name. Parsed files are kept, so a reload parses nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Type.h"
#include "engine/math/Math.h"

namespace kw {

class Scene;
class SceneObject;

// A content mistake: "content/scenes/home/hud.yaml:41: GameManager has no method 'QuestPopp'".
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FieldPlan {
  std::string name;
  Json value;
  int line = 0;
};

struct ComponentPlan {
  std::string type;
  std::vector<FieldPlan> fields;
  std::string file;
  int line = 0;
};

// One object as content describes it, with its template already folded in.
struct ObjectPlan {
  std::string name;
  std::string from;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;  // Euler degrees
  std::optional<Vec3> scale;
  bool dontDestroyOnLoad = false;
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  std::string file;
  int line = 0;
};

using Template = ObjectPlan;

class Content {
 public:
  // The content folder of this run (scenes/, templates/, models/, ...).
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // A scene by name ("game" is content/scenes/game.yaml), parsed once and kept.
  static std::shared_ptr<const std::vector<ObjectPlan>> ScenePlan(std::string_view name);
  // The scenes in build order (content/scenes/order.yaml), so scenes load by index too.
  static std::vector<std::string> SceneOrder();
  // A template by name ("ui/RoundButton" is content/templates/ui/RoundButton.yaml), or null.
  // Names are looked up among the templates that exist; they never become paths.
  static std::shared_ptr<const Template> FindTemplate(std::string_view name);
  static std::vector<std::string> TemplateNames();
  // Forgets what was parsed (tests that rewrite files).
  static void Forget();
};

// Makes objects from plans under `parent` (null: roots) and shows them, hooks in execution
// order. References resolve among the new objects first, then the scene. Throws LoadError.
std::vector<SceneObject*> BuildObjects(Scene& scene, const std::vector<ObjectPlan>& plans,
                                       SceneObject* parent, const Vec3* position = nullptr,
                                       const Quat* rotation = nullptr);

// Parses YAML text into object plans (templates not yet folded in); `file` names it in errors.
std::vector<ObjectPlan> ParseObjects(const std::string& text, const std::string& file);

// Loading from content by name, for game code.
class Resources {
 public:
  // The template of that name, or null.
  static std::shared_ptr<const Template> Load(std::string_view name);
  // Every template in a folder ("Dogs/"), by name.
  static std::vector<std::shared_ptr<const Template>> LoadAll(std::string_view folder);
  // Releases nothing: templates are small and kept for the run.
  static void UnloadUnusedAssets() {}
};

// A field that names a template ("Toys/Ball"), as a component keeps what it makes copies of.
// Content names it by its template name; a name that is no template stops the load.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string_view name);  // throws LoadError when there is none
  explicit operator bool() const { return static_cast<bool>(template_); }
  const Template& Get() const;  // throws when empty
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<const Template> template_;
};

template <>
struct Traits<TemplateRef> : PlainCopy<TemplateRef> {
  static std::string Name() { return "template"; }
  static Json ToJson(const TemplateRef& v) { return v ? Json(v.Name()) : Json(nullptr); }
  static void FromJson(TemplateRef& v, const Json& j, Decoder& d);
};

// Makes a template's objects; its hooks run inside the call.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
// The same, placed at a world position and rotation before its hooks run.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);
inline SceneObject& Instantiate(const TemplateRef& source, SceneObject* parent = nullptr) {
  return Instantiate(source.Get(), parent);
}
inline SceneObject& Instantiate(const TemplateRef& source, Vec3 position, Quat rotation,
                                SceneObject* parent = nullptr) {
  return Instantiate(source.Get(), position, rotation, parent);
}

}  // namespace kw
