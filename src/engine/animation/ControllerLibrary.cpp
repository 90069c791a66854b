// Animator controllers of the content by name, each read once.
#include "engine/animation/ControllerLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/scene/Content.h"

namespace kw {

namespace {

// Loads controllers on first request and serves later requests from one process-wide map keyed by
// name. Get looks in the map, then checks the name, reads the YAML file and parses it, calling
// itself for each base the parser asks for. Put fills the same map from code, and every access
// goes through Controllers(), which empties it when the content root has changed.
struct Library {
  std::filesystem::path folder;  // the content root the cache was filled from
  std::map<std::string, ControllerPtr, std::less<>> controllers;
};

Library& Controllers() {
  static Library library;
  // Another run of the engine on other content starts with an empty shelf.
  if (library.folder != Content::Root()) {
    library.folder = Content::Root();
    library.controllers.clear();
  }
  return library;
}

bool ValidName(std::string_view name) {
  // Dots are refused along with other punctuation, so "dogs/Dog" passes while "../Dog" and
  // "Dog.yaml" do not.
  if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return name.find("//") == std::string_view::npos;
}

}  // namespace

ControllerPtr ControllerLibrary::Get(std::string_view name) {
  Library& lib = Controllers();
  if (auto it = lib.controllers.find(name); it != lib.controllers.end()) return it->second;
  if (!ValidName(name)) throw ContentError("'" + std::string(name) + "' is not a controller name");
  std::filesystem::path file = lib.folder / "animation" / (std::string(name) + ".yaml");
  std::ifstream in(file);
  if (!in)
    throw ContentError("no animator controller '" + std::string(name) + "' (" + file.string() +
                       ")");
  std::stringstream text;
  text << in.rdbuf();
  // Controllers built on each other would never finish loading.
  static std::vector<std::string> loading;
  // With A built on B and B on A, `loading` holds A, B when A is asked for again; the list is
  // emptied before the throw.
  if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
    loading.clear();
    throw ContentError(file.string() + ": controller '" + std::string(name) +
                       "' is built on itself");
  }
  loading.emplace_back(name);
  struct Done {
    ~Done() {
      // Runs on return and on throw alike; the list may already be empty after a cycle was found.
      if (!loading.empty()) loading.pop_back();
    }
  } done;
  ControllerPtr controller;
  try {
    controller = ParseAnimatorController(text.str(), std::string(name), file.string(),
                                         [](const std::string& base) { return Get(base); });
  } catch (const ControllerError& e) {
    throw ContentError(e.what());
  }
  // Reached only after a full parse, so a failed load is tried again on the next request.
  lib.controllers.emplace(std::string(name), controller);
  return controller;
}

// Needs a non-null controller, and replaces an entry of the same name.
void ControllerLibrary::Put(ControllerPtr controller) {
  std::string name = controller->name;
  Controllers().controllers[name] = std::move(controller);
}

void ControllerLibrary::Clear() { Controllers().controllers.clear(); }

}  // namespace kw
