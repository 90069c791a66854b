// A small, fast generator (xoshiro128**) so sequences are the same on every machine.
#include "engine/core/Random.h"

namespace kw {
namespace {

struct State {
  std::uint32_t s[4] = {1, 2, 3, 4};
};
State& Gen() {
  static State state;
  return state;
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t Next() {
  std::uint32_t* s = Gen().s;
  std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  // splitmix32 spreads one seed over the four words.
  std::uint32_t z = seed;
  for (std::uint32_t& word : Gen().s) {
    z += 0x9e3779b9u;
    std::uint32_t x = z;
    x = (x ^ (x >> 16)) * 0x85ebca6bu;
    x = (x ^ (x >> 13)) * 0xc2b2ae35u;
    word = x ^ (x >> 16);
  }
}

float Random::Value() { return Range(0.0f, 1.0f); }

float Random::Range(float min, float max) {
  // 24 bits inclusive of both ends.
  float t = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * t;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace kw
