// Where layout groups put their children: in a row, in a column or on a grid, from the
// children's minimum, preferred and flexible sizes.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectMath.h"
#include "engine/ui/text/TextLayout.h"

namespace kw {

struct Padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// What a child asks for on each axis. Flexible sizes are weights for sharing spare room.
struct LayoutSizes {
  Vec2 min{0.0f};
  Vec2 preferred{0.0f};
  Vec2 flexible{0.0f};
};

struct LinearLayout {
  bool vertical = false;
  Padding padding;
  float spacing = 0.0f;
  TextAlign childAlignment = TextAlign::UpperLeft;
  bool controlWidth = false;  // set the children's widths, rather than keep their own
  bool controlHeight = false;
  bool expandWidth = true;  // hand spare room on that axis to the children
  bool expandHeight = true;
  bool reverse = false;  // lay the last child first
};

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

struct GridLayout {
  Padding padding;
  Vec2 cellSize{100.0f};
  Vec2 spacing{0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  TextAlign childAlignment = TextAlign::UpperLeft;
};

// Children's rectangles inside a group's box (origin at its bottom-left corner). `current` holds
// the sizes children keep on axes the group does not control.
std::vector<Box> ArrangeLinear(const LinearLayout& layout, Vec2 box,
                               std::span<const LayoutSizes> children,
                               std::span<const Vec2> current);
// What the whole group asks for, for a size fitter or an enclosing group.
LayoutSizes LinearGroupSizes(const LinearLayout& layout, std::span<const LayoutSizes> children,
                             std::span<const Vec2> current);

std::vector<Box> ArrangeGrid(const GridLayout& layout, Vec2 box, size_t count);
// Columns and rows that `count` cells take in a box `width` wide.
Vec2 GridShape(const GridLayout& layout, float width, size_t count);
LayoutSizes GridGroupSizes(const GridLayout& layout, float width, size_t count);

}  // namespace kw
