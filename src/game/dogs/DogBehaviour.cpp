// A dog at the home: its three needs, its names, its own camera and what others ask of it.
#include "game/dogs/DogBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Drawable.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/GameManager.h"

namespace kw {

void DogBehaviour::Awake() {
  if (!animator) animator = Object().Get<Animator>();
  if (!navMeshAgent) navMeshAgent = Object().Get<NavAgent>();
}

// Selecting a dog makes it the one every activity acts on and opens its detail view.
void DogBehaviour::OnclickOnME() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  hub->SelectedDog = *this;
  if (dogOnlyCam) hub->OnSwitchToCamera(dogOnlyCam);
}

void DogBehaviour::WalkConti() {}

void DogBehaviour::CheckAnyHungerQuest() {}

void DogBehaviour::CheckAnyDirtQuest() {}

void DogBehaviour::CheckBoredQuest() {}

void DogBehaviour::Describe(Type<DogBehaviour>& type) {
  type.Field("DogName", &DogBehaviour::DogName);
  type.Field("DoguserName", &DogBehaviour::DoguserName);
  type.Field("id", &DogBehaviour::id);
  type.Field("DirtyModlePath", &DogBehaviour::DirtyModlePath);
  type.Field("animator", &DogBehaviour::animator);
  type.Field("navMeshAgent", &DogBehaviour::navMeshAgent);
  type.Field("HungerTime", &DogBehaviour::HungerTime);
  type.Field("BoredTime", &DogBehaviour::BoredTime);
  type.Field("MaxDirtPoints", &DogBehaviour::MaxDirtPoints);
  type.Field("bortime", &DogBehaviour::bortime);
  type.Field("HungerMaxTime", &DogBehaviour::HungerMaxTime);
  type.Field("Maxcalories", &DogBehaviour::Maxcalories);
  type.Field("DirtTime", &DogBehaviour::DirtTime);
  type.Field("dogOnlyCam", &DogBehaviour::dogOnlyCam);
  type.Field("RopMat", &DogBehaviour::RopMat);
  type.Method("OnclickOnME", &DogBehaviour::OnclickOnME);
  type.Method("WalkConti", &DogBehaviour::WalkConti);
  type.Method("CheckAnyHungerQuest", &DogBehaviour::CheckAnyHungerQuest);
  type.Method("CheckAnyDirtQuest", &DogBehaviour::CheckAnyDirtQuest);
  type.Method("CheckBoredQuest", &DogBehaviour::CheckBoredQuest);
}

}  // namespace kw
