// A text label: Quicksand in dark brown unless told otherwise, laid out crisply at the pixel
// size it is shown at, with colour tags and a measure of whether it fits its box.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace kw {

class Label : public Graphic {
 public:
  std::string text;
  std::string font = Font::kDefaultName;
  float fontSize = 36.0f;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool truncate = false;
  bool bestFit = false;
  float minSize = 30.0f;
  float maxSize = 48.0f;
  float lineSpacing = 1.0f;
  bool richText = true;

  Label();
  static void Describe(Type<Label>& type);

  // Shows `value` exactly as typed, even inside rich text (a player's name).
  void SetLiteral(const std::string& value);
  // The text a player reads: tags removed.
  std::string VisibleText() const;
  // Whether the text fits its box at the size it is shown at.
  bool Fits();
  // The layout as drawn last (or now, at the last scale), in screen pixels from the box's corner.
  const TextLayoutResult& Layout(float pixelsPerUnit);

  void Draw(const QuadPlacement& placement, UiDrawContext& context) override;
  LayoutSizes Sizes() override;

 private:
  TextSettings Settings(float pixelsPerUnit) const;

  struct Cache {
    std::string text;
    TextSettings settings;
    uint64_t generation = 0;
    TextLayoutResult result;
    bool valid = false;
  };
  const TextLayoutResult& Cached(Cache& cache, const TextSettings& settings);

  Cache drawn_;
  Cache measured_;  // on one line, for the preferred width
  Cache wrapped_;   // wrapped at the present width, for the preferred height
  float lastPixelsPerUnit_ = 1.0f;
};

}  // namespace kw
