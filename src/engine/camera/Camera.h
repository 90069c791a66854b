// A camera: the lens and the part of the screen (or the texture) it draws, which layers it sees,
// how it clears, and a hook after it has drawn; and the sums between screen pixels and the world.
#pragma once

#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kw {

class Camera : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~Camera() override;
  float fieldOfView = 60.0f;              // vertical, degrees
  float nearClipPlane = 0.3f;             // metres
  float farClipPlane = 1000.0f;           // metres
  int cullingMask = -1;                   // bit n sees layer n; -1 sees all
  float depth = 0.0f;                     // lower draws first
  Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height: shares of the target
  ClearMode clearFlags = ClearMode::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  bool shadows = true;
  // Draws into this texture instead of the screen when set (code sets it; the texture lives as
  // long as someone holds it).
  TexturePtr targetTexture;
  // Runs after this camera's picture has been drawn this frame, e.g. to read its texture back.
  Event onPostRender;

  // The first shown, enabled camera tagged "MainCamera", or null.
  static Camera* Main();
  // Every shown, enabled camera, lowest depth first.
  static std::vector<Camera*> AllShown();

  float Aspect() const;
  // Pixels of what this camera draws into: the screen or its texture.
  Vec2 TargetSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  // Screen points are pixels from the bottom left of the screen (or of the target texture).
  Ray ScreenPointToRay(Vec2 pixels) const;
  // x, y in pixels, z the distance in front of the camera in metres.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 pixelsAndDistance) const;

  // Adds every shown, enabled camera to the frame in depth order.
  static void CollectAll(FrameData& frame);
  // Runs the after-render hooks of the cameras CollectAll added: call once the frame is drawn.
  static void RunAfterRenderHooks();
  // The cameras the last CollectAll added, in the order of their frame entries.
  static const std::vector<Ref<Camera>>& Collected();

  static void Describe(Type<Camera>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterCameraTypes(class TypeRegistry& registry);

}  // namespace kw
