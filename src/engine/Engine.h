// The engine: one run of the game's world. It owns the scene and the type registry, resets every
// per-run service, and runs frames in a fixed order. It needs no window, GPU or speaker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

// A part of the engine that runs in fixed places of the frame (physics, agents, animation,
// cameras, drawing). Each hook gets the frame's game seconds.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Input has been fed: pointer events for the interface.
  virtual void UiEvents() {}
  // One physics step of Time::fixedDeltaTime, after the FixedUpdate hooks.
  virtual void PhysicsStep(float) {}
  virtual void Agents(float) {}
  virtual void Animation(float) {}
  virtual void CameraRigs(float) {}
  virtual void Effects(float) {}
  // Cameras draw (or, with no window, fill the frame's data) and run their after-render hooks.
  virtual void Render() {}
  // The scene is about to be replaced.
  virtual void SceneUnloading() {}
};

struct EngineOptions {
  std::filesystem::path dataFolder;  // empty: the default data folder
  std::filesystem::path content = "content";
  std::uint32_t seed = 1;
  int width = 1280;
  int height = 720;
  // Registers the game's component types (the engine registers its own).
  std::function<void(TypeRegistry&)> registerTypes;
};

struct EngineStats {
  int frame = 0;
  int objects = 0;
  int timers = 0;
  int tweens = 0;
  int routines = 0;
  int errors = 0;
  int sceneLoads = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  Scene& GetScene() { return *scene_; }
  TypeRegistry& Types() { return registry_; }
  const EngineOptions& Options() const { return options_; }
  void AddSystem(std::unique_ptr<EngineSystem> system);
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Loads the first scene now; throws LoadError for a content mistake.
  void LoadFirstScene(const std::string& name);
  // Runs one frame of `realSeconds` (clamped to Time::kMaxFrameSeconds).
  void Frame(float realSeconds);
  // The system paused (true) or resumed (false) the app.
  void SetPaused(bool paused);
  EngineStats Stats() const;
  // Ends the run as a kill would: from now on nothing more is written to the data folder.
  void Abandon();

 private:
  EngineOptions options_;
  TypeRegistry registry_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  float physicsAccumulator_ = 0;
  bool abandoned_ = false;
};

// Registers the component types of every engine folder; the one place they are listed.
void RegisterEngineTypes(TypeRegistry& registry);
void RegisterGraphicsTypes(TypeRegistry& registry);
void RegisterAnimationTypes(TypeRegistry& registry);
void RegisterCameraTypes(TypeRegistry& registry);
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace kw
