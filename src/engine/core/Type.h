// Type descriptions: the one list of a type's fields and bindable methods that drives content
// loading, copying, save records and the playtest tool's expressions.
//
//   static void Describe(Type<AutoDisable>& type) {
//     type.Field("_time", &AutoDisable::_time).Method("Hide", &AutoDisable::Hide);
//   }
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Referable.h"
#include "engine/math/Math.h"

namespace kw {

using Json = nlohmann::ordered_json;

// Names a C++ type, complete or only declared.
using TypeKey = const void*;
template <class T>
inline char kTypeTag = 0;
template <class T>
TypeKey KeyOf() {
  return &kTypeTag<T>;
}

// A value that does not fit its field (wrong type, unknown field, bad reference).
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct MethodInfo;
struct TypeInfo;

// Receives what only the loader can finish: references, resolved once every object of the load
// exists.
class Decoder {
 public:
  virtual ~Decoder() = default;
  // `want` is KeyOf<SceneObject>() or a component type's key.
  virtual void Reference(const std::string& path, TypeKey want,
                         std::function<void(Referable*)> assign) = 0;
  // Content is strict (an unknown field is an error) and allows a number where text is wanted;
  // save files ignore unknown keys and want exact types.
  bool content = true;
};

// Maps originals inside a copied tree to their copies; anything else maps to itself.
class Remap {
 public:
  virtual ~Remap() = default;
  virtual Referable* Map(Referable* original) const = 0;
};

struct TypeInfo;

// How values of one C++ type behave; built once per type from its Traits.
struct ValueOps {
  std::string (*name)() = nullptr;
  Json (*toJson)(const void*) = nullptr;
  void (*fromJson)(void*, const Json&, Decoder&) = nullptr;
  void (*copy)(void* dst, const void* src, const Remap&) = nullptr;
  // A nested record: its fields.
  const TypeInfo& (*record)() = nullptr;
  // A list: its elements.
  const ValueOps& (*element)() = nullptr;
  std::size_t (*size)(const void*) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  // A reference: what it points at, or null.
  Referable* (*target)(const void*) = nullptr;
  // A fresh default value on the heap, and its disposal (bound event arguments).
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;
};

struct FieldInfo {
  std::string name;
  const ValueOps* ops = nullptr;
  // The field inside an object of the described type (a static field ignores the object).
  std::function<void*(void*)> address;
  bool isStatic = false;
};

using MethodKey = std::array<unsigned char, 16>;

struct MethodInfo {
  std::string name;
  const ValueOps* arg = nullptr;  // null: the method takes no argument
  std::function<void(void* self, const void* arg)> invoke;
  MethodKey key{};  // the member pointer's bytes, so delayed calls can be cancelled by name
};

struct TypeInfo {
  std::string name;
  TypeKey key = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  int order = 0;  // execution order of a component type: lower runs first
  // Components only: makes a new one, and views one as this type (null if it is not).
  std::function<std::unique_ptr<Referable>()> make;
  void* (*cast)(Referable*) = nullptr;
  std::vector<TypeKey> bases;

  const FieldInfo* Field(std::string_view fieldName) const;
  const MethodInfo* Method(std::string_view methodName) const;
  std::vector<std::string> FieldNames() const;
  std::vector<std::string> MethodNames() const;
};

// The candidate nearest to `word` by edit distance, or "" when none is close.
std::string Nearest(std::string_view word, const std::vector<std::string>& candidates);
// " (did you mean 'x'?)" or "".
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// Records: whole-object JSON, decoding and copying through the description.
Json RecordToJson(const TypeInfo& info, const void* self);
void RecordFromJson(const TypeInfo& info, void* self, const Json& json, Decoder& decoder);
void RecordCopy(const TypeInfo& info, void* dst, const void* src, const Remap& remap);

// The JSON form of a float that prints shortest and reads back to the same float.
Json FloatToJson(float value);
std::string JsonKind(const Json& json);

template <class V>
struct Traits;  // specialised per supported value type

template <class V>
const ValueOps& OpsOf();

template <class T>
class Type;

template <class T>
const TypeInfo& RecordOf();

// The builder handed to a type's Describe().
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  // A public field, read from content and save files under `name`.
  template <class V, class C>
  Type& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
    info_.fields.push_back(
        {std::move(name), &OpsOf<V>(),
         [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }, false});
    return *this;
  }

  // A static field: read and set like any other, never saved or copied.
  template <class V>
  Type& Static(std::string name, V* variable) {
    info_.fields.push_back(
        {std::move(name), &OpsOf<V>(), [variable](void*) -> void* { return variable; }, true});
    return *this;
  }

  // A method that content may bind (events, delayed calls by name, animation events, playtest
  // calls). It takes no argument or one of a described value type.
  template <class R, class C, class... A>
  Type& Method(std::string name, R (C::*method)(A...)) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
    static_assert(sizeof...(A) <= 1, "a bindable method takes at most one argument");
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(A) == 0) {
      info.invoke = [method](void* self, const void*) { (static_cast<T*>(self)->*method)(); };
    } else {
      using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
      info.arg = &OpsOf<Arg>();
      info.invoke = [method](void* self, const void* arg) {
        (static_cast<T*>(self)->*method)(*static_cast<const Arg*>(arg));
      };
    }
    info.key = KeyOfMethod(method);
    info_.methods.push_back(std::move(info));
    return *this;
  }

  // Execution order among component types: lower is created and updated first (default 0).
  Type& Order(int order) {
    info_.order = order;
    return *this;
  }

  // Takes over the fields and methods that the base type B describes.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    TypeInfo base;
    Type<B> builder(base);
    B::Describe(builder);
    for (FieldInfo& f : base.fields) {
      auto inner = f.address;
      if (!f.isStatic) {
        f.address = [inner](void* self) -> void* {
          return inner(static_cast<B*>(static_cast<T*>(self)));
        };
      }
      info_.fields.push_back(std::move(f));
    }
    for (MethodInfo& m : base.methods) {
      auto inner = m.invoke;
      m.invoke = [inner](void* self, const void* arg) {
        inner(static_cast<B*>(static_cast<T*>(self)), arg);
      };
      info_.methods.push_back(std::move(m));
    }
    if (info_.order == 0) info_.order = base.order;
    info_.bases.push_back(KeyOf<B>());
    for (TypeKey k : base.bases) info_.bases.push_back(k);
    return *this;
  }

  TypeInfo& Info() { return info_; }

  template <class M>
  static MethodKey KeyOfMethod(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

 private:
  TypeInfo& info_;
};

template <class T>
const TypeInfo& RecordOf() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.key = KeyOf<T>();
    Type<T> builder(i);
    T::Describe(builder);
    return i;
  }();
  return info;
}

// ---- Traits of the supported value types ----

template <class V>
struct PlainCopy {
  static void Copy(V& dst, const V& src, const Remap&) { dst = src; }
};

[[noreturn]] void ThrowShape(std::string_view expected, const Json& got);

template <>
struct Traits<bool> : PlainCopy<bool> {
  static std::string Name() { return "bool"; }
  static Json ToJson(bool v) { return v; }
  static void FromJson(bool& v, const Json& j, Decoder&) {
    if (!j.is_boolean()) ThrowShape("true or false", j);
    v = j.get<bool>();
  }
};

template <>
struct Traits<int> : PlainCopy<int> {
  static std::string Name() { return "int"; }
  static Json ToJson(int v) { return v; }
  static void FromJson(int& v, const Json& j, Decoder&);
};

template <>
struct Traits<float> : PlainCopy<float> {
  static std::string Name() { return "float"; }
  static Json ToJson(float v) { return FloatToJson(v); }
  static void FromJson(float& v, const Json& j, Decoder&);
};

template <>
struct Traits<double> : PlainCopy<double> {
  static std::string Name() { return "double"; }
  static Json ToJson(double v) { return v; }
  static void FromJson(double& v, const Json& j, Decoder&);
};

template <>
struct Traits<std::string> : PlainCopy<std::string> {
  static std::string Name() { return "string"; }
  static Json ToJson(const std::string& v) { return v; }
  static void FromJson(std::string& v, const Json& j, Decoder& d);
};

template <>
struct Traits<Vec2> : PlainCopy<Vec2> {
  static std::string Name() { return "Vec2"; }
  static Json ToJson(Vec2 v);
  static void FromJson(Vec2& v, const Json& j, Decoder&);
};

template <>
struct Traits<Vec3> : PlainCopy<Vec3> {
  static std::string Name() { return "Vec3"; }
  static Json ToJson(Vec3 v);
  static void FromJson(Vec3& v, const Json& j, Decoder&);
};

template <>
struct Traits<Vec4> : PlainCopy<Vec4> {
  static std::string Name() { return "Vec4"; }
  static Json ToJson(Vec4 v);
  static void FromJson(Vec4& v, const Json& j, Decoder&);
};

// Rotations read and write as Euler angles in degrees.
template <>
struct Traits<Quat> : PlainCopy<Quat> {
  static std::string Name() { return "rotation"; }
  static Json ToJson(Quat v);
  static void FromJson(Quat& v, const Json& j, Decoder&);
};

// Colours read as [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Traits<Color> : PlainCopy<Color> {
  static std::string Name() { return "Color"; }
  static Json ToJson(Color v);
  static void FromJson(Color& v, const Json& j, Decoder&);
};

// Enumerations are their numbers.
template <class E>
requires std::is_enum_v<E>
struct Traits<E> : PlainCopy<E> {
  static std::string Name() { return "enum"; }
  static Json ToJson(E v) { return static_cast<int>(v); }
  static void FromJson(E& v, const Json& j, Decoder& d) {
    int n = 0;
    Traits<int>::FromJson(n, j, d);
    v = static_cast<E>(n);
  }
};

template <class E>
struct Traits<std::vector<E>> {
  static std::string Name() { return "list of " + Traits<E>::Name(); }
  static Json ToJson(const std::vector<E>& v) {
    Json out = Json::array();
    for (const E& e : v) out.push_back(Traits<E>::ToJson(e));
    return out;
  }
  static void FromJson(std::vector<E>& v, const Json& j, Decoder& d) {
    if (!j.is_array()) ThrowShape("a list", j);
    std::vector<E> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        Traits<E>::FromJson(items[i], j[i], d);
      } catch (const ContentError& e) {
        throw ContentError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    v = std::move(items);
  }
  static void Copy(std::vector<E>& dst, const std::vector<E>& src, const Remap& r) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) Traits<E>::Copy(dst[i], src[i], r);
  }
  static const ValueOps& Element() { return OpsOf<E>(); }
  static std::size_t Size(const void* p) { return static_cast<const std::vector<E>*>(p)->size(); }
  static void* At(void* p, std::size_t i) { return &(*static_cast<std::vector<E>*>(p))[i]; }
};

// Nested plain records: any type with a static Describe(Type<T>&).
template <class R>
requires(!std::is_enum_v<R>) && requires(Type<R>& t) { R::Describe(t); }
struct Traits<R> {
  static std::string Name() { return "record"; }
  static Json ToJson(const R& v) { return RecordToJson(RecordOf<R>(), &v); }
  static void FromJson(R& v, const Json& j, Decoder& d) { RecordFromJson(RecordOf<R>(), &v, j, d); }
  static void Copy(R& dst, const R& src, const Remap& r) {
    RecordCopy(RecordOf<R>(), &dst, &src, r);
  }
  static const TypeInfo& Record() { return RecordOf<R>(); }
};

template <class V>
ValueOps MakeOps() {
  using T = Traits<V>;
  ValueOps o;
  o.name = &T::Name;
  o.toJson = [](const void* p) -> Json { return T::ToJson(*static_cast<const V*>(p)); };
  o.fromJson = [](void* p, const Json& j, Decoder& d) { T::FromJson(*static_cast<V*>(p), j, d); };
  o.copy = [](void* dst, const void* src, const Remap& r) {
    T::Copy(*static_cast<V*>(dst), *static_cast<const V*>(src), r);
  };
  if constexpr (requires { T::Record(); }) o.record = &T::Record;
  if constexpr (requires { T::Element(); }) {
    o.element = &T::Element;
    o.size = &T::Size;
    o.at = &T::At;
  }
  if constexpr (requires(const void* p) { T::Target(p); }) o.target = &T::Target;
  o.create = []() -> void* { return new V(); };
  o.destroy = [](void* p) { delete static_cast<V*>(p); };
  return o;
}

template <class V>
const ValueOps& OpsOf() {
  static const ValueOps ops = MakeOps<V>();
  return ops;
}

// A decoder for save files and other plain data, which hold no references or bindings.
class PlainDecoder : public Decoder {
 public:
  PlainDecoder() { content = false; }
  void Reference(const std::string& path, TypeKey, std::function<void(Referable*)>) override;
};

}  // namespace kw
