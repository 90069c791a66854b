// A dog at the home: its three needs, its names, its own camera and what others ask of it.
#pragma once

#include <string>

#include "engine/graphics/Material.h"
#include "engine/scene/Scene.h"

namespace kw {

class Animator;
class NavAgent;

class DogBehaviour : public Component {
 public:
  std::string DogName;      // the template's name; with `id` it names the save file
  std::string DoguserName;  // the name the player sees
  int id = -1;
  std::string DirtyModlePath;  // the washable copy's template under "CleanAbleModles/"
  Ref<Animator> animator;
  Ref<NavAgent> navMeshAgent;
  float HungerTime = 1000.0f;
  float BoredTime = 1000.0f;
  float MaxDirtPoints = 1000.0f;
  float bortime = 1000.0f;
  float HungerMaxTime = 1000.0f;
  float Maxcalories = 1000.0f;
  float DirtTime = 1000.0f;
  Ref<SceneObject> dogOnlyCam;  // the dog's own camera
  MaterialPtr RopMat;           // this dog's leash

  static void Describe(Type<DogBehaviour>& type);

  void OnclickOnME();
  void WalkConti();
  void CheckAnyHungerQuest();
  void CheckAnyDirtQuest();
  void CheckBoredQuest();

 private:
  void Awake() override;
};

}  // namespace kw
