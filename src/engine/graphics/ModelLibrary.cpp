// Models of the content by name, each read once.
#include "engine/graphics/ModelLibrary.h"

#include <map>
#include <string>

#include "engine/core/Type.h"
#include "engine/scene/Content.h"

namespace kw {

namespace {

struct Library {
  std::filesystem::path folder;  // the content root the cache was filled from
  std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> models;
};

Library& Models() {
  static Library library;
  // Another run of the engine on other content starts with an empty shelf.
  if (library.folder != Content::Root()) {
    library.folder = Content::Root();
    library.models.clear();
  }
  return library;
}

bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  size_t start = 0;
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

}  // namespace

std::shared_ptr<const ModelAsset> ModelLibrary::Get(std::string_view name) {
  Library& lib = Models();
  if (auto it = lib.models.find(name); it != lib.models.end()) return it->second;
  if (!ValidName(name)) throw ContentError("'" + std::string(name) + "' is not a model name");
  std::filesystem::path file = lib.folder / "models" / (std::string(name) + ".glb");
  if (!std::filesystem::exists(file)) {
    std::filesystem::path text = lib.folder / "models" / (std::string(name) + ".gltf");
    if (!std::filesystem::exists(text)) {
      throw ContentError("no model '" + std::string(name) + "' in " +
                         (lib.folder / "models").string());
    }
    file = text;
  }
  std::shared_ptr<const ModelAsset> model;
  try {
    model = std::make_shared<const ModelAsset>(ModelAsset::Load(file));
  } catch (const ModelLoadError& e) {
    throw ContentError(e.what());
  }
  lib.models.emplace(std::string(name), model);
  return model;
}

void ModelLibrary::Put(std::string_view name, std::shared_ptr<const ModelAsset> model) {
  Models().models[std::string(name)] = std::move(model);
}

std::string ModelLibrary::NameOf(const ModelAsset* model) {
  for (const auto& [name, m] : Models().models) {
    if (m.get() == model) return name;
  }
  return {};
}

void ModelLibrary::Clear() { Models().models.clear(); }

}  // namespace kw
