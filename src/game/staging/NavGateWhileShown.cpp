// A navigation gate that is shut while its object is shown.
#include "game/staging/NavGateWhileShown.h"

#include "engine/navigation/NavVolumes.h"

namespace kw {

void NavGateWhileShown::OnEnable() {
  if (auto* gate = Get<NavGate>()) gate->Close();
}

void NavGateWhileShown::OnDisable() {
  if (auto* gate = Get<NavGate>()) gate->Open();
}

}  // namespace kw
