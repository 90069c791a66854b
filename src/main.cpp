// The kennelwick program: reads its options, then wires platform, engine and game together.
#include <cstdio>

int main() {
  std::fprintf(stderr, "kennelwick: no window yet\n");
  return 1;
}
