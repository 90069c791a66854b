// Posing a loaded model: sampling clips, node world matrices and skinning palettes.
#include "engine/graphics/ModelAsset.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kw {
namespace {

// The key interval holding `time`: keys i and i + 1 and the share of the way between them.
std::pair<size_t, float> Locate(const std::vector<float>& times, float time) {
  // The times must be ascending and not empty; Sample returns before calling this when there are
  // none.
  if (time <= times.front()) return {0, 0.0f};
  // At or past the end the last key is returned, which has no key i + 1, so callers must check
  // before reading the next one.
  if (time >= times.back()) return {times.size() - 1, 0.0f};
  // upper_bound finds the first key later than `time`, and the key before it opens the interval.
  // With keys at 0, 1 and 3 and time 1.5 it finds index 2, so i is 1 and the share is 0.5 / 2 =
  // 0.25. The two returns above guarantee a key on either side.
  size_t i =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  float span = times[i + 1] - times[i];
  return {i, span > 0.0f ? (time - times[i]) / span : 0.0f};
}

}  // namespace

void AnimationChannel::Sample(float time, float* out) const {
  const int n = components;
  if (times.empty()) return;
  auto [i, t] = Locate(times, time);
  const bool last = i + 1 >= times.size();
  if (interpolation == KeyInterpolation::CubicSpline) {
    // Keys are (in-tangent, value, out-tangent); Hermite between values, tangents scaled by the
    // span.
    const float* v0 = &values[i * 3 * n + n];
    // On a key, or at the last one, the value is copied and the next key is not touched.
    if (last || t == 0.0f) {
      std::copy(v0, v0 + n, out);
    } else {
      const float dt = times[i + 1] - times[i];
      // Each key takes 3 * n floats. For n = 3 and i = 1 the value starts at 12, the out-tangent
      // at 15, the next key's in-tangent at 18 and its value at 21.
      const float* b0 = &values[i * 3 * n + 2 * n];
      const float* a1 = &values[(i + 1) * 3 * n];
      const float* v1 = &values[(i + 1) * 3 * n + n];
      const float t2 = t * t, t3 = t2 * t;
      for (int c = 0; c < n; ++c) {
        // Halfway (t = 0.5) the two values weigh 0.5 each and the tangents 0.125 and -0.125 times
        // the span.
        out[c] = (2 * t3 - 3 * t2 + 1) * v0[c] + (t3 - 2 * t2 + t) * dt * b0[c] +
                 (-2 * t3 + 3 * t2) * v1[c] + (t3 - t2) * dt * a1[c];
      }
    }
  } else if (last || interpolation == KeyInterpolation::Step || t == 0.0f) {
    std::copy(&values[i * n], &values[i * n] + n, out);
  } else if (path == ChannelPath::Rotation) {
    // Keys store x, y, z, w, while the Quat constructor takes w first, hence the index + 3 in
    // front.
    Quat a(values[i * 4 + 3], values[i * 4], values[i * 4 + 1], values[i * 4 + 2]);
    Quat b(values[i * 4 + 7], values[i * 4 + 4], values[i * 4 + 5], values[i * 4 + 6]);
    // slerp turns at an even rate along the shorter arc, which blending the four numbers
    // separately would not.
    Quat q = glm::slerp(a, b, t);
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
  } else {
    for (int c = 0; c < n; ++c)
      out[c] = values[i * n + c] * (1.0f - t) + values[(i + 1) * n + c] * t;
  }
  if (path == ChannelPath::Rotation) {
    // Spline blending works on each number alone and does not keep unit length, so every rotation
    // is normalised here whichever branch produced it.
    Quat q = glm::normalize(Quat(out[3], out[0], out[1], out[2]));
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
  }
}

int ModelAsset::FindNode(const std::string& name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const AnimationClip* ModelAsset::FindClip(const std::string& name) const {
  for (const AnimationClip& clip : clips) {
    // The pointer leads into `clips` and becomes invalid when that vector is reallocated or
    // destroyed.
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

ModelPose ModelAsset::RestPose() const {
  ModelPose pose;
  ResetToRest(pose);
  return pose;
}

void ModelAsset::ResetToRest(ModelPose& pose) const {
  const size_t n = nodes.size();
  pose.translations.resize(n);
  pose.rotations.resize(n);
  pose.scales.resize(n);
  pose.weights.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const ModelNode& node = nodes[i];
    pose.translations[i] = node.translation;
    pose.rotations[i] = node.rotation;
    pose.scales[i] = node.scale;
    // assign keeps the vector's capacity, so a pose that is reset again and again need not
    // allocate.
    pose.weights[i].assign(node.weights.begin(), node.weights.end());
  }
}

// Only nodes with a channel in the clip are written; the rest keep what the pose held. Call
// ResetToRest first for a clean start; when clips are applied in turn, the later one wins where
// they overlap.
void ModelAsset::Apply(const AnimationClip& clip, float time, bool loop, ModelPose& pose) const {
  if (loop && clip.duration > 0.0f) {
    time = std::fmod(time, clip.duration);
    // fmod keeps the sign of the time, so with a duration of 2, -0.5 stays -0.5 and is moved to
    // 1.5 here.
    if (time < 0.0f) time += clip.duration;
  }
  std::vector<float> value;
  for (const AnimationChannel& ch : clip.channels) {
    // Channels without a node in the pose are skipped. The limit is the pose's size, so the pose
    // must have been sized by RestPose or ResetToRest.
    if (ch.node < 0 || ch.node >= static_cast<int>(pose.translations.size())) continue;
    value.resize(ch.components);
    ch.Sample(time, value.data());
    switch (ch.path) {
      case ChannelPath::Translation:
        pose.translations[ch.node] = Vec3(value[0], value[1], value[2]);
        break;
      case ChannelPath::Rotation:
        pose.rotations[ch.node] = Quat(value[3], value[0], value[1], value[2]);
        break;
      case ChannelPath::Scale:
        pose.scales[ch.node] = Vec3(value[0], value[1], value[2]);
        break;
      case ChannelPath::Weights:
        // The list takes the channel's length, whatever number of weights the node had at rest.
        pose.weights[ch.node].assign(value.begin(), value.end());
        break;
    }
  }
}

std::vector<Mat4> ModelAsset::WorldMatrices(const ModelPose& pose) const {
  // Nodes that the walk from the roots does not reach keep the identity matrix.
  std::vector<Mat4> world(nodes.size(), Mat4(1.0f));
  // Parents come before their children in this walk.
  std::vector<int> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    // Read from right to left: scale first, then rotate, then move.
    Mat4 local = glm::translate(Mat4(1.0f), pose.translations[i]) *
                 glm::mat4_cast(pose.rotations[i]) * glm::scale(Mat4(1.0f), pose.scales[i]);
    // The parent's matrix is final by now, because a child is pushed only after its parent was
    // worked out.
    world[i] = nodes[i].parent >= 0 ? world[nodes[i].parent] * local : local;
    for (auto it = nodes[i].children.rbegin(); it != nodes[i].children.rend(); ++it)
      stack.push_back(*it);
  }
  return world;
}

std::vector<Mat4> ModelAsset::JointPalette(int skin, const std::vector<Mat4>& world,
                                           const Mat4& modelToWorld) const {
  std::vector<Mat4> palette;
  // An unknown skin yields an empty palette.
  if (skin < 0 || skin >= static_cast<int>(skins.size())) return palette;
  const ModelSkin& s = skins[skin];
  palette.reserve(s.joints.size());
  for (size_t j = 0; j < s.joints.size(); ++j) {
    // From right to left, the inverse bind takes a vertex into the joint's space, the joint's node
    // matrix poses it, and modelToWorld places the model. `world` needs an entry for every joint's
    // node, and the skin an inverse bind for every joint.
    palette.push_back(modelToWorld * world[s.joints[j]] * s.inverseBinds[j]);
  }
  return palette;
}

Bounds ModelAsset::RestBounds() const {
  std::vector<Mat4> world = WorldMatrices(RestPose());
  Bounds out{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  bool any = false;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].mesh < 0) continue;
    const Mesh& mesh = *meshes[nodes[i].mesh].mesh;
    // The zero box of an empty mesh would otherwise stretch the result to the origin.
    if (mesh.positions.empty()) continue;
    // A skinned mesh sits where its joints put it; the bind pose is where its vertices are.
    Bounds b = nodes[i].skin >= 0 ? mesh.bounds : mesh.bounds.Transformed(world[i]);
    out.min = glm::min(out.min, b.min);
    out.max = glm::max(out.max, b.max);
    any = true;
  }
  // With nothing to measure, `out` is still inside out, so a zero box is returned instead.
  return any ? out : Bounds{};
}

}  // namespace kw
