// Shows the bath's own interface (its progress bar and the way out) and the hand with its tool
// for as long as a dog stands in the tub, whether or not the tool cards are open.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class BathStageUi : public Component {
 public:
  Ref<SceneObject> stage;
  Ref<SceneObject> bar;   // the progress bar, shown whenever the tool cards are closed
  Ref<SceneObject> hand;  // the hand and its tool: away, and silent, outside the bath

  static void Describe(Type<BathStageUi>& type) {
    type.Field("stage", &BathStageUi::stage)
        .Field("bar", &BathStageUi::bar)
        .Field("hand", &BathStageUi::hand);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace kw
