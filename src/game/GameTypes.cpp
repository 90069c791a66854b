// Registers every component type of the game with the engine, one folder at a time.
#include "game/GameTypes.h"

namespace kw {

void RegisterGameTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterDogTypes(registry);
  RegisterWashingTypes(registry);
  RegisterWardrobeTypes(registry);
  RegisterWalkTypes(registry);
  RegisterTutorialTypes(registry);
  RegisterServiceTypes(registry);
  RegisterStagingTypes(registry);
  RegisterTrailActivityTypes(registry);
}

}  // namespace kw
