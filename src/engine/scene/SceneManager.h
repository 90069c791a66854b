// Scene loading by name or build index, plain or in the background with progress and held
// activation. Objects marked DontDestroyOnLoad survive; everything else is replaced.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Content.h"

namespace kw {

// A background load. Progress runs to 0.9 while the scene is read, and stays there while
// allowSceneActivation is false; the switch comes in the next frame once it is true.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  std::future<std::shared_ptr<const std::vector<ObjectSpec>>> parsing;
};

class SceneManager {
 public:
  // Replaces the scene at the start of the next frame.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Replaces the scene now; throws LoadError. For the engine's first load and for tests.
  static void LoadNow(std::string_view name);
  // How many scenes were loaded in this run.
  static int SceneLoads();
  static const std::string& ActiveSceneName();
  static int ActiveSceneIndex();
  // The frame's loading step: finishes loads that are due.
  static void Tick();
  static void Reset();
};

}  // namespace kw
