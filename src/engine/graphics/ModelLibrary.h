// Models of the content by name ("dogs/Beagle" is models/dogs/Beagle.glb), each read once.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/graphics/ModelAsset.h"

namespace kw {

class ModelLibrary {
 public:
  // The model called `name`, read on first use. A name is letters, digits, '_', '-', ' ' and '/'
  // between parts; it is never taken as a path of its own. Throws ContentError for a bad name,
  // a missing file or a damaged one.
  static std::shared_ptr<const ModelAsset> Get(std::string_view name);
  // Adds a model made in code under `name` (tests, generated props).
  static void Put(std::string_view name, std::shared_ptr<const ModelAsset> model);
  // Forgets every model (a new run of the engine).
  static void Clear();
};

}  // namespace kw
