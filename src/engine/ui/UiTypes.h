// The interface folder's component types, and the engine system that runs the interface in
// the frame: events after input, layout and the overlay before drawing.
#pragma once

#include "engine/Engine.h"

namespace kw {

void RegisterUiTypes(TypeRegistry& registry);

class InterfaceSystem : public EngineSystem {
 public:
  InterfaceSystem();
  void UiEvents() override;
  void Render() override;
  void SceneUnloading() override;
};

}  // namespace kw
