// Keeps the platform library non-empty until its first real source arrives.
namespace kw {
int platformPlaceholder = 0;
}
