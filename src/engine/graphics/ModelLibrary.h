// Models of the content folder by name: "dogs/beagle" is content/models/dogs/beagle.glb, read
// once and shared. Names are looked up among the files that exist and never become paths.
// Everything in a shared model is shared, its materials too: whatever changes a material at run
// time (a tint, a mask) works on its own copy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/ModelAsset.h"

namespace kw {

class ModelLibrary {
 public:
  // The model of that name, or null when the content has none; a damaged file throws
  // ModelLoadError naming it.
  static std::shared_ptr<const ModelAsset> Find(std::string_view name);
  // Every model's name, sorted.
  static std::vector<std::string> Names();
  // Forgets what was read (a new run, or tests that rewrite files).
  static void Forget();
};

}  // namespace kw
