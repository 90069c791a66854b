// Models of the content by name, each read once.
#include "engine/graphics/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Type.h"
#include "engine/scene/Content.h"

namespace kw {

namespace {

// Holds strong references, so a model stays loaded until Clear or a change of content root, even
// when nobody else uses it. The std::less<> comparator lets a string_view be looked up without
// building a std::string.
struct Library {
  std::filesystem::path folder;  // the content root the cache was filled from
  std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> models;
};

// Every access to the cache goes through here, so a changed content root is noticed before
// anything stale can be returned.
Library& Models() {
  static Library library;
  // Another run of the engine on other content starts with an empty shelf.
  if (library.folder != Content::Root()) {
    library.folder = Content::Root();
    library.models.clear();
  }
  return library;
}

// Dots are allowed inside a part ("v1.2"), but a part that is only "." or ".." is refused, so a
// name cannot climb out of the models folder.
bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash gives one last, empty part: "dogs/" has size 5, start
  // becomes 5, and the empty part is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.front() == ' ') return false;
    for (char c : part) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '_' || c == '-' || c == ' ' || c == '.';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

// The file of a valid model name, or an empty path when the content has none.
std::filesystem::path FileOf(const Library& lib, std::string_view name) {
  // When both files exist the .glb wins. The extension is appended as text because
  // replace_extension would turn "v1.2" into "v1.glb".
  for (const char* ext : {".glb", ".gltf"}) {
    std::filesystem::path file = lib.folder / "models" / (std::string(name) + ext);
    if (std::filesystem::exists(file)) return file;
  }
  return {};
}

}  // namespace

std::shared_ptr<const ModelAsset> ModelLibrary::Find(std::string_view name) {
  Library& lib = Models();
  // The cache is asked before the name is checked, so a model stored with Put is found here
  // whatever its name.
  if (auto it = lib.models.find(name); it != lib.models.end()) return it->second;
  if (!ValidName(name)) return nullptr;
  const std::filesystem::path file = FileOf(lib, name);
  if (file.empty()) return nullptr;
  // If Load throws, nothing has been stored, and the next call tries the file again.
  auto model = std::make_shared<const ModelAsset>(ModelAsset::Load(file));
  lib.models.emplace(std::string(name), model);
  return model;
}

std::shared_ptr<const ModelAsset> ModelLibrary::Get(std::string_view name) {
  if (!ValidName(name)) throw ContentError("'" + std::string(name) + "' is not a model name");
  try {
    if (auto model = Find(name)) return model;
  } catch (const ModelLoadError& e) {
    throw ContentError(e.what());
  }
  throw ContentError("no model '" + std::string(name) + "' in " +
                     (Models().folder / "models").string());
}

std::vector<std::string> ModelLibrary::Names() {
  namespace fs = std::filesystem;
  const fs::path models = Models().folder / "models";
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(models, ec)) return names;
  for (auto it = fs::recursive_directory_iterator(models, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string ext = file.extension().string();
    if (!it->is_regular_file(ec) || (ext != ".glb" && ext != ".gltf")) continue;
    // Gives the same form that Find takes: models/dogs/Beagle.glb becomes "dogs/Beagle".
    names.push_back(file.lexically_relative(models).replace_extension().generic_string());
  }
  std::sort(names.begin(), names.end());
  // A model present as both .glb and .gltf yields its name twice; unique only drops neighbours,
  // hence the sort first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void ModelLibrary::Put(std::string_view name, std::shared_ptr<const ModelAsset> model) {
  Models().models[std::string(name)] = std::move(model);
}

std::string ModelLibrary::NameOf(const ModelAsset* model) {
  // Compares addresses, not contents; a model stored under several names gives the first in sorted
  // order.
  for (const auto& [name, m] : Models().models) {
    if (m.get() == model) return name;
  }
  return {};
}

void ModelLibrary::Clear() { Models().models.clear(); }

}  // namespace kw
