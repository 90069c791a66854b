// Plays a model's clips as its controller says: states, parameters, cross-fades, speed, and
// animation events that call methods of the components on this object.
//
//   animator->SetTrigger("SleepToWalk");
//   if (!animator->GetCurrentStateInfo().IsName("Base Layer.idleStand"))
//   animator->Play("idleStand");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/animation/PoseBlend.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class ModelRenderer;
class SkinnedMeshRenderer;

class Animator : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~Animator() override;
  // The state machine. Assigning another one (here or with SetController) starts it afresh
  // from its default state with its parameters at their defaults.
  ControllerPtr controller;
  // Multiplies playback; 0 holds the pose.
  float speed = 1.0f;

  void SetController(ControllerPtr next);

  // Parameters. Unknown names are reported once and change nothing.
  void SetTrigger(std::string_view name) { Machine().SetTrigger(name); }
  void ResetTrigger(std::string_view name) { Machine().ResetTrigger(name); }
  void SetBool(std::string_view name, bool value) { Machine().SetBool(name, value); }
  bool GetBool(std::string_view name) { return Machine().GetBool(name); }
  void SetInteger(std::string_view name, int value) { Machine().SetInteger(name, value); }
  int GetInteger(std::string_view name) { return Machine().GetInteger(name); }
  void SetFloat(std::string_view name, float value) { Machine().SetFloat(name, value); }
  float GetFloat(std::string_view name) { return Machine().GetFloat(name); }

  // Jumps to a state. Only layer 0 exists; `normalizedTime` 0 starts it over, the default keeps
  // a state that already plays.
  void Play(std::string_view state, int layer = 0,
            float normalizedTime = AnimatorStateMachine::kKeepTime);
  // Fades into a state over `seconds` of animation time.
  void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.0f);

  AnimatorStateInfo GetCurrentStateInfo(int layer = 0);
  bool IsInTransition(int layer = 0);
  bool HasState(std::string_view state) { return Machine().HasState(state); }

  // Steps every shown, enabled animator by `dt` seconds of game time: the animation stage of the
  // frame, after agents and before late hooks.
  static void UpdateAll(float dt);
  // Steps this one (tests and tools).
  void Step(float dt);

  static void Describe(Type<Animator>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AnimatorStateMachine& Machine();
  // Finds the model and its clips for the controller's states; false when there is none yet.
  bool BindModel();
  std::function<float(const std::string&)> ClipLengths() const;
  void WritePose();
  void FireEvents();

  AnimatorStateMachine machine_;
  ControllerPtr bound_;  // what machine_ runs
  int bindFrame_ = -1;
  Ref<ModelRenderer> model_;  // what the clips move
  // Per state of the controller, its clip in the model (null when it has none).
  std::vector<const AnimationClip*> clips_;
  // Which nodes some clip moves (the others keep what code gives them), and the weights'
  // renderers by node.
  std::vector<char> movesNode_;
  std::vector<Ref<SkinnedMeshRenderer>> weightsOf_;
  ModelPose pose_, scratch_;
  std::vector<std::string> fired_;
  std::vector<std::string> unheard_;  // event methods already reported as having no receiver
};

void RegisterAnimationTypes(class TypeRegistry& registry);

}  // namespace kw
