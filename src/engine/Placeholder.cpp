// Keeps the engine library non-empty until its first real source arrives.
namespace kw {
int enginePlaceholder = 0;
}
