// Walking expressions through type descriptions.
#include "Expression.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace kw::playtest {
namespace {

// Resolves text such as `Type[1].field.size` to a Place, which is then read, written or used to
// call a method. Split cuts the text into segments, Resolve finds the starting component in the
// current scene, and Step and Index move the Place along one name or one index at a time. A Place
// refers either to a live value through its ops, to an object or component, or to a computed copy.
// Failures are thrown as exceptions whose messages quote the names involved.
struct Segment {
  std::string name;
  std::vector<int> indexes;
};

// `A[2].b[0][1].c` becomes A with 2, b with 0 and 1, and c with none. A negative index passes here
// and is refused later by the range checks.
std::vector<Segment> Split(const std::string& text) {
  std::vector<Segment> out;
  std::size_t i = 0;
  // The end position counts too, so empty text or a trailing dot yields a segment with an empty
  // name. Resolve relies on this to report an empty expression.
  while (i <= text.size()) {
    std::size_t dot = text.find('.', i);
    std::string part = text.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    Segment s;
    std::size_t bracket = part.find('[');
    s.name = part.substr(0, bracket);
    while (bracket != std::string::npos) {
      std::size_t close = part.find(']', bracket);
      if (close == std::string::npos) throw std::runtime_error("missing ] in '" + text + "'");
      s.indexes.push_back(std::stoi(part.substr(bracket + 1, close - bracket - 1)));
      bracket = part.find('[', close);
    }
    out.push_back(std::move(s));
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  return out;
}

Json Position(SceneObject& o) { return Traits<Vec3>::ToJson(o.transform.Position()); }

// A component also brings its object, which Step needs for names such as position. A null
// reference gives a Place with nothing set.
Place OfReferable(Referable* r) {
  Place p;
  if (auto* c = dynamic_cast<Component*>(r)) {
    p.component = c;
    p.object = &c->Object();
  } else {
    p.object = dynamic_cast<SceneObject*>(r);
  }
  return p;
}

// The value is a copy with no ops, which is why Write refuses it unless it is marked as the time
// scale.
Place Computed(Json v) {
  Place p;
  p.computed = std::move(v);
  p.isComputed = true;
  return p;
}

Place Index(const Place& at, int index, const std::string& where) {
  // A computed list, such as a position: `position[2]` is its z.
  if (at.isComputed && at.computed.is_array()) {
    if (index < 0 || static_cast<std::size_t>(index) >= at.computed.size())
      throw std::runtime_error(where + "[" + std::to_string(index) + "] is out of range (size " +
                               std::to_string(at.computed.size()) + ")");
    return Computed(at.computed[static_cast<std::size_t>(index)]);
  }
  // Only a list's ops have element, so this also turns away records, plain values and bare
  // objects, whose ops are null.
  if (!at.ops || !at.ops->element) throw std::runtime_error(where + " is not a list");
  std::size_t size = at.ops->size(at.value);
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    throw std::runtime_error(where + "[" + std::to_string(index) + "] is out of range (size " +
                             std::to_string(size) + ")");
  Place p;
  // The new Place refers to the element inside the list and takes the element's ops, so later
  // steps and writes work on it directly.
  p.value = at.ops->at(at.value, static_cast<std::size_t>(index));
  p.ops = &at.ops->element();
  return p;
}

// Immediate references for `set`: object paths in the scene as it is now.
class NowDecoder : public Decoder {
 public:
  // Assigns during the call itself, so the object must already be in the scene. The ContentError
  // thrown for a wrong path is caught by Write, which puts the expression in front.
  void Reference(const std::string& path, TypeKey,
                 std::function<void(Referable*)> assign) override {
    SceneObject* o = Scene::Current().Find(path);
    if (!o) throw ContentError("no object at '" + path + "'");
    assign(o);
  }
};

}  // namespace

// The order of the tests decides what a name means: references are followed first, then a list's
// size, record fields, and last the names of objects and components.
Place Expressions::Step(const Place& at, const std::string& name) const {
  // A reference leads on to what it points at.
  if (at.ops && at.ops->target) {
    Referable* r = at.ops->target(at.value);
    if (!r) throw std::runtime_error("the reference before '." + name + "' is empty");
    // The Place made from a reference has no ops, so this recursion goes one level deep and lands
    // in the object branch.
    return Step(OfReferable(r), name);
  }
  if (at.ops && at.ops->element && name == "size")
    return Computed(static_cast<int>(at.ops->size(at.value)));
  if (at.ops && at.ops->record) {
    const TypeInfo& t = at.ops->record();
    if (const FieldInfo* f = t.Field(name)) {
      Place p;
      p.value = f->address(at.value);
      p.ops = f->ops;
      return p;
    }
    throw std::runtime_error("record has no field '" + name + "'" +
                             DidYouMean(name, t.FieldNames()));
  }
  if (at.component || at.object) {
    SceneObject* o = at.object;
    // These fixed names win over a component's own fields, so a described field called `position`
    // is hidden by the object's position.
    if (name == "name") return Computed(o->name);
    if (name == "shown") return Computed(o->Shown());
    if (name == "position") return Computed(Position(*o));
    if (name == "forward") return Computed(Traits<Vec3>::ToJson(o->transform.Forward()));
    if (name == "tag") return Computed(o->tag);
    if (name == "enabled" && at.component) return Computed(at.component->Enabled());
    if (at.component) {
      const TypeInfo* t = at.component->Description();
      if (const FieldInfo* f = t ? t->Field(name) : nullptr) {
        Place p;
        p.value = f->address(t->cast(at.component));
        p.ops = f->ops;
        return p;
      }
      // Probes are asked only when the description has no such field, and the first to answer
      // wins.
      for (auto& probe : probes_) {
        Json v;
        if (probe->Property(*at.component, name, v)) return Computed(v);
      }
    }
    const TypeRegistry& registry = TypeRegistry::Current();
    // A type name leads to a neighbour on the same object: the first live component that casts to
    // that type. If the type is known but absent here, the message says so and suggests no
    // spellings.
    if (const TypeInfo* other = registry.Find(name)) {
      for (auto& c : o->Components()) {
        if (c->IsAlive() && other->cast(c.get())) {
          Place p;
          p.component = c.get();
          p.object = o;
          return p;
        }
      }
      throw std::runtime_error(o->Path() + " has no " + name);
    }
    std::vector<std::string> options = {"name", "shown", "position", "forward"};
    if (at.component && at.component->Description())
      for (auto& f : at.component->Description()->FieldNames()) options.push_back(f);
    throw std::runtime_error((at.component ? at.component->TypeName() : o->Path()) +
                             " has no field '" + name + "'" + DidYouMean(name, options));
  }
  throw std::runtime_error("'" + name + "' follows a plain value");
}

Place Expressions::Resolve(const std::string& expression) const {
  std::vector<Segment> parts = Split(expression);
  if (parts.empty() || parts[0].name.empty()) throw std::runtime_error("empty expression");
  Place at;
  const Segment& head = parts[0];
  if (head.name == "Time" && parts.size() == 2 && parts[1].name == "scale") {
    // The computed copy serves reading, and the mark sends Write to Time::scale itself.
    Place p = Computed(FloatToJson(Time::scale));
    p.isTimeScale = true;
    return p;
  }
  const TypeRegistry& registry = TypeRegistry::Current();
  const TypeInfo* type = registry.Find(head.name);
  if (!type) {
    throw std::runtime_error("no component type '" + head.name + "'" +
                             DidYouMean(head.name, registry.Names()));
  }
  std::vector<Component*> all = Scene::Current().FindAllOfType(*type, true);
  // A static field needs no instance.
  if (parts.size() >= 2 && head.indexes.empty()) {
    // With no instance in the scene, a static field is still reached by passing a null address. If
    // instances exist, the usual path below finds it through the first one.
    const FieldInfo* f = type->Field(parts[1].name);
    if (f && f->isStatic && all.empty()) {
      at.value = f->address(nullptr);
      at.ops = f->ops;
      std::string where = head.name + "." + parts[1].name;
      for (int idx : parts[1].indexes) at = Index(at, idx, where);
      for (std::size_t i = 2; i < parts.size(); ++i) {
        at = Step(at, parts[i].name);
        for (int idx : parts[i].indexes) at = Index(at, idx, where);
      }
      return at;
    }
  }
  // No index means the first instance. With three in the scene, `[3]` fails with a message giving
  // the count and the missing index.
  int index = head.indexes.empty() ? 0 : head.indexes[0];
  if (index < 0 || index >= static_cast<int>(all.size())) {
    throw std::runtime_error("the scene has " + std::to_string(all.size()) + " " + head.name +
                             (head.indexes.empty() ? "" : ", no [" + std::to_string(index) + "]"));
  }
  at.component = all[static_cast<std::size_t>(index)];
  at.object = &at.component->Object();
  // Grows with each step so that an index error can name the path up to that point.
  std::string where = head.name;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    at = Step(at, parts[i].name);
    where.append(".").append(parts[i].name);
    for (int idx : parts[i].indexes) {
      at = Index(at, idx, where);
      where.append("[").append(std::to_string(idx)).append("]");
    }
  }
  return at;
}

// A field goes through its own ops even if it holds a reference; a Place that is itself an object
// or component prints as the object's path.
Json ToJson(const Place& p) {
  if (p.isComputed) return p.computed;
  if (p.ops) return p.ops->toJson(p.value);
  if (p.object) return p.object->Path();
  return nullptr;
}

Json Expressions::Read(const std::string& expression) const { return ToJson(Resolve(expression)); }

void Expressions::Write(const std::string& expression, const Json& value) const {
  Place p = Resolve(expression);
  // Must come before the ops test, since this Place has no ops and would be refused there.
  if (p.isTimeScale) {
    if (!value.is_number()) throw std::runtime_error("Time.scale wants a number");
    Time::scale = value.get<float>();
    return;
  }
  if (!p.ops) throw std::runtime_error(expression + " is not a field that can be set");
  NowDecoder decoder;
  try {
    p.ops->fromJson(p.value, value, decoder);
  } catch (const ContentError& e) {
    throw std::runtime_error(expression + ": " + e.what());
  }
}

// Splits at the last dot, so `A[1].target.Hit` resolves `A[1].target` and calls Hit on what it
// points at. An empty reference leaves no component and is reported as such.
void Expressions::Call(const std::string& expressionDotMethod, const Json& argument) const {
  std::size_t dot = expressionDotMethod.rfind('.');
  if (dot == std::string::npos) throw std::runtime_error("call wants EXPR.Method");
  std::string method = expressionDotMethod.substr(dot + 1);
  Place p = Resolve(expressionDotMethod.substr(0, dot));
  if (p.ops && p.ops->target) p = OfReferable(p.ops->target(p.value));
  if (!p.component) throw std::runtime_error(expressionDotMethod + ": not a component");
  const TypeInfo* t = p.component->Description();
  // Checked before the call so that a misspelt method gets suggestions from the component's
  // description.
  if (!t || !t->Method(method)) {
    throw std::runtime_error(p.component->TypeName() + " has no method '" + method + "'" +
                             (t ? DidYouMean(method, t->MethodNames()) : ""));
  }
  Hooks::Invoke(*p.component, method, argument);
}

}  // namespace kw::playtest
