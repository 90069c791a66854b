// Registers the camera folder's components with the type registry.
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLook.h"
#include "engine/camera/TargetGroup.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

void RegisterCameraTypes(TypeRegistry& registry) {
  registry.Add<Camera>("Camera");
  registry.Add<CameraBrain>("CameraBrain");
  registry.Add<VirtualCamera>("VirtualCamera");
  registry.Add<FreeLook>("FreeLook");
  registry.Add<TargetGroup>("TargetGroup");
}

}  // namespace kw
