// Rules of the quest list that need no scene: which quest takes progress, and the chapter labels.
#include "game/core/QuestRules.h"

#include "engine/ui/Label.h"

namespace kw {
namespace {

// Letters and digits of any script count as part of a name; so do the bytes of UTF-8 sequences.
bool IsNameByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z') || c == '_' || c == '\'' || c == '-';
}

}  // namespace

bool DescriptionNamesDog(std::string_view description, std::string_view dogName) {
  if (dogName.empty()) return true;
  for (size_t at = description.find(dogName); at != std::string_view::npos;
       at = description.find(dogName, at + 1)) {
    const size_t end = at + dogName.size();
    const bool startsWord = at == 0 || !IsNameByte(description[at - 1]);
    const bool endsWord = end == description.size() || !IsNameByte(description[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

std::string ChapterLabel(int number) {
  if (number <= 0) return "";
  const int lastTwo = number % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (number % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(number) + suffix + " \nChapter";
}

}  // namespace kw
