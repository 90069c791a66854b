// Makes a dog model washable: its own mask over the coat, step looks and a touchable body.
#include "game/washing/WashableCoat.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/washing/CleaningProcess.h"

namespace kw {

namespace {

// A step's look over the coat: the look's colours and floats, the coat's picture and the mask.
MaterialPtr Dress(const MaterialPtr& look, const Material& body, const TexturePtr& mask) {
  auto material = look ? std::make_shared<Material>(*look) : std::make_shared<Material>(body);
  material->SetName(body.Name());
  TexturePtr coat = body.GetTexture("_ColorTex");
  if (!coat) coat = body.GetTexture("_MainTex");
  material->SetTexture("_ColorTex", coat);
  material->SetTexture("_MainTex", mask);
  material->SetFloat("_MaskUv1", 1.0f);
  return material;
}

}  // namespace

void WashableCoat::Awake() {
  auto* model = Object().Get<ModelRenderer>();
  SceneObject* node = model ? model->FindNode(bodyNode) : nullptr;
  auto* body = node ? node->Get<MeshRenderer>() : nullptr;
  if (!body || !body->mesh || body->materials.empty() || !body->materials[0]) return;

  Image dirty(maskSize, maskSize);
  auto mask = std::make_shared<Texture>(std::move(dirty), "bath mask");
  mask->sampler = {TextureFilter::Linear, TextureWrap::Clamp, TextureWrap::Clamp, false};
  const Material original = *body->materials[0];
  body->materials[0] = Dress(coatLook, original, mask);
  if (auto* process = Object().Get<CleaningProcess>()) {
    for (NextStep& step : process->_Step) {
      if (!step.Dirty) step.Dirty = *body;
      step._Dirty = Dress(step._Dirty, original, mask);
    }
  }

  // The body in its rest pose, in this object's space, with the mask's coordinates.
  const Mesh& mesh = *body->mesh;
  auto triangles = std::make_shared<CollisionMesh>();
  const Mat4 toRoot = Object().transform.WorldToLocalMatrix() * node->transform.WorldMatrix();
  triangles->positions.reserve(mesh.positions.size());
  for (const Vec3& p : mesh.positions) triangles->positions.push_back(Vec3(toRoot * Vec4(p, 1.0f)));
  triangles->uvs = mesh.uv1.size() == mesh.positions.size() ? mesh.uv1 : mesh.uv0;
  triangles->indices = mesh.indices;
  auto& collider =
      Object().Get<MeshCollider>() ? *Object().Get<MeshCollider>() : Object().Add<MeshCollider>();
  collider.SetMesh(std::move(triangles));
}

void WashableCoat::Describe(Type<WashableCoat>& type) {
  type.Field("maskSize", &WashableCoat::maskSize)
      .Field("bodyNode", &WashableCoat::bodyNode)
      .Field("coatLook", &WashableCoat::coatLook)
      .Order(1);
}

}  // namespace kw
