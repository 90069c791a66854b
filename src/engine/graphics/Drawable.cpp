// The base of every component that draws into the frame, and how content writes materials.
#include "engine/graphics/Drawable.h"

#include <algorithm>

#include "engine/graphics/ModelLibrary.h"
#include "engine/graphics/TextureLibrary.h"

namespace kw {

namespace {

// Weak, so a run of the engine dropped without shutting down (a kill) leaves no dangling entry.
std::vector<Ref<Drawable>>& Shown() {
  // Built on the first call. Entries stand in the order of enabling, and CollectAll walks them in
  // that order.
  static std::vector<Ref<Drawable>> drawables;
  return drawables;
}

// "model#Part" split in two; throws for anything else.
std::pair<std::string, std::string> SplitPart(const std::string& text, const char* what) {
  // Cuts at the first '#': "toy#Body#2" gives "toy" and "Body#2". Text with an empty side, such as
  // "#Body" or "toy#", is refused.
  size_t hash = text.find('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == text.size()) {
    throw ContentError(std::string(what) + " '" + text + "' is not written as model#name");
  }
  return {text.substr(0, hash), text.substr(hash + 1)};
}

ShaderKind ShaderByName(const std::string& name) {
  static const std::pair<const char*, ShaderKind> kKinds[] = {
      {"Lit", ShaderKind::Lit},
      {"Unlit", ShaderKind::Unlit},
      {"Transparent", ShaderKind::Transparent},
      {"Sky", ShaderKind::Sky},
      {"Particle", ShaderKind::Particle},
      {"Line", ShaderKind::Line}};
  // Gathered for the suggestion in the error. Names must match in case, so "lit" is refused.
  std::vector<std::string> names;
  for (const auto& [n, kind] : kKinds) {
    if (name == n) return kind;
    names.push_back(n);
  }
  throw ContentError("no shader '" + name + "'" + DidYouMean(name, names));
}

}  // namespace

Drawable::~Drawable() { std::erase(Shown(), this); }

Material* Drawable::SharedMaterial(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(materials.size())) return nullptr;
  return materials[slot].get();
}

Material* Drawable::OwnMaterial(int slot) {
  if (slot < 0 || slot >= static_cast<int>(materials.size()) || !materials[slot]) return nullptr;
  // Callers can lengthen the public materials list without touching the marks, so the marks catch
  // up here.
  if (owned_.size() < materials.size()) owned_.resize(materials.size(), false);
  // A copy of this drawable shares our copy until it asks for its own: mark by identity.
  if (!owned_[slot] || materials[slot].use_count() > 1) {
    // The mark alone is not enough. If a second holder shares our copy, the count is 2 and the
    // slot is cloned again; so is a material put into a marked slot while someone else still holds
    // it. A pointer returned earlier then refers to the old material, so ask again before each
    // change instead of keeping it.
    materials[slot] = std::make_shared<Material>(*materials[slot]);
    owned_[slot] = true;
  }
  return materials[slot].get();
}

void Drawable::OnEnable() { Shown().push_back(this); }

void Drawable::OnDisable() {
  // Takes out expired entries as well as this one, since CollectAll only skips those.
  std::erase_if(Shown(), [this](const Ref<Drawable>& d) { return !d || d.TryGet() == this; });
}

namespace {
std::uint64_t gGeneration = 0;
}  // namespace

std::uint64_t Drawable::Generation() { return gGeneration; }

void Drawable::CollectAll(FrameData& frame) {
  // Raised before the walk, so each Collect below sees the new frame's number. The first frame is
  // 1, so a stored 0 can stand for "not done yet".
  ++gGeneration;
  // Collect must not enable, disable or destroy a drawable, because that changes this list during
  // the walk.
  for (const Ref<Drawable>& listed : Shown()) {
    Drawable* d = listed.TryGet();
    if (!d) continue;
    if (d->IsActiveAndEnabled()) Hooks::Guard(*d, "drawing", [&] { d->Collect(frame); });
  }
}

void Drawable::Describe(Type<Drawable>& type) {
  type.Field("materials", &Drawable::materials)
      .Field("castShadows", &Drawable::castShadows)
      .Field("receiveShadows", &Drawable::receiveShadows);
}

Json Traits<MaterialPtr>::ToJson(const MaterialPtr& m) {
  if (!m) return nullptr;
  return m->Name();
}

void Traits<MaterialPtr>::FromJson(MaterialPtr& m, const Json& j, Decoder&) {
  if (j.is_null()) {
    m.reset();
    return;
  }
  if (j.is_string()) {
    auto [modelName, part] = SplitPart(j.get<std::string>(), "material");
    auto model = ModelLibrary::Get(modelName);
    std::vector<std::string> names;
    for (const MaterialPtr& candidate : model->materials) {
      if (candidate && candidate->Name() == part) {
        // The model's own pointer is handed over, not a clone. Among equal names the first wins.
        m = candidate;
        return;
      }
      if (candidate) names.push_back(candidate->Name());
    }
    throw ContentError("model '" + modelName + "' has no material '" + part + "'" +
                       DidYouMean(part, names));
  }
  if (!j.is_object()) ThrowShape("a material", j);
  auto made = std::make_shared<Material>(ShaderByName(j.value("shader", std::string("Lit"))));
  for (const auto& [key, value] : j.items()) {
    if (key == "shader") continue;
    // Tested before the value's type, or the name's text would be looked up as a picture.
    if (key == "name") {
      made->SetName(value.get<std::string>());
    } else if (value.is_number()) {
      made->SetFloat(key, value.get<float>());
    } else if (value.is_string() && !value.get<std::string>().starts_with("#")) {
      // A picture of the content by name.
      TexturePtr texture = TextureLibrary::Find(value.get<std::string>());
      // Text that begins with "#", such as "#ffcc88", goes on to the colour branch. Other text
      // must name a picture, so "red" is looked up here and not read as a colour.
      if (!texture) throw ContentError(key + ": no picture '" + value.get<std::string>() + "'");
      made->SetTexture(key, texture);
    } else if (value.is_string() || value.is_array()) {
      Color c;
      PlainDecoder plain;
      try {
        Traits<Color>::FromJson(c, value, plain);
      } catch (const ContentError& e) {
        // Puts the property's name in front, as the colour reader is not given the key.
        throw ContentError(key + ": " + e.what());
      }
      made->SetColor(key, c.ToVec4());
    } else {
      throw ContentError("material property '" + key +
                         "' must be a number, a colour or a picture's name");
    }
  }
  // Assigned only once every property has been read, so a throw above leaves m as it was.
  m = std::move(made);
}

void Traits<MeshPtr>::FromJson(MeshPtr& m, const Json& j, Decoder&) {
  if (j.is_null()) {
    m.reset();
    return;
  }
  if (!j.is_string()) ThrowShape("model#mesh", j);
  auto [modelName, part] = SplitPart(j.get<std::string>(), "mesh");
  auto model = ModelLibrary::Get(modelName);
  std::vector<std::string> names;
  for (const ModelMesh& candidate : model->meshes) {
    if (candidate.mesh && candidate.mesh->name == part) {
      m = candidate.mesh;
      return;
    }
    if (candidate.mesh) names.push_back(candidate.mesh->name);
  }
  throw ContentError("model '" + modelName + "' has no mesh '" + part + "'" +
                     DidYouMean(part, names));
}

}  // namespace kw
