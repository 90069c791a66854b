// Pictures of the content as interface sprites: "ui/card" is content/sprites/ui/card.png, with
// the nine-slice margins its folder's slices.txt gives.
#pragma once

namespace kw {

// Lets the interface load sprite files from the content folder of the running engine.
void InstallSpriteFiles();

}  // namespace kw
