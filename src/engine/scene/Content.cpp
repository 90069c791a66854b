// The YAML reader, the template folding and the builder of objects from plans.
#include "engine/scene/Content.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {
namespace fs = std::filesystem;

namespace {

// Component types are written by their registered names; most begin with a capital, and the few
// that do not ("onclickEvent", "walkManager") are known to the registry.
bool IsComponentKey(const std::string& key) {
  if (key.empty()) return false;
  // A capital is enough here, registered or not. A mistyped `Buton:` therefore parses as a
  // component and is refused later by BuildOne, which can suggest names from the registry.
  if (std::isupper(static_cast<unsigned char>(key[0]))) return true;
  try {
    // A key in lower case has to be registered. If the lookup throws a logic_error, the key counts
    // as no component and ParseObject reports it as an unknown key.
    return TypeRegistry::Current().Find(key) != nullptr;
  } catch (const std::logic_error&) {
    return false;
  }
}

// Used just for the "did you mean" hint. The if-chain in ParseObject decides what is accepted, so
// a new object key has to be added in both places.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name",     "from",     "tag",   "layer",    "active",
    "position", "rotation", "scale", "children", "dontDestroyOnLoad"};

// The plans are shared and const: clearing the maps drops the cache's hold on them, while callers
// that still have a plan keep it alive. The transparent `std::less<>` lets a string_view be looked
// up without making a string first.
struct ContentState {
  std::mutex mutex;
  fs::path root = "content";
  std::map<std::string, std::shared_ptr<const std::vector<ObjectPlan>>, std::less<>> scenes;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
  std::set<std::string, std::less<>> templateNames;
  // Set by the first scan, even when it finds nothing, so an empty or absent templates folder is
  // not searched again until SetRoot.
  bool scanned = false;
};

// Built on first use, so code that runs during static initialisation can call it too.
ContentState& C() {
  static ContentState c;
  return c;
}

// Gives error messages a path that doesn't depend on where the root lies: with root /data/kit,
// /data/kit/scenes/hud.yaml becomes content/scenes/hud.yaml. A path outside the root, or one that
// can't be made relative, is shown as it is.
std::string Shown(const fs::path& path) {
  std::error_code ec;
  fs::path rel = fs::relative(path, C().root, ec);
  if (ec || rel.empty() || rel.native().starts_with("..")) return path.string();
  return (fs::path("content") / rel).string();
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw LoadError(file + ":" + std::to_string(line) + ": " + what);
}

// yaml-cpp counts lines from 0, editors from 1.
int LineOf(const YAML::Node& n) { return n.Mark().line + 1; }

// Reads s[0], so the text must not be empty; ToJson has dealt with empty text before it asks.
// "-12" and "+7" pass, while "+" and "1.5" do not.
bool LooksInteger(const std::string& s) {
  std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i >= s.size()) return false;
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Works out the type of a plain scalar from its text, in a fixed order: bool, null, integer,
// floating point, then text. Sequences and maps recurse, and a key repeated in a map keeps its
// last value.
Json ToJson(const YAML::Node& n, const std::string& file) {
  switch (n.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined:
      return nullptr;
    case YAML::NodeType::Sequence: {
      Json a = Json::array();
      for (const auto& item : n) a.push_back(ToJson(item, file));
      return a;
    }
    case YAML::NodeType::Map: {
      Json o = Json::object();
      for (const auto& kv : n) o[kv.first.Scalar()] = ToJson(kv.second, file);
      return o;
    }
    case YAML::NodeType::Scalar: {
      const std::string& s = n.Scalar();
      // yaml-cpp gives quoted scalars the tag "!". This test comes before the others so that "12"
      // or "true" in quotes stays text.
      if (n.Tag() == "!") return s;  // quoted: always text
      if (s == "true") return true;
      if (s == "false") return false;
      if (s == "null" || s == "~" || s.empty()) return nullptr;
      if (LooksInteger(s)) {
        try {
          // Digits beyond the range of long long make stoll throw. The empty catch lets them go on
          // to strtod, so 99999999999999999999 becomes the double 1e20.
          return std::stoll(s);
        } catch (...) {
        }
      }
      char* end = nullptr;
      double d = std::strtod(s.c_str(), &end);
      // The whole text must be used up, so 1.5 is a number and 1.5m stays text. The test of the
      // first character keeps words that strtod would accept, such as inf and nan, as text.
      if (end && *end == '\0' && !s.empty() &&
          (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '.' ||
           s[0] == '+'))
        return d;
      return s;
    }
  }
  return nullptr;
}

Vec3 ReadVec3(const YAML::Node& n, const std::string& file, const char* what) {
  if (!n.IsSequence() || n.size() != 3)
    Fail(file, LineOf(n), std::string(what) + " wants [x, y, z]");
  Vec3 v;
  for (int i = 0; i < 3; ++i) {
    try {
      v[i] = n[i].as<float>();
    } catch (const YAML::Exception&) {
      Fail(file, LineOf(n), std::string(what) + " wants three numbers");
    }
  }
  return v;
}

YAML::Node LoadYamlFile(const fs::path& path, const std::string& fromFile, int fromLine) {
  std::ifstream in(path);
  if (!in) {
    // Without an including file there is no line to point at, so the message names just the
    // missing file. For an include, the error points at the line that asked for it.
    if (fromFile.empty()) throw LoadError(Shown(path) + ": no such file");
    Fail(fromFile, fromLine, "no such file: " + Shown(path));
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return YAML::Load(text.str());
  } catch (const YAML::ParserException& e) {
    Fail(Shown(path), e.mark.line + 1, e.msg);
  }
}

std::vector<ObjectPlan> ParseList(const YAML::Node& list, const std::string& file,
                                  const fs::path& dir, int depth);

// Turns one YAML map into a plan without looking at templates: `from` is just recorded, and Expand
// folds it in later. Anything it can't place stops the load at the line of the key.
ObjectPlan ParseObject(const YAML::Node& n, const std::string& file, const fs::path& dir,
                       int depth) {
  ObjectPlan o;
  o.file = file;
  o.line = LineOf(n);
  if (!n.IsMap()) Fail(file, o.line, "an object is a map with a name and its components");
  for (const auto& kv : n) {
    std::string key = kv.first.Scalar();
    const YAML::Node& v = kv.second;
    int line = LineOf(kv.first);
    try {
      if (key == "name") {
        o.name = v.as<std::string>();
      } else if (key == "from") {
        o.from = v.as<std::string>();
      } else if (key == "tag") {
        o.tag = v.as<std::string>();
      } else if (key == "layer") {
        o.layer = v.as<int>();
        if (*o.layer < 0 || *o.layer > 31) Fail(file, line, "layer must be 0..31");
      } else if (key == "active") {
        o.active = v.as<bool>();
      } else if (key == "dontDestroyOnLoad") {
        o.dontDestroyOnLoad = v.as<bool>();
      } else if (key == "position") {
        o.position = ReadVec3(v, file, "position");
      } else if (key == "rotation") {
        o.rotation = ReadVec3(v, file, "rotation");
      } else if (key == "scale") {
        o.scale = v.IsScalar() ? Vec3(v.as<float>()) : ReadVec3(v, file, "scale");
      } else if (key == "children") {
        if (!v.IsSequence()) Fail(file, line, "children is a list of objects");
        // The depth is passed on unchanged, because it counts nested includes and not nested
        // children.
        o.children = ParseList(v, file, dir, depth);
      } else if (key == "include") {
        Fail(file, line, "include belongs in a list of objects: '- include: file.yaml'");
      } else if (IsComponentKey(key)) {
        ComponentPlan c;
        c.type = key;
        c.file = file;
        c.line = line;
        // A component with nothing after its colon arrives as null and gets an empty field list,
        // so it is still added, with its default values. A list or a single value is refused.
        if (v.IsMap()) {
          for (const auto& f : v)
            c.fields.push_back({f.first.Scalar(), ToJson(f.second, file), LineOf(f.first)});
        } else if (!v.IsNull()) {
          Fail(file, line, key + " wants a map of its fields");
        }
        o.components.push_back(std::move(c));
      } else {
        std::vector<std::string> keys(kObjectKeys.begin(), kObjectKeys.end());
        Fail(file, line,
             "objects have no key '" + key + "'" + DidYouMean(key, keys) +
                 " (components are written with their type name, e.g. 'Button:')");
      }
    } catch (const YAML::Exception& e) {
      Fail(file, line, key + ": " + e.msg);
    }
  }
  // An object with `from` may leave out its name, since Merge then keeps the template's.
  if (o.name.empty() && o.from.empty()) Fail(file, o.line, "an object needs a name");
  return o;
}

// Included objects are spliced in where the include stands, so the order of the list is kept. An
// empty file counts as an empty list.
std::vector<ObjectPlan> ParseList(const YAML::Node& list, const std::string& file,
                                  const fs::path& dir, int depth) {
  std::vector<ObjectPlan> out;
  if (list.IsNull()) return out;
  if (!list.IsSequence()) Fail(file, LineOf(list), "a scene file is a list of objects");
  for (const auto& item : list) {
    // The map must hold `include` and nothing else. With further keys beside it, the item goes to
    // ParseObject, which refuses the include.
    if (item.IsMap() && item["include"] && item.size() == 1) {
      // The top file has depth 0 and each include adds 1, so a file that includes itself is
      // stopped at depth 17 instead of recursing without end.
      if (depth > 16) Fail(file, LineOf(item), "includes nest too deep (a cycle?)");
      fs::path target = dir / item["include"].as<std::string>();
      YAML::Node included = LoadYamlFile(target, file, LineOf(item));
      // The included file's own folder becomes the base for includes inside it, so a path is read
      // relative to the file it is written in.
      auto objects = ParseList(included, Shown(target), target.parent_path(), depth + 1);
      for (auto& o : objects) out.push_back(std::move(o));
      continue;
    }
    out.push_back(ParseObject(item, file, dir, depth));
  }
  return out;
}

// The caller holds the content mutex. The scan runs once per root, so a template file added later
// is not found until SetRoot or Forget.
void ScanTemplates() {
  ContentState& c = C();
  if (c.scanned) return;
  c.scanned = true;
  fs::path dir = c.root / "templates";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
    // The path below the templates folder, without extension and with forward slashes, is the
    // name: templates/ui/RoundButton.yaml is listed as ui/RoundButton.
    fs::path rel = fs::relative(it->path(), dir, ec);
    rel.replace_extension();
    c.templateNames.insert(rel.generic_string());
  }
}

// Lays `over` on top of `base`. An optional that is not set means "not written" and leaves the
// base value alone, which is why the plan tells an absent value from a default one.
void Merge(ObjectPlan& base, const ObjectPlan& over) {
  if (!over.name.empty()) base.name = over.name;
  if (over.tag) base.tag = over.tag;
  if (over.layer) base.layer = over.layer;
  if (over.active) base.active = over.active;
  if (over.position) base.position = over.position;
  if (over.rotation) base.rotation = over.rotation;
  if (over.scale) base.scale = over.scale;
  // Either side can switch this on. It is a plain bool, so a false in `over` can't be told from
  // one not written and doesn't undo a true in `base`.
  base.dontDestroyOnLoad = base.dontDestroyOnLoad || over.dontDestroyOnLoad;
  base.file = over.file;
  base.line = over.line;
  for (const ComponentPlan& oc : over.components) {
    // Components are matched by type, and the first match takes the fields. A base Button with a:
    // 1, b: 2 under an override with b: 3, c: 4 ends as a: 1, b: 3, c: 4.
    auto same = std::find_if(base.components.begin(), base.components.end(),
                             [&](const ComponentPlan& c) { return c.type == oc.type; });
    if (same == base.components.end()) {
      base.components.push_back(oc);
      continue;
    }
    for (const FieldPlan& f : oc.fields) {
      auto field = std::find_if(same->fields.begin(), same->fields.end(),
                                [&](const FieldPlan& g) { return g.name == f.name; });
      if (field == same->fields.end()) {
        same->fields.push_back(f);
      } else {
        *field = f;
      }
    }
    same->file = oc.file;
  }
  // Children are matched by name: base children A and B under overrides B and C give A, the merged
  // B, then C. A child whose name matches nothing is added, not refused.
  for (const ObjectPlan& child : over.children) {
    auto same = child.from.empty()
                    ? std::find_if(base.children.begin(), base.children.end(),
                                   [&](const ObjectPlan& c) { return c.name == child.name; })
                    : base.children.end();
    if (same == base.children.end()) {
      base.children.push_back(child);
    } else {
      Merge(*same, child);
    }
  }
}

// The caller holds the content mutex. It is not recursive, so code reached from here, Expand
// included, must call this and not Content::FindTemplate.
std::shared_ptr<const Template> TemplateLocked(std::string_view name, int depth);

// Folds templates into the plan, depth first.
void Expand(ObjectPlan& o, int depth) {
  // Children come first, so that they have their final names and contents when Merge matches them
  // against the template's children.
  for (ObjectPlan& child : o.children) Expand(child, depth);
  if (o.from.empty()) return;
  // A template enters the cache only after its own Expand is done, so one that uses itself is
  // parsed again at each level until this limit ends it.
  if (depth > 32) Fail(o.file, o.line, "templates nest too deep (a template uses itself?)");
  auto base = TemplateLocked(o.from, depth + 1);
  if (!base) {
    ScanTemplates();
    std::vector<std::string> names(C().templateNames.begin(), C().templateNames.end());
    Fail(o.file, o.line, "no template '" + o.from + "'" + DidYouMean(o.from, names));
  }
  // The cached template is shared by its users, so the merge works on a copy.
  ObjectPlan merged = *base;
  Merge(merged, o);
  merged.from.clear();
  o = std::move(merged);
}

std::shared_ptr<const Template> TemplateLocked(std::string_view name, int depth) {
  ContentState& c = C();
  if (auto it = c.templates.find(name); it != c.templates.end()) return it->second;
  ScanTemplates();
  if (!c.templateNames.count(name)) return nullptr;  // names are never paths
  fs::path path = c.root / "templates" / (std::string(name) + ".yaml");
  YAML::Node node = LoadYamlFile(path, "", 0);
  std::string file = Shown(path);
  ObjectPlan plan;
  if (node.IsSequence()) {
    auto list = ParseList(node, file, path.parent_path(), 0);
    if (list.size() != 1) Fail(file, 1, "a template file holds exactly one object");
    plan = std::move(list[0]);
  } else {
    plan = ParseObject(node, file, path.parent_path(), 0);
  }
  // Must come before Expand: a file Red.yaml holding a nameless list item or map that uses
  // ui/RoundButton is then called Red, as its name wins over the one in the template below it.
  if (plan.name.empty()) plan.name = path.stem().string();
  Expand(plan, depth);
  auto shared = std::make_shared<const Template>(std::move(plan));
  c.templates[std::string(name)] = shared;
  return shared;
}

// Resolves references once every object of a build exists.
class BuildDecoder : public Decoder {
 public:
  struct Pending {
    std::string path;
    TypeKey want;
    std::function<void(Referable*)> assign;
    SceneObject* holder;
    std::string file;
    int line;
    std::string what;
  };
  // The place of the field being read. BuildOne sets these before it decodes a field, and
  // Reference copies them into the pending entry, because the next field overwrites them.
  SceneObject* holder = nullptr;
  std::string file;
  int line = 0;
  std::string what;
  std::vector<Pending> pending;

  void Reference(const std::string& path, TypeKey want,
                 std::function<void(Referable*)> assign) override {
    pending.push_back({path, want, std::move(assign), holder, file, line, what});
  }

  // Runs after the last BuildOne, so a reference may point at an object that stands later in the
  // file.
  void ResolveAll(Scene& scene) {
    for (Pending& p : pending) {
      SceneObject* target = Lookup(scene, p);
      try {
        p.assign(target);
      } catch (const ContentError& e) {
        Fail(p.file, p.line, p.what + ": " + e.what());
      }
    }
  }

 private:
  static SceneObject* Lookup(Scene& scene, const Pending& p) {
    SceneObject* found = nullptr;
    bool absolute = !p.path.empty() && p.path[0] == '/';
    // A relative path is tried from the object that holds the field, then from the scene. An
    // absolute one goes straight to the scene.
    if (!absolute) found = p.holder->Find(p.path);
    if (!found) found = scene.Find(p.path);
    if (found) return found;
    // Say how far the path got, and what was there instead.
    std::string_view rest = p.path;
    const SceneObject* at = nullptr;
    std::vector<std::string> options;
    if (absolute || !p.holder) {
      for (SceneObject* r : scene.Roots()) options.push_back(r->name);
    } else {
      at = p.holder;
    }
    std::string missing;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    while (!rest.empty()) {
      std::size_t slash = rest.find('/');
      std::string part(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
      const SceneObject* next = nullptr;
      if (at) {
        next = part == ".." ? at->Parent() : part == "." ? at : at->Child(part);
      } else {
        next = scene.Find(part);
      }
      if (!next) {
        missing = part;
        if (at) {
          // The hint offers the names at the level where the path broke. For /Hub/Camera/Main,
          // with Hub present but holding Cameras, `missing` is Camera and the options are Hub's
          // children.
          options.clear();
          for (SceneObject* c : at->Children()) options.push_back(c->name);
        }
        break;
      }
      at = next;
    }
    Fail(p.file, p.line, p.what + ": no object at '" + p.path + "'" + DidYouMean(missing, options));
  }
};

// Creates the object, then its components and fields, then its children. It doesn't read `from`,
// so a plan must have been through Expand or the template's part would be left out.
void BuildOne(Scene& scene, const ObjectPlan& plan, SceneObject* parent, BuildDecoder& decoder,
              std::vector<SceneObject*>* roots) {
  SceneObject& o = scene.CreateForBuild(plan.name, parent);
  // Recorded right after creation, so that BuildObjects can also destroy an object whose
  // components fail. Children get no list, as they hang below a root.
  if (roots) roots->push_back(&o);
  if (plan.tag) o.tag = *plan.tag;
  if (plan.layer) o.layer = *plan.layer;
  if (plan.active) o.SetActive(*plan.active);
  if (plan.position) o.transform.localPosition = *plan.position;
  if (plan.rotation) o.transform.localRotation = QuatFromEuler(*plan.rotation);
  if (plan.scale) o.transform.localScale = *plan.scale;
  // Applies to objects without a parent; on a child the setting has no effect.
  if (plan.dontDestroyOnLoad && !parent) o.DontDestroyOnLoad();
  const TypeRegistry& registry = TypeRegistry::Current();
  for (const ComponentPlan& cs : plan.components) {
    const TypeInfo* type = registry.Find(cs.type);
    if (!type) {
      Fail(cs.file, cs.line,
           "no component type '" + cs.type + "'" + DidYouMean(cs.type, registry.Names()));
    }
    Component& c = o.Add(*type);
    // Field addresses are worked out from the concrete object, whose address may differ from that
    // of its Component base.
    void* self = type->cast(&c);
    for (const FieldPlan& f : cs.fields) {
      // Handled before the type's fields, since it belongs to Component itself. The value must be
      // a bare true or false; in quotes it is text and is refused.
      if (f.name == "enabled") {
        if (!f.value.is_boolean()) Fail(cs.file, f.line, cs.type + ".enabled wants true or false");
        c.SetEnabled(f.value.get<bool>());
        continue;
      }
      const FieldInfo* info = type->Field(f.name);
      if (!info) {
        Fail(cs.file, f.line,
             cs.type + " has no field '" + f.name + "'" + DidYouMean(f.name, type->FieldNames()));
      }
      decoder.holder = &o;
      decoder.file = cs.file;
      decoder.line = f.line;
      decoder.what = cs.type + "." + f.name;
      try {
        info->ops->fromJson(info->address(self), f.value, decoder);
      } catch (const ContentError& e) {
        Fail(cs.file, f.line, cs.type + "." + f.name + ": " + e.what());
      }
    }
  }
  for (const ObjectPlan& child : plan.children) BuildOne(scene, child, &o, decoder, nullptr);
}

}  // namespace

// Scenes, templates and names were read below the old root, so they are dropped together with it.
void Content::SetRoot(const fs::path& root) {
  std::lock_guard lock(C().mutex);
  ContentState& c = C();
  c.root = root;
  c.scenes.clear();
  c.templates.clear();
  c.templateNames.clear();
  c.scanned = false;
}

const fs::path& Content::Root() { return C().root; }

void Content::Forget() { SetRoot(Root()); }

std::shared_ptr<const std::vector<ObjectPlan>> Content::ScenePlan(std::string_view name) {
  std::lock_guard lock(C().mutex);
  ContentState& c = C();
  if (auto it = c.scenes.find(name); it != c.scenes.end()) return it->second;
  // Refuses an empty name, a leading slash and "..", before the file is opened.
  bool plain = !name.empty() && name.find("..") == std::string_view::npos && name[0] != '/';
  fs::path path = c.root / "scenes" / (std::string(name) + ".yaml");
  if (!plain) throw LoadError("no scene '" + std::string(name) + "'");
  YAML::Node node = LoadYamlFile(path, "", 0);
  auto objects = ParseList(node, Shown(path), path.parent_path(), 0);
  for (ObjectPlan& o : objects) Expand(o, 0);
  auto shared = std::make_shared<const std::vector<ObjectPlan>>(std::move(objects));
  // Reached only when parsing and expanding succeeded, so a broken scene leaves nothing behind and
  // is read again on the next call.
  c.scenes[std::string(name)] = shared;
  return shared;
}

// Read from disk at each call, not cached. Without an order file the list is empty, but a file
// that holds no list is an error.
std::vector<std::string> Content::SceneOrder() {
  fs::path path = Root() / "scenes" / "order.yaml";
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::exists(path, ec)) return names;
  YAML::Node node = LoadYamlFile(path, "", 0);
  if (!node.IsSequence()) Fail(Shown(path), 1, "order.yaml lists scene names");
  for (const auto& n : node) names.push_back(n.as<std::string>());
  return names;
}

std::shared_ptr<const Template> Content::FindTemplate(std::string_view name) {
  std::lock_guard lock(C().mutex);
  return TemplateLocked(name, 0);
}

std::vector<std::string> Content::TemplateNames() {
  std::lock_guard lock(C().mutex);
  ScanTemplates();
  return {C().templateNames.begin(), C().templateNames.end()};
}

std::vector<ObjectPlan> ParseObjects(const std::string& text, const std::string& file) {
  YAML::Node node;
  try {
    node = YAML::Load(text);
  } catch (const YAML::ParserException& e) {
    Fail(file, e.mark.line + 1, e.msg);
  }
  std::vector<ObjectPlan> objects;
  {
    // Expand reads and fills the template cache, so it needs the lock. Parsing the text above
    // touches no shared state and stays outside.
    std::lock_guard lock(C().mutex);
    // Includes in the text are looked up from the scenes folder, whatever `file` says.
    objects = ParseList(node, file, C().root / "scenes", 0);
    for (ObjectPlan& o : objects) Expand(o, 0);
  }
  return objects;
}

// The order matters: create everything, resolve references, place the roots, then finish. Hooks
// run by FinishBuild thus find their references set and their object in place.
std::vector<SceneObject*> BuildObjects(Scene& scene, const std::vector<ObjectPlan>& plans,
                                       SceneObject* parent, const Vec3* position,
                                       const Quat* rotation) {
  std::vector<SceneObject*> roots;
  BuildDecoder decoder;
  try {
    for (const ObjectPlan& plan : plans) BuildOne(scene, plan, parent, decoder, &roots);
    decoder.ResolveAll(scene);
  } catch (...) {
    // One failure undoes the whole build, so the scene is not left with half of the objects.
    for (SceneObject* r : roots) scene.Destroy(*r);
    throw;
  }
  for (SceneObject* r : roots) {
    // Applied to each root, after the plan's own local transform was set.
    if (position) r->transform.SetPosition(*position);
    if (rotation) r->transform.SetRotation(*rotation);
  }
  scene.FinishBuild(roots);
  return roots;
}

TemplateRef::TemplateRef(std::string_view name) : name_(name) {
  template_ = Content::FindTemplate(name);
  if (!template_) {
    // FindTemplate has released the content mutex by now, so TemplateNames can take it again.
    throw LoadError("no template '" + std::string(name) + "'" +
                    DidYouMean(name, Content::TemplateNames()));
  }
}

const Template& TemplateRef::Get() const {
  if (!template_) throw ContentError("used an empty template field");
  return *template_;
}

void Traits<TemplateRef>::FromJson(TemplateRef& v, const Json& j, Decoder&) {
  if (j.is_null()) {
    v = TemplateRef();
    return;
  }
  if (!j.is_string()) ThrowShape("a template name", j);
  try {
    v = TemplateRef(j.get<std::string>());
  } catch (const LoadError& e) {
    // BuildOne catches ContentError and adds the component, field, file and line. A LoadError
    // would pass it by and not say which field named the template.
    throw ContentError(e.what());
  }
}

std::shared_ptr<const Template> Resources::Load(std::string_view name) {
  return Content::FindTemplate(name);
}

std::vector<std::shared_ptr<const Template>> Resources::LoadAll(std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps the match to whole folder names: "Dogs" finds Dogs/Rex and Dogs/Small/Pug but
  // not DogsBig/Max. An empty folder name matches every template.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::shared_ptr<const Template>> out;
  for (const std::string& name : Content::TemplateNames())
    if (name.starts_with(prefix))
      if (auto t = Content::FindTemplate(name)) out.push_back(t);
  return out;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
  // One plan gives exactly one root, so front() is valid; a failed build throws before it is
  // reached.
  return *BuildObjects(Scene::Current(), {source}, parent).front();
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation,
                         SceneObject* parent) {
  return *BuildObjects(Scene::Current(), {source}, parent, &position, &rotation).front();
}

}  // namespace kw
