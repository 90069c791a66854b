// The bath's tool groups: the tool in hand, a tool panel's group and the tool a step asks for.
#pragma once

namespace kw {

enum class WasherType { soap = 0, water = 1, dryer = 2, Comb = 3, none = 4 };

}  // namespace kw
