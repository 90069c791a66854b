// The speakers of this machine, through SDL_mixer (OGG and WAV).
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace kw {

// Opens the machine's sound output; without one (no card, no server) gives a silent device, so
// the game plays on unheard.
std::unique_ptr<AudioDevice> OpenSpeakers();

}  // namespace kw
