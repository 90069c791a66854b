// Keeps the game library non-empty until its first real source arrives.
namespace kw {
int gamePlaceholder = 0;
}
