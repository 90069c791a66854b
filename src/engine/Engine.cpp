// The frame, in the order the game relies on.
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Calls.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiTypes.h"

namespace kw {
namespace {
Engine* gEngine = nullptr;

// Everything the game keeps per run starts afresh, so two runs in one process never meet.
void ResetServices() {
  Routines::Clear();
  Calls::Clear();
  Tween::Clear();
  MainThread::Clear();
  SceneManager::Reset();
  Time::Reset();
  Input::Reset();
  App::Reset();
  Services::Reset();
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (gEngine) throw std::logic_error("one engine at a time");
  gEngine = this;
  ResetServices();
  ResetLog();
  SceneManager::SetBeforeSwitch([this] {
    for (auto& s : systems_) s->SceneUnloading();
  });
  DataFolder::Set(options_.dataFolder.empty() ? DataFolder::Default() : options_.dataFolder);
  SetLogFile((DataFolder::Get() / "log.txt").string());
  Random::Seed(options_.seed);
  App::SetScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  Prefs::Load();
  Content::SetRoot(options_.content);
  TypeRegistry::SetCurrent(&registry_);
  RegisterEngineTypes(registry_);
  if (options_.registerTypes) options_.registerTypes(registry_);
  AddSystem(std::make_unique<PhysicsSystem>());
  AddSystem(std::make_unique<NavigationSystem>());
  AddSystem(std::make_unique<AudioSystem>());
  scene_ = std::make_unique<Scene>();
  Scene::SetCurrent(scene_.get());
  // The interface runs with or without a window: its events first, its overlay before drawing.
  AddSystem(std::make_unique<InterfaceSystem>());
  AddSceneSystems(*this);
}

Engine::~Engine() {
  // An abandoned run still takes its objects down in order (so no list keeps a freed one), but
  // writes nothing more: its files stay as a kill would leave them.
  if (abandoned_) HoldWrites(true);
  for (auto& s : systems_) s->SceneUnloading();
  scene_.reset();
  systems_.clear();
  ResetServices();
  Prefs::Save();
  HoldWrites(false);
  TypeRegistry::SetCurrent(nullptr);
  SetLogFile("");
  gEngine = nullptr;
}

Engine& Engine::Current() {
  if (!gEngine) throw std::logic_error("no engine is running");
  return *gEngine;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
}

void Engine::LoadFirstScene(const std::string& name) { SceneManager::LoadNow(name); }

void Engine::Frame(float realSeconds) {
  float real = std::clamp(realSeconds, 0.0f, Time::kMaxFrameSeconds);
  Time::unscaledDeltaTime = real;
  Time::unscaledTime += real;
  Time::deltaTime = real * std::max(0.0f, Time::scale);
  Time::time += Time::deltaTime;
  ++Time::frameCount;

  // Loads due now, then input and interface events.
  SceneManager::Tick();
  MainThread::RunQueued();
  for (auto& s : systems_) s->UiEvents();

  // Physics in fixed steps of game time; a long frame was clamped above, never caught up.
  // Inside a step, deltaTime is the step's length, so per-step code reads it like any other.
  physicsAccumulator_ += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  while (physicsAccumulator_ >= Time::fixedDeltaTime) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    scene_->RunFixedUpdate();
    for (auto& s : systems_) s->PhysicsStep(Time::fixedDeltaTime);
  }
  Time::deltaTime = frameDelta;

  scene_->RunStarts();
  scene_->RunUpdate();
  Calls::Tick();
  Routines::Tick();
  Tween::Tick(Time::deltaTime, Time::unscaledDeltaTime);
  for (auto& s : systems_) s->Agents(Time::deltaTime);
  for (auto& s : systems_) s->Animation(Time::deltaTime);
  scene_->RunLateUpdate();
  for (auto& s : systems_) s->CameraRigs(Time::deltaTime);
  for (auto& s : systems_) s->Effects(Time::deltaTime);
  for (auto& s : systems_) s->Render();
  Routines::TickEndOfFrame();
  scene_->Flush();
  Prefs::Save();
  Input::BeginFrame();
}

void Engine::Abandon() {
  abandoned_ = true;
  HoldWrites(true);
}

void Engine::SetPaused(bool paused) {
  if (paused) Input::Reset();
  scene_->BroadcastApplicationPause(paused);
  Prefs::Save();
}

EngineStats Engine::Stats() const {
  EngineStats s;
  s.frame = Time::frameCount;
  s.objects = scene_->ObjectCount();
  s.timers = Calls::Count();
  s.tweens = Tween::Count();
  s.routines = Routines::Count();
  s.errors = ErrorCount();
  s.sceneLoads = SceneManager::SceneLoads();
  return s;
}

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterNavigationTypes(registry);
  RegisterAudioTypes(registry);
  RegisterUiTypes(registry);
  RegisterGraphicsTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterCameraTypes(registry);
  RegisterParticleTypes(registry);
}

}  // namespace kw
