// Mixing sampled poses: how a cross-fade shows two clips at once.
#include "engine/animation/PoseBlend.h"

#include <algorithm>

namespace kw {

void BlendPose(ModelPose& pose, const ModelPose& other, float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight <= 0.0f) return;
  size_t n = std::min(pose.translations.size(), other.translations.size());
  for (size_t i = 0; i < n; ++i) {
    pose.translations[i] = glm::mix(pose.translations[i], other.translations[i], weight);
    pose.scales[i] = glm::mix(pose.scales[i], other.scales[i], weight);
    pose.rotations[i] = glm::normalize(glm::slerp(pose.rotations[i], other.rotations[i], weight));
    std::vector<float>& mine = pose.weights[i];
    const std::vector<float>& theirs = other.weights[i];
    if (mine.size() < theirs.size()) mine.resize(theirs.size(), 0.0f);
    for (size_t k = 0; k < mine.size(); ++k) {
      float target = k < theirs.size() ? theirs[k] : 0.0f;
      mine[k] += (target - mine[k]) * weight;
    }
  }
}

void SamplePlaying(const ModelAsset& model, std::span<const PlayingState> playing,
                   std::span<const AnimationClip* const> clipOfState,
                   std::span<const AnimatorState> states, ModelPose& out, ModelPose& scratch) {
  model.ResetToRest(out);
  // Weights sum to 1; mixing each in by its share of what has been taken so far gives each its
  // own weight in the end.
  float taken = 0.0f;
  for (const PlayingState& p : playing) {
    if (p.weight <= 0.0f) continue;
    const AnimationClip* clip =
        p.state < static_cast<int>(clipOfState.size()) ? clipOfState[p.state] : nullptr;
    bool loop = p.state < static_cast<int>(states.size()) && states[p.state].loop;
    taken += p.weight;
    if (taken == p.weight) {
      if (clip) model.Apply(*clip, p.clipTime, loop, out);
      continue;
    }
    model.ResetToRest(scratch);
    if (clip) model.Apply(*clip, p.clipTime, loop, scratch);
    BlendPose(out, scratch, p.weight / taken);
  }
}

}  // namespace kw
