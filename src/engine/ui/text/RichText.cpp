// Rich-text parsing for labels.
#include "engine/ui/text/RichText.h"

#include "engine/ui/text/Utf8.h"

namespace kw {
namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which ParseHexColour
// checks before it joins two digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `substr` shortens itself at the end of the text, so a tail shorter than the prefix compares
// unequal; `at` itself must not lie past the end.
bool StartsWith(std::u32string_view text, size_t at, std::u32string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// Recognises a tag starting at `at` (a '<'); on success sets `length` and acts on the colour stack.
bool ReadTag(std::u32string_view codes, size_t at, std::vector<Vec4>& stack, size_t& length) {
  const size_t close = codes.find(U'>', at);
  if (close == std::u32string_view::npos) return false;
  const std::u32string_view tag = codes.substr(at + 1, close - at - 1);
  if (tag == U"/color") {
    // The base colour at the bottom is never popped, so `stack.back()` stays valid in
    // ParseRichText; a surplus closing tag is swallowed without effect.
    if (stack.size() > 1) stack.pop_back();
    length = close - at + 1;
    return true;
  }
  if (!StartsWith(tag, 0, U"color=")) return false;
  std::string value = EncodeUtf8(tag.substr(6));
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  Vec4 colour;
  if (!ParseHexColour(value, colour)) return false;
  stack.push_back(colour);
  length = close - at + 1;
  return true;
}

}  // namespace

bool ParseHexColour(std::string_view hex, Vec4& colour) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Seven characters give three passes and nine give four, so without an alpha pair the fourth
  // channel keeps its 1.0.
  for (size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
    const int high = HexDigit(hex[1 + c * 2]);
    const int low = HexDigit(hex[2 + c * 2]);
    if (high < 0 || low < 0) return false;
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Written only once every digit has passed, so a failed parse leaves the caller's colour
  // untouched.
  colour = Vec4(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

std::vector<StyledChar> ParseRichText(std::string_view text, Vec4 baseColour, bool rich) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<StyledChar> out;
  out.reserve(codes.size());
  std::vector<Vec4> stack{baseColour};
  for (size_t i = 0; i < codes.size();) {
    if (rich && codes[i] == U'<') {
      size_t length = 0;
      if (ReadTag(codes, i, stack, length)) {
        i += length;
        continue;
      }
    }
    if (rich && codes[i] == U'&') {
      // Entities resolve in one pass and the result is not read again: "&amp;lt;" becomes "&lt;",
      // not "<".
      if (StartsWith(codes, i, U"&lt;")) {
        out.push_back({U'<', stack.back()});
        i += 4;
        continue;
      }
      if (StartsWith(codes, i, U"&amp;")) {
        out.push_back({U'&', stack.back()});
        i += 5;
        continue;
      }
    }
    out.push_back({codes[i], stack.back()});
    ++i;
  }
  return out;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough, since every byte of a multi-byte UTF-8 character is 0x80 or
  // above and cannot equal '<' or '&'.
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string PlainText(std::string_view text, bool rich) {
  std::string out;
  for (const StyledChar& c : ParseRichText(text, Vec4(1.0f), rich)) AppendUtf8(out, c.code);
  return out;
}

}  // namespace kw
