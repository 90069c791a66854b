// Colour tags in label text: "<color=#RRGGBB>XP</color>", and the escape that shows a typed name
// exactly as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

struct StyledChar {
  char32_t code = 0;
  Vec4 colour{1.0f};
};

// Reads `text` as rich text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (nestable), and the
// entities &lt; and &amp;. A tag it does not know, or a broken one, shows as typed. With `rich`
// false every character shows as typed.
std::vector<StyledChar> ParseRichText(std::string_view text, Vec4 baseColour, bool rich = true);

// Makes any text show literally inside rich text: a player's dog named "<color=red>" stays that.
std::string EscapeRichText(std::string_view text);

// The characters a player sees, tags removed and entities resolved.
std::string PlainText(std::string_view text, bool rich = true);

// "#RRGGBB" or "#RRGGBBAA" as a colour; false if it is neither.
bool ParseHexColour(std::string_view hex, Vec4& colour);

}  // namespace kw
