// Row, column and grid arrangement.
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

// Horizontal and vertical shares of the spare room that alignment leaves before the content.
Vec2 AlignShare(TextAlign align) {
  // Relies on TextAlign listing three alignments across for each row down, upper row first. Index
  // 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
  const int index = static_cast<int>(align);
  const float across = static_cast<float>(index % 3) * 0.5f;
  const float down = static_cast<float>(index / 3) * 0.5f;  // upper 0, middle 0.5, lower 1
  return Vec2(across, down);
}

// The axis along which children follow one another, as a Vec2 index: 0 is x and 1 is y. The cross
// axis is therefore 1 minus this.
int Main(const LinearLayout& layout) { return layout.vertical ? 1 : 0; }

bool Controls(const LinearLayout& layout, int axis) {
  return axis == 0 ? layout.controlWidth : layout.controlHeight;
}
bool Expands(const LinearLayout& layout, int axis) {
  return axis == 0 ? layout.expandWidth : layout.expandHeight;
}

float PaddingAlong(const Padding& padding, int axis) {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// A child's min, preferred and flexible size on one axis, as the group sees it.
void ChildAxis(const LinearLayout& layout, const LayoutSizes& child, Vec2 current, int axis,
               float& min, float& preferred, float& flexible) {
  if (Controls(layout, axis)) {
    min = child.min[axis];
    preferred = std::max(child.min[axis], child.preferred[axis]);
    flexible = child.flexible[axis];
    // Expanding gives every child a weight of at least 1, so children that asked for no flexible
    // room still share in it; larger weights are kept.
    if (Expands(layout, axis)) flexible = std::max(flexible, 1.0f);
  } else {
    // A child the group does not control is fixed at its present size. Its weight is 0, so the
    // expand setting has no effect on that axis.
    min = preferred = current[axis];
    flexible = 0.0f;
  }
}

}  // namespace

// Along the main axis requests add up; across it the largest child decides. In a row with
// preferred widths 100 and 50, spacing 10 and padding 5 on each side, the preferred width is 150 +
// 10 + 10 = 170.
LayoutSizes LinearGroupSizes(const LinearLayout& layout, std::span<const LayoutSizes> children,
                             std::span<const Vec2> current) {
  LayoutSizes out;
  const int main = Main(layout);
  for (int axis = 0; axis < 2; ++axis) {
    float totalMin = 0.0f, totalPreferred = 0.0f, totalFlexible = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
      float min, preferred, flexible;
      ChildAxis(layout, children[i], current[i], axis, min, preferred, flexible);
      if (axis == main) {
        totalMin += min, totalPreferred += preferred, totalFlexible += flexible;
      } else {
        totalMin = std::max(totalMin, min), totalPreferred = std::max(totalPreferred, preferred);
        totalFlexible = std::max(totalFlexible, flexible);
      }
    }
    float gaps = 0.0f;
    // The count is unsigned, so taking 1 from an empty group would wrap to a huge number; the
    // check prevents that.
    if (axis == main && children.size() > 1) {
      gaps = layout.spacing * static_cast<float>(children.size() - 1);
    }
    const float pad = PaddingAlong(layout.padding, axis);
    out.min[axis] = totalMin + gaps + pad;
    out.preferred[axis] = totalPreferred + gaps + pad;
    // Flexible values are weights, not lengths, so gaps and padding are not added.
    out.flexible[axis] = totalFlexible;
  }
  return out;
}

std::vector<Box> ArrangeLinear(const LinearLayout& layout, Vec2 box,
                               std::span<const LayoutSizes> children,
                               std::span<const Vec2> current) {
  const size_t n = children.size();
  std::vector<Box> out(n);
  // Must come before the n - 1 below, which would wrap for an empty group.
  if (n == 0) return out;
  const int main = Main(layout);
  const int cross = 1 - main;
  const Vec2 share = AlignShare(layout.childAlignment);
  const Vec2 inner(box.x - PaddingAlong(layout.padding, 0),
                   box.y - PaddingAlong(layout.padding, 1));

  // Main axis: everyone gets the minimum, then room up to preferred, then flexible shares.
  std::vector<float> min(n), preferred(n), flexible(n), size(n);
  float totalMin = 0.0f, totalPreferred = 0.0f, totalFlexible = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    ChildAxis(layout, children[i], current[i], main, min[i], preferred[i], flexible[i]);
    totalMin += min[i], totalPreferred += preferred[i], totalFlexible += flexible[i];
  }
  const float room = inner[main] - layout.spacing * static_cast<float>(n - 1);
  // How far all children grow from minimum to preferred, as one shared fraction. Minimums
  // totalling 100, preferred sizes totalling 200 and room for 150 give 0.5. With less room than
  // the minimums it is 0, and the run overflows instead of shrinking further. Equal totals take
  // the other branch, which avoids dividing by zero.
  const float towardPreferred =
      totalPreferred > totalMin
          ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
          : 1.0f;
  const float spare = std::max(0.0f, room - totalPreferred);
  float used = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    size[i] = min[i] + (preferred[i] - min[i]) * towardPreferred;
    // Room beyond the preferred sizes is split by weight: 60 spare with weights 1 and 3 adds 15
    // and 45. With no weights it stays unused, for alignment to place.
    if (totalFlexible > 0.0f) size[i] += spare * flexible[i] / totalFlexible;
    used += size[i];
  }
  used += layout.spacing * static_cast<float>(n - 1);

  // Alignment places the whole run when it leaves room; main-axis shares run left to right and
  // top to bottom, and boxes count from the bottom, so the vertical share is flipped.
  const float leftover = std::max(0.0f, inner[main] - used);
  // The cursor is the leading edge of the next child: its left edge in a row, its top edge in a
  // column.
  float cursor = main == 0 ? layout.padding.left + leftover * share.x
                           : box.y - layout.padding.top - leftover * share.y;
  for (size_t k = 0; k < n; ++k) {
    // Reversing changes only the order of the visit. Results still go to out[i], so the caller's
    // boxes keep matching its children.
    const size_t i = layout.reverse ? n - 1 - k : k;
    float crossMin, crossPreferred, crossFlexible;
    ChildAxis(layout, children[i], current[i], cross, crossMin, crossPreferred, crossFlexible);
    float crossSize = crossPreferred;
    if (Controls(layout, cross)) {
      // A flexible child fills the padded box, but not below its minimum; any other child stops at
      // its preferred size. ChildAxis keeps preferred at or above the minimum, as std::clamp
      // requires.
      crossSize = crossFlexible > 0.0f ? std::max(crossMin, inner[cross])
                                       : std::clamp(inner[cross], crossMin, crossPreferred);
    }
    Box& placed = out[i];
    placed.size[main] = size[i];
    placed.size[cross] = crossSize;
    if (main == 0) {
      placed.min.x = cursor;
      cursor += size[i] + layout.spacing;
      // The share is measured from the top while y counts from the bottom, so an upper alignment
      // (share 0) puts all the spare height below the child.
      placed.min.y = layout.padding.bottom + (inner.y - crossSize) * (1.0f - share.y);
    } else {
      // A box's min is its bottom edge, so the size comes off before placing and the spacing
      // after. From a cursor at 190, children 40 high with spacing 5 land at 150 and 105.
      cursor -= size[i];
      placed.min.y = cursor;
      cursor -= layout.spacing;
      placed.min.x = layout.padding.left + (inner.x - crossSize) * share.x;
    }
  }
  return out;
}

Vec2 GridShape(const GridLayout& layout, float width, size_t count) {
  // Returning early keeps the divisions below from dividing by zero, and the clamp from getting an
  // upper limit under its lower one.
  if (count == 0) return Vec2(0.0f);
  const float n = static_cast<float>(count);
  const int fixed = std::max(1, layout.constraintCount);
  switch (layout.constraint) {
    case GridConstraint::FixedColumns: {
      // No more columns than cells, so alignment sees the width really used: 2 cells with 5 fixed
      // columns make a 2 by 1 grid.
      const float columns = std::min(n, static_cast<float>(fixed));
      return Vec2(columns, std::ceil(n / columns));
    }
    case GridConstraint::FixedRows: {
      const float rows = std::min(n, static_cast<float>(fixed));
      return Vec2(std::ceil(n / rows), rows);
    }
    case GridConstraint::Flexible:
      break;
  }
  const float inner = width - layout.padding.left - layout.padding.right;
  // A row has one gap fewer than it has cells, so one spacing is added to the width before
  // dividing. With 320 inside, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
  const float fit = std::floor((inner + layout.spacing.x) / (layout.cellSize.x + layout.spacing.x));
  // At least one column is used even when the box is narrower than a cell, and never more than
  // there are cells.
  const float columns = std::clamp(fit, 1.0f, n);
  return Vec2(columns, std::ceil(n / columns));
}

LayoutSizes GridGroupSizes(const GridLayout& layout, float width, size_t count) {
  const Vec2 shape = GridShape(layout, width, count);
  LayoutSizes out;
  for (int axis = 0; axis < 2; ++axis) {
    const float cells = shape[axis];
    const float pad = axis == 0 ? layout.padding.left + layout.padding.right
                                : layout.padding.top + layout.padding.bottom;
    // Three cells of 100 with spacing 10 need 300 + 20 = 320 plus padding. The max keeps an empty
    // grid from subtracting a gap.
    out.preferred[axis] =
        pad + cells * layout.cellSize[axis] + std::max(0.0f, cells - 1) * layout.spacing[axis];
  }
  // A flexible grid can narrow to a single column, but its minimum height stays the one worked out
  // for the width given. Fixed grids cannot reflow, so their minimum equals their preferred size.
  out.min =
      layout.constraint == GridConstraint::Flexible
          ? Vec2(layout.padding.left + layout.padding.right + layout.cellSize.x, out.preferred.y)
          : out.preferred;
  return out;
}

std::vector<Box> ArrangeGrid(const GridLayout& layout, Vec2 box, size_t count) {
  std::vector<Box> out(count);
  const Vec2 shape = GridShape(layout, box.x, count);
  // The preferred size includes padding, which is taken off again to compare the cells alone with
  // the inner box.
  const Vec2 used =
      GridGroupSizes(layout, box.x, count).preferred -
      Vec2(layout.padding.left + layout.padding.right, layout.padding.top + layout.padding.bottom);
  const Vec2 inner(box.x - layout.padding.left - layout.padding.right,
                   box.y - layout.padding.top - layout.padding.bottom);
  const Vec2 share = AlignShare(layout.childAlignment);
  // When the cells do not fit, the spare room counts as 0, so the grid stays at the top left and
  // overflows right and down.
  const float left = layout.padding.left + std::max(0.0f, inner.x - used.x) * share.x;
  const float top = box.y - layout.padding.top - std::max(0.0f, inner.y - used.y) * share.y;
  const int columns = std::max(1, static_cast<int>(shape.x));
  for (size_t i = 0; i < count; ++i) {
    // Fill rows first, left to right, from the top.
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    out[i].size = layout.cellSize;
    out[i].min.x = left + static_cast<float>(column) * (layout.cellSize.x + layout.spacing.x);
    // Uses row + 1 because min is the cell's bottom edge: with top at 300, cells 100 high and
    // spacing 10, row 1 lands at 300 - 200 - 10 = 90.
    out[i].min.y = top - static_cast<float>(row + 1) * layout.cellSize.y -
                   static_cast<float>(row) * layout.spacing.y;
  }
  return out;
}

}  // namespace kw
