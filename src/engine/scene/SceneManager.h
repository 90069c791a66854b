// Scene loading by name or build index, plain or in the background with progress and held
// activation. Objects marked DontDestroyOnLoad survive; everything else is replaced.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Content.h"

namespace kw {

// A load spread over frames. The scene is read at the start of the next frame (progress 0.9),
// and switched in at the start of a frame once allowSceneActivation is true (progress 1). It
// takes the same frames every run, so a playtest plays the same way each time.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  std::shared_ptr<const std::vector<ObjectPlan>> plans;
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
  // Told just before a scene is replaced (engine systems drop what belongs to the old one).
  static void SetBeforeSwitch(std::function<void()> listener);
  static void Reset();
};

}  // namespace kw
