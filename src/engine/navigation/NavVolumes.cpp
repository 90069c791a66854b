// Fields of the surfaces, obstacles and gates the mesh is baked from.
#include "engine/navigation/NavVolumes.h"

#include "engine/navigation/NavigationSystem.h"

namespace kw {

// Registers the fields of surfaces, obstacles and gates by name, and lets a gate switch its
// barrier object and report changes to the navigation system.
void NavSurface::Describe(Type<NavSurface>& type) { type.Field("area", &NavSurface::area); }

void NavObstacle::Describe(Type<NavObstacle>& type) {
  type.Field("center", &NavObstacle::center).Field("size", &NavObstacle::size);
}

void NavGate::Describe(Type<NavGate>& type) {
  type.Field("center", &NavGate::center)
      .Field("size", &NavGate::size)
      .Field("open", &NavGate::open)
      .Field("area", &NavGate::area)
      .Field("barrier", &NavGate::barrier)
      .Method("Open", &NavGate::Open)
      .Method("Close", &NavGate::Close)
      .Method("SetOpen", &NavGate::SetOpen);
}

// Brings the barrier in line with the starting state: active while the gate is closed.
void NavGate::Start() {
  if (SceneObject* bar = barrier.TryGet()) bar->SetActive(!open);
}

void NavGate::SetOpen(bool isOpen) {
  open = isOpen;
  if (SceneObject* bar = barrier.TryGet()) bar->SetActive(!open);
  // Comes last, so the gate passed along already holds its new state.
  NavigationSystem::Current().GateChanged(*this);
}

}  // namespace kw
