// Checks how rows, columns and grids place their children.
#include <gtest/gtest.h>

#include "engine/ui/LayoutMath.h"

namespace kw {
namespace {

TEST(LinearLayout, ColumnStacksFromTheTopWithSpacingAndPadding) {
  LinearLayout layout;
  layout.vertical = true;
  layout.padding = {10, 10, 20, 0};
  layout.spacing = 5;
  layout.controlWidth = true;
  layout.expandWidth = true;
  layout.expandHeight = false;
  const std::vector<LayoutSizes> children(3);
  const std::vector<Vec2> current{{50, 40}, {60, 30}, {70, 20}};
  // Heights are not controlled, so they come from the current sizes. Going down from the top of
  // 400: 400 - 20 - 40 = 340, then 340 - 5 - 30 = 305, then 305 - 5 - 20 = 280. The width is 300
  // less 10 on each side.
  const auto boxes = ArrangeLinear(layout, {300, 400}, children, current);
  EXPECT_EQ(boxes[0].min, Vec2(10, 340));
  EXPECT_EQ(boxes[0].size, Vec2(280, 40));  // width stretched, height kept
  EXPECT_EQ(boxes[1].min.y, 305);
  EXPECT_EQ(boxes[2].min.y, 280);
  const LayoutSizes group = LinearGroupSizes(layout, children, current);
  EXPECT_EQ(group.preferred.y, 40 + 30 + 20 + 2 * 5 + 20);
}

TEST(LinearLayout, RowSharesSpareRoomByFlexibleWeight) {
  LinearLayout layout;
  layout.controlWidth = layout.controlHeight = true;
  layout.expandWidth = false;
  layout.expandHeight = false;
  std::vector<LayoutSizes> children(2);
  children[0].preferred = {100, 50};
  children[0].flexible = {1, 0};
  children[1].preferred = {100, 50};
  children[1].flexible = {3, 0};
  // Both axes are controlled, so these zero sizes do not matter: the boxes grow from the preferred
  // 100, sharing the 600 - 200 = 400 left over.
  const std::vector<Vec2> current(2, Vec2(0));
  const auto boxes = ArrangeLinear(layout, {600, 100}, children, current);
  EXPECT_FLOAT_EQ(boxes[0].size.x, 200);  // 100 + 400 * 1/4
  EXPECT_FLOAT_EQ(boxes[1].size.x, 400);  // 100 + 400 * 3/4
  EXPECT_FLOAT_EQ(boxes[1].min.x, 200);
  EXPECT_FLOAT_EQ(boxes[0].size.y, 50);
  EXPECT_FLOAT_EQ(boxes[0].min.y, 50);  // upper alignment in a box counted from the bottom
}

TEST(LinearLayout, AlignmentCentresAShortRunAndReverseFlipsIt) {
  LinearLayout layout;
  layout.childAlignment = TextAlign::MiddleCenter;
  layout.spacing = 10;
  const std::vector<LayoutSizes> children(2);
  const std::vector<Vec2> current{{100, 100}, {100, 100}};
  // The run is 100 + 10 + 100 = 210 wide, which leaves 200 spare in 410, so it starts at 100 and
  // the second child at 210.
  auto boxes = ArrangeLinear(layout, {410, 200}, children, current);
  EXPECT_FLOAT_EQ(boxes[0].min.x, 100);
  EXPECT_FLOAT_EQ(boxes[1].min.x, 210);
  EXPECT_FLOAT_EQ(boxes[0].min.y, 50);
  layout.reverse = true;
  // Boxes stay indexed by child, not by place, so after reversing it is the second child's box
  // that starts at 100.
  boxes = ArrangeLinear(layout, {410, 200}, children, current);
  EXPECT_FLOAT_EQ(boxes[1].min.x, 100);
}

TEST(GridLayout, FillsRowsThenWrapsByConstraint) {
  GridLayout grid;
  grid.cellSize = {100, 50};
  grid.spacing = {10, 10};
  struct Case {
    GridConstraint constraint;
    int count;
    float width;
    Vec2 shape;
  };
  // Shapes are columns, then rows. Seven cells in three columns need three rows, the last one
  // partly filled. With a fixed count of 2, five cells need three lines the other way, and the
  // width of 50 plays no part.
  const Case cases[] = {
      {GridConstraint::Flexible, 7, 330, {3, 3}},   // 3 * 100 + 2 * 10 fits in 330
      {GridConstraint::Flexible, 2, 1000, {2, 1}},  // never more columns than cells
      {GridConstraint::Flexible, 3, 50, {1, 3}},    // at least one column
      {GridConstraint::FixedColumns, 5, 50, {2, 3}}, {GridConstraint::FixedRows, 5, 50, {3, 2}},
  };
  for (const Case& c : cases) {
    grid.constraint = c.constraint;
    grid.constraintCount = 2;
    EXPECT_EQ(GridShape(grid, c.width, c.count), c.shape) << c.count << " in " << c.width;
  }
  // The constraint count is still 2 from the loop. The third cell therefore wraps to the second
  // row, at 400 - 50 - 10 - 50 = 290.
  grid.constraint = GridConstraint::FixedColumns;
  const auto boxes = ArrangeGrid(grid, {210, 400}, 3);
  EXPECT_EQ(boxes[0].min, Vec2(0, 350));
  EXPECT_EQ(boxes[1].min, Vec2(110, 350));
  EXPECT_EQ(boxes[2].min, Vec2(0, 290));
}

}  // namespace
}  // namespace kw
