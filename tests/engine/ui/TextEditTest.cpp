// Checks typing into a field: the limit, the caret and what is kept out.
#include <gtest/gtest.h>

#include "engine/ui/TextEdit.h"

namespace kw {
namespace {

TEST(TextEdit, TypingRespectsTheLimitInLetters) {
  TextEdit edit;
  edit.characterLimit = 5;
  EXPECT_TRUE(edit.Type("Ch\xC3\xA9r"));  // four letters, five bytes
  EXPECT_TRUE(edit.Type("ie!!"));
  EXPECT_EQ(edit.Text(), "Ch\xC3\xA9ri");
  EXPECT_FALSE(edit.Type("x"));
  edit.SetText("Bartholomew");
  EXPECT_EQ(edit.Text(), "Barth");
  EXPECT_EQ(edit.Caret(), 5u);
}

TEST(TextEdit, ControlCharactersAndLineBreaksStayOut) {
  TextEdit edit;
  EXPECT_TRUE(edit.Type("Re\tx\n\x7F"));
  EXPECT_EQ(edit.Text(), "Rex");
  edit.multiLine = true;
  edit.Type("\r\nMax");
  EXPECT_EQ(edit.Text(), "Rex\nMax");
  EXPECT_FALSE(edit.Type("\x01"));
}

TEST(TextEdit, CaretEditsInTheMiddleWithoutSplittingLetters) {
  TextEdit edit;
  edit.Type("B\xC3\xA9la");
  edit.Left(), edit.Left();
  EXPECT_TRUE(edit.Backspace());  // removes the two-byte letter whole
  EXPECT_EQ(edit.Text(), "Bla");
  edit.Type("el");
  EXPECT_EQ(edit.Text(), "Bella");
  edit.Home();
  EXPECT_FALSE(edit.Backspace());
  EXPECT_TRUE(edit.Delete());
  EXPECT_EQ(edit.Text(), "ella");
  edit.End();
  EXPECT_FALSE(edit.Delete());
}

}  // namespace
}  // namespace kw
