// Shows the bath's own interface (its progress bar and the way out) for as long as a dog stands
// in the tub, whether or not the tool cards are open.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class BathStageUi : public Component {
 public:
  Ref<SceneObject> stage;
  Ref<SceneObject> bar;  // the progress bar, shown whenever the tool cards are closed

  static void Describe(Type<BathStageUi>& type) {
    type.Field("stage", &BathStageUi::stage).Field("bar", &BathStageUi::bar);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace kw
