// Registers every component type of the game with the engine, one folder at a time.
#pragma once

namespace kw {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& registry);
void RegisterDogTypes(TypeRegistry& registry);
void RegisterWashingTypes(TypeRegistry& registry);
void RegisterWardrobeTypes(TypeRegistry& registry);
void RegisterWalkTypes(TypeRegistry& registry);
void RegisterTutorialTypes(TypeRegistry& registry);
void RegisterServiceTypes(TypeRegistry& registry);
void RegisterStagingTypes(TypeRegistry& registry);
void RegisterTrailActivityTypes(TypeRegistry& registry);

// All of the above.
void RegisterGameTypes(TypeRegistry& registry);

}  // namespace kw
