// The text a player types into an input field: a caret, a character limit, and typed input
// cleaned of anything a single-line name cannot hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

class TextEdit {
 public:
  int characterLimit = 0;  // code points; 0 is no limit
  bool multiLine = false;

  const std::string& Text() const { return text_; }
  // Replaces the text (cut to the limit) and puts the caret at its end.
  void SetText(std::string_view text);
  // Inserts typed text at the caret; returns whether anything changed. Control characters are
  // dropped, and so are line breaks unless the field is multi-line.
  bool Type(std::string_view typed);
  bool Backspace();
  bool Delete();
  void Left();
  void Right();
  void Home() { caret_ = 0; }
  void End();
  // Caret position in code points from the start.
  size_t Caret() const { return caret_; }

 private:
  size_t Length() const;
  size_t ByteOffset(size_t codePoint) const;

  std::string text_;
  size_t caret_ = 0;
};

}  // namespace kw
