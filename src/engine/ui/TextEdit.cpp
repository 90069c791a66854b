// Editing of typed text.
#include "engine/ui/TextEdit.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace kw {

// Keeps text as UTF-8 bytes and the caret as a count of code points, so each edit turns the caret
// into a byte offset before it touches the string. SetText and Type both pass their input through
// UTF-32, then cut it to the character limit. The caret stays between zero and the text's length.
size_t TextEdit::Length() const { return Utf8Length(text_); }

size_t TextEdit::ByteOffset(size_t codePoint) const { return Utf8Prefix(text_, codePoint).size(); }

void TextEdit::SetText(std::string_view text) {
  text_ = EncodeUtf8(DecodeUtf8(text));  // normalises broken bytes once, here
  if (characterLimit > 0) text_ = Utf8Prefix(text_, static_cast<size_t>(characterLimit));
  caret_ = Length();
}

bool TextEdit::Type(std::string_view typed) {
  std::u32string clean;
  const std::u32string codes = DecodeUtf8(typed);
  for (size_t i = 0; i < codes.size(); ++i) {
    char32_t code = codes[i];
    if (code == U'\r') {  // "\r\n" and a lone "\r" are both one line break
      if (i + 1 < codes.size() && codes[i + 1] == U'\n') continue;
      code = U'\n';
    }
    if (code == U'\n' ? !multiLine : (code < 0x20 || code == 0x7F)) continue;
    clean.push_back(code);
  }
  if (characterLimit > 0) {
    // The min keeps the unsigned subtraction from wrapping when the limit was lowered below the
    // present length: with limit 5, a text of 3 leaves room for 2 and a text of 8 leaves 0.
    const size_t room =
        static_cast<size_t>(characterLimit) - std::min(Length(), size_t(characterLimit));
    if (clean.size() > room) clean.resize(room);
  }
  if (clean.empty()) return false;
  text_.insert(ByteOffset(caret_), EncodeUtf8(clean));
  caret_ += clean.size();
  return true;
}

bool TextEdit::Backspace() {
  if (caret_ == 0) return false;
  const size_t from = ByteOffset(caret_ - 1);
  text_.erase(from, ByteOffset(caret_) - from);
  --caret_;
  return true;
}

bool TextEdit::Delete() {
  if (caret_ >= Length()) return false;
  const size_t from = ByteOffset(caret_);
  text_.erase(from, ByteOffset(caret_ + 1) - from);
  return true;
}

void TextEdit::Left() {
  if (caret_ > 0) --caret_;
}

void TextEdit::Right() { caret_ = std::min(caret_ + 1, Length()); }

void TextEdit::End() { caret_ = Length(); }

}  // namespace kw
