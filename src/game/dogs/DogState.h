// What a dog at the home is doing when it is left to itself.
#pragma once

namespace kw {

enum class DogState { IdelWalk = 0, sleep = 1, pee = 2, sit = 3 };

}  // namespace kw
