// Stands in for the platform layer until it arrives: this build has no window.
#include "engine/Platform.h"

namespace kw {

std::unique_ptr<Platform> CreatePlatform() { return nullptr; }

}  // namespace kw
