// UTF-8 decoding and encoding.
#include "engine/ui/text/Utf8.h"

namespace kw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, advancing `i` past it (or past one bad byte).
char32_t DecodeOne(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must ensure `i` is inside the text; the loops below all test that first.
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int extra = 0;
  char32_t code = 0;
  // The smallest value that needs this many bytes; anything lower was written overlong, as C0 80
  // is for zero.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07, least = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    // A cut-off or broken sequence gives up its lead byte only, so what follows is read afresh: E2
    // 41 yields U+FFFD and then 'A'.
    if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // The whole sequence is passed before its value is judged, so a well-formed but forbidden one
  // yields a single U+FFFD.
  i += extra + 1;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for (size_t i = 0; i < text.size();) codes.push_back(DecodeOne(text, i));
  return codes;
}

void AppendUtf8(std::string& out, char32_t code) {
  // Replaced before the length is chosen, so the output is valid UTF-8 for any input value.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char32_t code : codes) AppendUtf8(out, code);
  return out;
}

// Steps exactly as DecodeUtf8 does, so the count equals the size of its result, with each
// replacement counted as one.
size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) DecodeOne(text, i);
  return count;
}

std::string Utf8Prefix(std::string_view text, size_t maxCodePoints) {
  size_t i = 0;
  for (size_t count = 0; count < maxCodePoints && i < text.size(); ++count) DecodeOne(text, i);
  // Copies the original bytes up to the boundary reached, so malformed ones inside the prefix stay
  // as they were rather than turning into U+FFFD.
  return std::string(text.substr(0, i));
}

}  // namespace kw
