// Lets a plain record held by shared pointer (a quest that its panel row also points at) be read,
// set and saved through its description like a record held by value.
#pragma once

#include <memory>

#include "engine/core/Type.h"

namespace kw {

template <class R>
requires requires(Type<R>& t) { R::Describe(t); }
struct Traits<std::shared_ptr<R>> {
  static std::string Name() { return "record"; }
  static Json ToJson(const std::shared_ptr<R>& v) {
    return v ? RecordToJson(RecordOf<R>(), v.get()) : Json(nullptr);
  }
  static void FromJson(std::shared_ptr<R>& v, const Json& j, Decoder& d) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!v) v = std::make_shared<R>();
    RecordFromJson(RecordOf<R>(), v.get(), j, d);
  }
  // A copied owner shares the record: a copied row still shows the same quest.
  static void Copy(std::shared_ptr<R>& dst, const std::shared_ptr<R>& src, const Remap&) {
    dst = src;
  }
  // The record's fields, reached through the pointer.
  static const TypeInfo& Record() {
    static const TypeInfo info = [] {
      TypeInfo shared = RecordOf<R>();
      for (FieldInfo& field : shared.fields) {
        if (field.isStatic) continue;
        auto inner = field.address;
        field.address = [inner](void* self) -> void* {
          auto& pointer = *static_cast<std::shared_ptr<R>*>(self);
          if (!pointer) pointer = std::make_shared<R>();
          return inner(pointer.get());
        };
      }
      return shared;
    }();
    return info;
  }
};

}  // namespace kw
