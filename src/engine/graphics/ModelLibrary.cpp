// The content's models: listed once per content folder, each read on first use and kept.
#include "engine/graphics/ModelLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/scene/Content.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::mutex mutex;
  fs::path root;  // the content folder the listing is for
  std::map<std::string, fs::path, std::less<>> files;
  std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> loaded;
};

Library& L() {
  static Library library;
  return library;
}

// Lists content/models/**.glb and .gltf as names without the extension, '/' between folders.
void ScanLocked(Library& lib) {
  const fs::path& root = Content::Root();
  if (!lib.files.empty() && lib.root == root) return;
  lib.root = root;
  lib.files.clear();
  lib.loaded.clear();
  const fs::path models = root / "models";
  std::error_code ec;
  if (!fs::is_directory(models, ec)) return;
  for (auto it = fs::recursive_directory_iterator(models, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string ext = file.extension().string();
    if (!it->is_regular_file(ec) || (ext != ".glb" && ext != ".gltf")) continue;
    std::string name = file.lexically_relative(models).replace_extension().generic_string();
    lib.files.emplace(std::move(name), file);  // a .glb and a .gltf of one name: the first seen
  }
}

}  // namespace

std::shared_ptr<const ModelAsset> ModelLibrary::Find(std::string_view name) {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  ScanLocked(lib);
  if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second;
  auto file = lib.files.find(name);
  if (file == lib.files.end()) return nullptr;
  auto model = std::make_shared<const ModelAsset>(ModelAsset::Load(file->second));
  lib.loaded.emplace(std::string(name), model);
  return model;
}

std::vector<std::string> ModelLibrary::Names() {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  ScanLocked(lib);
  std::vector<std::string> names;
  for (const auto& [name, file] : lib.files) names.push_back(name);
  return names;
}

void ModelLibrary::Forget() {
  Library& lib = L();
  std::lock_guard lock(lib.mutex);
  lib.files.clear();
  lib.loaded.clear();
  lib.root.clear();
}

}  // namespace kw
