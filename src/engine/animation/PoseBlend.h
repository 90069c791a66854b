// Mixing sampled poses: how a cross-fade shows two clips at once.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/graphics/ModelAsset.h"

namespace kw {

// Moves `pose` toward `other` by `weight` (0 keeps `pose`, 1 takes `other`): translations, scales
// and blend-shape weights linearly, rotations along the shorter arc.
void BlendPose(ModelPose& pose, const ModelPose& other, float weight);

// The pose of `model` for the states that play: each state's clip (null for none, which holds
// the rest pose) sampled at its time and mixed by its weight. `scratch` saves allocations.
void SamplePlaying(const ModelAsset& model, std::span<const PlayingState> playing,
                   std::span<const AnimationClip* const> clipOfState,
                   std::span<const AnimatorState> states, ModelPose& out, ModelPose& scratch);

}  // namespace kw
