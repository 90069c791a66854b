// Pending loads, parsed in the background and switched in at the start of a frame.
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace kw {
namespace {

// Queues scene loads and switches in at most one per Tick. Plain and async loads append to one
// shared list; Tick parses each load it reaches and then switches it in, while LoadNow bypasses
// the list and switches inside the call. Both paths end in Switch, which swaps the objects and
// records the new name and count.
struct State {
  std::vector<std::shared_ptr<SceneLoad>> loads;
  int sceneLoads = 0;
  std::string active;
  std::function<void()> beforeSwitch;
};

State& S() {
  static State s;
  return s;
}

std::string NameOf(int buildIndex) {
  std::vector<std::string> order = Content::SceneOrder();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size()))
    throw LoadError("no scene with build index " + std::to_string(buildIndex));
  return order[static_cast<std::size_t>(buildIndex)];
}

// The listener runs while the old objects still exist. Name and count change last, so an exception
// from the build leaves both as they were.
void Switch(const std::string& name, const std::vector<ObjectPlan>& plans) {
  Scene& scene = Scene::Current();
  if (S().beforeSwitch) S().beforeSwitch();
  scene.Unload();
  BuildObjects(scene, plans, nullptr);
  S().active = name;
  ++S().sceneLoads;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name) {
  auto load = LoadSceneAsync(name);
  load->allowSceneActivation = true;
}

void SceneManager::LoadScene(int buildIndex) { LoadScene(NameOf(buildIndex)); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::string(name);
  S().loads.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  return LoadSceneAsync(NameOf(buildIndex));
}

// The plan is fetched before anything is unloaded, so a throw from there leaves the current scene
// in place.
void SceneManager::LoadNow(std::string_view name) {
  auto plans = Content::ScenePlan(name);
  Switch(std::string(name), *plans);
}

int SceneManager::SceneLoads() { return S().sceneLoads; }
const std::string& SceneManager::ActiveSceneName() { return S().active; }

int SceneManager::ActiveSceneIndex() {
  std::vector<std::string> order = Content::SceneOrder();
  auto it = std::find(order.begin(), order.end(), S().active);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void SceneManager::Tick() {
  // Walks a copy, so that code run by a switch can queue another load without invalidating this
  // loop.
  auto loads = S().loads;
  for (auto& load : loads) {
    if (load->isDone) continue;
    try {
      if (!load->plans) {
        load->plans = Content::ScenePlan(load->name);  // parsed once, then kept
        load->progress = 0.9f;
      }
      // A held load doesn't block the queue: with A held and B free, one Tick parses both,
      // switches B in and leaves A waiting at 0.9.
      if (!load->allowSceneActivation) continue;
      load->isDone = true;
      Switch(load->name, *load->plans);
      load->progress = 1.0f;
    } catch (const std::exception& e) {
      // A failed load counts as done: it is dropped, not retried, and it uses up this frame's
      // turn.
      load->isDone = true;
      ReportError("loading scene '" + load->name + "'", e.what());
    }
    // One switch per frame: a later load waits for the next.
    break;
  }
  std::erase_if(S().loads, [](auto& l) { return l->isDone; });
}

void SceneManager::SetBeforeSwitch(std::function<void()> listener) {
  S().beforeSwitch = std::move(listener);
}

void SceneManager::Reset() { S() = State{}; }

}  // namespace kw
