// Plays a model's clips as its controller says, and calls the components its events name.
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// Plays clips on enabled animators and passes the events reached to components. OnEnable puts an
// animator in the shared list here, OnDisable and the destructor take it out, and UpdateAll steps
// what the list holds. A step advances the state machine, writes the blended pose to the model's
// nodes, then calls the event methods. Public calls reach the state machine through Machine(),
// which first binds a changed controller to the model's clips.
std::vector<Animator*>& Running() {
  static std::vector<Animator*> animators;
  return animators;
}

}  // namespace

Animator::~Animator() { std::erase(Running(), this); }

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

void Animator::OnEnable() { Running().push_back(this); }

void Animator::OnDisable() { std::erase(Running(), this); }

void Animator::SetController(ControllerPtr next) {
  // Machine() binds right away, so the new machine's parameters can be set on return. Passing the
  // controller that is already bound restarts nothing, because Machine() compares pointers.
  controller = std::move(next);
  Machine();
}

AnimatorStateMachine& Animator::Machine() {
  if (controller != bound_) {
    // BindModel must come first: ClipLengths reads the clips_ it fills.
    BindModel();
    bound_ = controller;
    machine_.SetController(controller, ClipLengths());
    // Captured by value, so later warnings carry the text as it was at binding.
    std::string where = Where();
    machine_.onWarning = [where](const std::string& w) { ReportWarning(where + ": " + w); };
  } else if (!model_ && bindFrame_ != Time::frameCount && BindModel()) {
    // A model made after this animator: its clips now give the states their lengths.
    machine_.SetClipLengths(ClipLengths());
  }
  return machine_;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Calls for higher layers are ignored without a warning.
  if (layer > 0) return;
  Machine().Play(state, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
  if (layer > 0) return;
  Machine().CrossFade(state, seconds, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) { return Machine().CurrentState(); }

bool Animator::IsInTransition(int) { return Machine().InTransition(); }

std::function<float(const std::string&)> Animator::ClipLengths() const {
  // Finds the first state using this clip. The 0 for an unknown clip makes the state machine use
  // its placeholder length.
  return [this](const std::string& clipName) -> float {
    for (size_t i = 0; controller && i < controller->states.size(); ++i) {
      if (controller->states[i].clip == clipName && clips_[i]) return clips_[i]->duration;
    }
    return 0.0f;
  };
}

bool Animator::BindModel() {
  // Noted even when no model is found, so Machine() looks again at most once per frame, however
  // many parameter calls come in.
  bindFrame_ = Time::frameCount;
  model_ = Object().GetInChildren<ModelRenderer>(true);
  const ModelAsset* asset = model_ ? model_->Asset() : nullptr;
  // Sized before the early return, so clips_ has an entry for each state even without a model.
  clips_.assign(controller ? controller->states.size() : 0, nullptr);
  movesNode_.assign(asset ? asset->nodes.size() : 0, 0);
  weightsOf_.assign(movesNode_.size(), nullptr);
  if (!asset) return false;
  for (size_t i = 0; i < clips_.size(); ++i) {
    const AnimatorState& s = controller->states[i];
    // An empty clip name is a valid rest pose, so it stays null without a warning.
    if (s.clip.empty()) continue;
    clips_[i] = asset->FindClip(s.clip);
    if (!clips_[i]) {
      ReportWarning(Where() + ": model '" + ModelLibrary::NameOf(asset) + "' has no clip '" +
                    s.clip + "' for state '" + s.name + "'");
      continue;
    }
    for (const AnimationChannel& ch : clips_[i]->channels) {
      if (ch.node >= 0 && ch.node < static_cast<int>(movesNode_.size())) {
        // One bit per channel path, gathered over all states' clips; WritePose tests the same
        // bits.
        movesNode_[ch.node] |= 1 << static_cast<int>(ch.path);
      }
    }
  }
  for (size_t i = 0; i < movesNode_.size(); ++i) {
    if (SceneObject* node = model_->Node(static_cast<int>(i))) {
      weightsOf_[i] = node->Get<SkinnedMeshRenderer>();
    }
  }
  return true;
}

void Animator::UpdateAll(float dt) {
  // A event may show, hide or destroy animators: walk a copy and skip the ones that left.
  std::vector<Animator*> animators = Running();
  for (Animator* a : animators) {
    // Compares the pointer with the live list before using it, since an earlier animator's event
    // may have destroyed this one. Animators enabled during the walk are not in the copy and start
    // with the next update.
    if (std::find(Running().begin(), Running().end(), a) == Running().end()) continue;
    if (!a->IsActiveAndEnabled()) continue;
    Hooks::Guard(*a, "animation", [&] { a->Step(dt); });
  }
}

void Animator::Step(float dt) {
  // Update only appends, so last frame's events must go first.
  fired_.clear();
  // With dt 0.02 and speed 0.5 the machine moves 0.01 s; a negative product counts as 0 there.
  Machine().Update(dt * speed, fired_);
  // Before the events, so their methods find this frame's pose on the nodes.
  WritePose();
  FireEvents();
}

void Animator::WritePose() {
  if (!model_ || !model_->Asset() || !controller) return;
  const ModelAsset& asset = *model_->Asset();
  std::vector<PlayingState> playing = machine_.Playing();
  SamplePlaying(asset, playing, clips_, controller->states, pose_, scratch_);
  constexpr int kT = 1 << static_cast<int>(ChannelPath::Translation);
  constexpr int kR = 1 << static_cast<int>(ChannelPath::Rotation);
  constexpr int kS = 1 << static_cast<int>(ChannelPath::Scale);
  constexpr int kW = 1 << static_cast<int>(ChannelPath::Weights);
  for (size_t i = 0; i < movesNode_.size(); ++i) {
    int moves = movesNode_[i];
    if (!moves) continue;
    SceneObject* node = model_->Node(static_cast<int>(i));
    if (!node) continue;
    // Each path is written only if some clip moves it: a node with rotation channels alone keeps
    // the position code gave it.
    if (moves & kT) node->transform.localPosition = pose_.translations[i];
    if (moves & kR) node->transform.localRotation = pose_.rotations[i];
    if (moves & kS) node->transform.localScale = pose_.scales[i];
    if ((moves & kW) && weightsOf_[i]) {
      const std::vector<float>& w = pose_.weights[i];
      for (size_t k = 0; k < w.size(); ++k) {
        // The pose holds fractions and the renderer takes percent: 0.25 becomes 25.
        weightsOf_[i]->SetBlendShapeWeight(static_cast<int>(k), w[k] * 100.0f);
      }
    }
  }
}

void Animator::FireEvents() {
  for (const std::string& method : fired_) {
    bool heard = false;
    // Gather first: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : Object().Components()) {
      const TypeInfo* type = c->Description();
      if (type && type->Method(method)) receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& r : receivers) {
      // A receiver removed by an earlier one yields null and is skipped. Invoke stands left of ||
      // so it still runs once heard is true.
      if (Component* c = r.TryGet()) heard = Hooks::Invoke(*c, method) || heard;
    }
    // Each method name is reported once per animator, not each time the clip passes the event.
    if (!heard && std::find(unheard_.begin(), unheard_.end(), method) == unheard_.end()) {
      unheard_.push_back(method);
      ReportWarning(Where() + ": no component here has the event method '" + method + "'");
    }
  }
}

void RegisterAnimationTypes(TypeRegistry& registry) { registry.Add<Animator>("Animator"); }

}  // namespace kw
