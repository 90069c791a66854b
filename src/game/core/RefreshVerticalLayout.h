// Keeps the quest rows' column laid out after rows come and go.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class VerticalLayoutGroup;

class RefreshVerticalLayout : public Component {
 public:
  Ref<VerticalLayoutGroup> verticalLayout;

  static void Describe(Type<RefreshVerticalLayout>& type);

  void RefreshLayout();

 private:
  static constexpr float kRefreshDelay = 0.01f;  // seconds: after the rows of this frame exist

  void OnEnable() override;
};

}  // namespace kw
