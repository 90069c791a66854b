// Scene bindings of events: read from content as "Object/Path.Type.Method", called by name.
#include "engine/scene/Event.h"

#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

// Turns binding text from content into calls on component methods. DecodeBindings splits each
// entry into path, type and method, looks the last two up in the registry at once, and leaves the
// target to a callback given to the decoder. Until that callback fills target and life, Call
// returns without doing anything. CopyBindings then points a copied object's bindings into the
// copied tree.
void EventBinding::Call(const void* eventArgument, const ValueOps* eventArgumentOps) const {
  if (!Alive(life) || !target || !method) return;  // its object is gone: nothing to call
  auto* component = static_cast<Component*>(target);
  void* self = type->cast(target);
  const void* arg = argument.get();
  // An argument from content wins over the event's own; a method that takes none is invoked with
  // null.
  if (!arg && method->arg) {
    // Types match by the address of their ops table, so no conversion is tried. An event without a
    // value passes null here and is reported too.
    if (eventArgumentOps != method->arg) {
      ReportError(component->Where(), "event binding " + written + " wants an argument");
      return;
    }
    arg = eventArgument;
  }
  Hooks::Guard(*component, method->name.c_str(), [&] { method->invoke(self, arg); });
}

void DecodeBindings(std::vector<EventBinding>& out, const Json& json, Decoder& decoder) {
  if (json.is_null()) {
    out.clear();
    return;
  }
  if (!json.is_array()) ThrowShape("a list of bindings like [Object.Type.Method]", json);
  out.clear();
  // Sized once before the loop because the callbacks below keep pointers to the elements; resizing
  // the list before they run would leave those pointers dangling.
  out.resize(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Json& item = json[i];
    EventBinding& b = out[i];
    const Json* argument = nullptr;
    if (item.is_string()) {
      b.written = item.get<std::string>();
    } else if (item.is_array() && item.size() == 2 && item[0].is_string()) {
      b.written = item[0].get<std::string>();
      argument = &item[1];
    } else if (item.is_object() && item.contains("call") && item["call"].is_string()) {
      b.written = item["call"].get<std::string>();
      if (item.contains("arg")) argument = &item["arg"];
    } else {
      ThrowShape("a binding: \"Object.Type.Method\" or [\"Object.Type.Method\", argument]", item);
    }
    std::size_t lastDot = b.written.rfind('.');
    // The search for the second dot starts left of the last one. With lastDot at 0, lastDot - 1
    // would wrap to npos and find the same dot again, hence the test.
    std::size_t typeDot = lastDot == std::string::npos || lastDot == 0
                              ? std::string::npos
                              : b.written.rfind('.', lastDot - 1);
    if (lastDot == std::string::npos) {
      throw ContentError("binding '" + b.written + "' should read Object.Type.Method");
    }
    // "Hub.GameManager.QuestPop" has dots at 3 and 15, giving path "Hub", type "GameManager" and
    // method "QuestPop". "GameManager.QuestPop" has one dot, so its path is ".".
    std::string path = typeDot == std::string::npos ? "." : b.written.substr(0, typeDot);
    std::string typeName =
        b.written.substr(typeDot == std::string::npos ? 0 : typeDot + 1,
                         lastDot - (typeDot == std::string::npos ? 0 : typeDot + 1));
    std::string methodName = b.written.substr(lastDot + 1);
    if (path.empty()) path = ".";
    const TypeRegistry& registry = TypeRegistry::Current();
    const TypeInfo* type = registry.Find(typeName);
    if (!type) {
      throw ContentError("no component type '" + typeName + "'" +
                         DidYouMean(typeName, registry.Names()));
    }
    const MethodInfo* method = type->Method(methodName);
    if (!method) {
      throw ContentError(typeName + " has no method '" + methodName + "'" +
                         DidYouMean(methodName, type->MethodNames()));
    }
    b.type = type;
    b.method = method;
    if (argument) {
      if (!method->arg) throw ContentError(typeName + "." + methodName + " takes no argument");
      // The value is held as void, so the shared pointer needs the type's own destroy function to
      // free it.
      b.argument = std::shared_ptr<void>(method->arg->create(), method->arg->destroy);
      method->arg->fromJson(b.argument.get(), *argument, decoder);
    }
    EventBinding* slot = &b;
    decoder.Reference(path, type->key, [slot](Referable* r) {
      if (!r) return;
      auto* object = static_cast<Referable*>(nullptr);
      if (auto* c = dynamic_cast<Component*>(r)) {
        object = c;
      } else if (void* p = CastReferable(r, slot->type->key)) {
        // The component of that type on the object.
        for (auto& c : static_cast<SceneObject*>(r)->Components())
          if (slot->type->cast(c.get()) == p) object = c.get();
      }
      if (!object) throw ContentError("'" + PathOf(r) + "' has no " + slot->type->name);
      slot->target = object;
      slot->life = object->GetLife();
    });
  }
}

Json EncodeBindings(const std::vector<EventBinding>& bindings) {
  Json out = Json::array();
  for (const EventBinding& b : bindings) out.push_back(b.written);
  return out;
}

void CopyBindings(std::vector<EventBinding>& dst, const std::vector<EventBinding>& src,
                  const Remap& remap) {
  // This also shares the argument pointers with src until they are replaced below.
  dst = src;
  for (EventBinding& b : dst) {
    if (!b.target || !Alive(b.life)) continue;
    Referable* mapped = remap.Map(b.target);
    // A target outside the copied tree maps to itself and is kept. For a mapped one, life must
    // change along with target, or Call would test the original's lifetime.
    if (mapped != b.target) {
      b.target = mapped;
      b.life = mapped->GetLife();
    }
    // The argument may hold references into the copied tree too.
    if (b.argument && b.method->arg) {
      std::shared_ptr<void> copy(b.method->arg->create(), b.method->arg->destroy);
      b.method->arg->copy(copy.get(), b.argument.get(), remap);
      b.argument = copy;
    }
  }
}

}  // namespace kw
