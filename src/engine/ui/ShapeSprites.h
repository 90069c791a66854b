// Pictures the interface draws itself: rounded cards, their soft shadows, discs and ticks, made
// at twice the reference density so they stay smooth on large screens.
#pragma once

#include "engine/ui/Sprite.h"

namespace kw {

// Texels per layout unit of the shapes below.
constexpr float kShapeDensity = 2.0f;

// A white rounded rectangle, nine-sliced so its corners keep `radius` units at any size.
SpritePtr RoundedRectSprite(float radius);
// A white rounded rectangle faded out over `blur` units around its edge: tint it dark and
// translucent and draw it under a card, a little lower, for a soft shadow.
SpritePtr SoftShadowSprite(float radius, float blur);
// A white disc, for knobs, badges and round buttons.
SpritePtr DiscSprite();
// A white tick mark, for toggles.
SpritePtr TickSprite();

}  // namespace kw
