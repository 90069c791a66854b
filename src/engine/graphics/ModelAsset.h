// A model read from a glTF 2.0 file: node tree, meshes with materials, skins, clips, blend shapes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Math.h"

namespace kw {

// Thrown for a file that is missing, damaged or uses what we do not read; the message names the
// file and the fault.
class ModelLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 translation{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  int mesh = -1;               // into ModelAsset::meshes
  int skin = -1;               // into ModelAsset::skins
  std::vector<float> weights;  // the blend shapes' rest weights
};

// One drawable mesh; submesh i is drawn with materials[i].
struct ModelMesh {
  std::shared_ptr<Mesh> mesh;
  std::vector<MaterialPtr> materials;
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;  // node indices; the mesh's joint indices point into this list
  std::vector<Mat4> inverseBinds;
  int skeleton = -1;
};

enum class ChannelPath { Translation, Rotation, Scale, Weights };
enum class KeyInterpolation { Step, Linear, CubicSpline };

struct AnimationChannel {
  int node = -1;
  ChannelPath path = ChannelPath::Translation;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<float> times;
  // `components` floats per key; cubic-spline keys hold in-tangent, value, out-tangent in turn.
  std::vector<float> values;
  int components = 3;

  // The value at `time` (clamped to the keys), `components` floats written to `out`; rotations
  // come back normalised.
  void Sample(float time, float* out) const;
};

struct AnimationClip {
  std::string name;
  float duration = 0.0f;
  std::vector<AnimationChannel> channels;
};

// Local transforms of every node and blend-shape weights of every mesh node: a pose to draw.
struct ModelPose {
  std::vector<Vec3> translations;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;
  std::vector<std::vector<float>> weights;  // per node
};

class ModelAsset {
 public:
  // Reads a .glb or .gltf file; throws ModelLoadError.
  static ModelAsset Load(const std::filesystem::path& file);

  int FindNode(const std::string& name) const;
  const AnimationClip* FindClip(const std::string& name) const;

  ModelPose RestPose() const;
  // Puts `pose` in the rest pose, reusing its storage: animation does this for every model
  // every frame.
  void ResetToRest(ModelPose& pose) const;
  // Writes the clip's values at `time` (seconds, wrapped when `loop`) over the pose.
  void Apply(const AnimationClip& clip, float time, bool loop, ModelPose& pose) const;
  // World matrix of every node, relative to the model's root, for `pose`.
  std::vector<Mat4> WorldMatrices(const ModelPose& pose) const;
  // The skinning palette of `skin` for node world matrices `world`, placed by `modelToWorld`.
  std::vector<Mat4> JointPalette(int skin, const std::vector<Mat4>& world,
                                 const Mat4& modelToWorld) const;
  // The box around every mesh in the rest pose, relative to the model's root.
  Bounds RestBounds() const;

  std::string source;  // the file it came from, for messages
  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<ModelMesh> meshes;
  std::vector<MaterialPtr> materials;
  std::vector<TexturePtr> textures;
  std::vector<ModelSkin> skins;
  std::vector<AnimationClip> clips;
};

}  // namespace kw
