// Keeps the home's cameras from drawing while the walk camera is shown.
#include "game/walk/HomeCamerasRest.h"

#include <algorithm>

namespace kw {

void HomeCamerasRest::Describe(Type<HomeCamerasRest>& type) {
  type.Field("cameras", &HomeCamerasRest::cameras);
}

void HomeCamerasRest::OnEnable() { Rest(); }

// The tutorial and the home turn their cameras on as their stages need; one turned on during a
// walk is rested again before the frame is drawn.
void HomeCamerasRest::LateUpdate() { Rest(); }

void HomeCamerasRest::Rest() {
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || !camera->Enabled()) continue;
    camera->SetEnabled(false);
    if (std::find(rested_.begin(), rested_.end(), camera) == rested_.end()) {
      rested_.push_back(camera);
    }
  }
}

void HomeCamerasRest::OnDisable() {
  for (const Ref<Camera>& camera : rested_) {
    if (camera) camera->SetEnabled(true);
  }
  rested_.clear();
}

}  // namespace kw
