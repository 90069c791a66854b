// The one place the game's component types are registered, folder by folder.
#pragma once

namespace kw {

class TypeRegistry;

void RegisterGameTypes(TypeRegistry& registry);

}  // namespace kw
