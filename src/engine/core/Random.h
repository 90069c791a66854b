// The one seeded random source of the game: same seed and same input, same game.
#pragma once

#include <cstdint>

namespace kw {

class Random {
 public:
  // Restarts the sequence; the engine seeds it once per run.
  static void Seed(std::uint32_t seed);
  // Uniform in [0, 1].
  static float Value();
  // Uniform in the closed range [min, max].
  static float Range(float min, float max);
  // Uniform in the half-open range [min, max); min when max <= min.
  static int Range(int min, int max);
};

}  // namespace kw
