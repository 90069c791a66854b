// Models of the content by name ("dogs/Beagle" is models/dogs/Beagle.glb), each read once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Type.h"
#include "engine/graphics/ModelAsset.h"

namespace kw {

using ModelPtr = std::shared_ptr<const ModelAsset>;

class ModelLibrary {
 public:
  // The model called `name`, read on first use. A name is letters, digits, '_', '-', ' ' and '/'
  // between parts; it is never taken as a path of its own. Throws ContentError for a bad name,
  // a missing file or a damaged one.
  static std::shared_ptr<const ModelAsset> Get(std::string_view name);
  // Adds a model made in code under `name` (tests, generated props).
  static void Put(std::string_view name, std::shared_ptr<const ModelAsset> model);
  // The name `model` was found under, or "" for one that is not in the library.
  static std::string NameOf(const ModelAsset* model);
  // The model of that name, or null when the content has none; a damaged file throws
  // ModelLoadError naming it.
  static std::shared_ptr<const ModelAsset> Find(std::string_view name);
  // Every model's name in the content, sorted.
  static std::vector<std::string> Names();
  // Forgets every model (a new run of the engine, or tests that rewrite files).
  static void Clear();
  static void Forget() { Clear(); }
};

// In content a model is written by name and read when the content loads, so a wrong name stops
// the load at its line; copies share the model.
template <>
struct Traits<ModelPtr> {
  static std::string Name() { return "model"; }
  static Json ToJson(const ModelPtr& m) {
    return m ? Json(ModelLibrary::NameOf(m.get())) : Json(nullptr);
  }
  static void FromJson(ModelPtr& m, const Json& j, Decoder&) {
    if (j.is_null()) {
      m.reset();
      return;
    }
    if (!j.is_string()) ThrowShape("a model name", j);
    m = ModelLibrary::Get(j.get<std::string>());
  }
  static void Copy(ModelPtr& dst, const ModelPtr& src, const Remap&) { dst = src; }
};

}  // namespace kw
