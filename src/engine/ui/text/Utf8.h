// UTF-8 to code points and back, tolerant of broken input so no typed text can derail a label.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

// Malformed or overlong sequences and surrogates each become U+FFFD; nothing is dropped silently.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string EncodeUtf8(std::u32string_view codes);

// Number of code points, as a player counts letters.
size_t Utf8Length(std::string_view text);
// The first `maxCodePoints` code points, never cutting a character in half.
std::string Utf8Prefix(std::string_view text, size_t maxCodePoints);

}  // namespace kw
