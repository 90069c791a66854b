// The staging folder's component types: small helpers that only the scene needs.
#pragma once

namespace kw {

class TypeRegistry;

void RegisterStagingTypes(TypeRegistry& registry);

}  // namespace kw
