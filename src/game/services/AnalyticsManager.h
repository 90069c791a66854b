// Reports the game's events by name to the analytics service.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace kw {

class AnalyticsManager : public Component {
 public:
  static AnalyticsManager* Instance() { return instance_; }
  static void Describe(Type<AnalyticsManager>& type);

  void ReportEvent(const std::string& name);

 private:
  void Awake() override;
  void OnDestroy() override;

  static inline AnalyticsManager* instance_ = nullptr;
};

}  // namespace kw
