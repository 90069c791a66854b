// Animator controllers of the content by name ("dogs/Dog" is animation/dogs/Dog.yaml), each
// read once.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Type.h"

namespace kw {

class ControllerLibrary {
 public:
  // The controller called `name`; throws ContentError for a bad name, a missing file or a
  // mistake in it (with its file and line).
  static ControllerPtr Get(std::string_view name);
  // Adds a controller made in code (tests).
  static void Put(ControllerPtr controller);
  static void Clear();
};

// In content a controller is written by name; copies share it.
template <>
struct Traits<ControllerPtr> {
  static std::string Name() { return "animator controller"; }
  static Json ToJson(const ControllerPtr& c) { return c ? Json(c->name) : Json(nullptr); }
  static void FromJson(ControllerPtr& c, const Json& j, Decoder&) {
    if (j.is_null()) {
      c.reset();
      return;
    }
    if (!j.is_string()) ThrowShape("a controller name", j);
    c = ControllerLibrary::Get(j.get<std::string>());
  }
  static void Copy(ControllerPtr& dst, const ControllerPtr& src, const Remap&) { dst = src; }
};

}  // namespace kw
