// Layout groups, fitters and elements.
#include "engine/ui/LayoutGroups.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace kw {

// Turns what scene elements ask for into sizes and positions on their rectangles. Measuring goes
// through ElementSizes, which asks an element's group or its graphics and then applies any
// override; a linear group's Sizes calls it again for each child, so nested groups are measured
// from the inside out. Arranging copies a group's fields into a plain settings struct, lets the
// layout maths return one box per child, and writes each box back with Place. Boxes are matched to
// children by index, so the child list and the lists built from it must stay in the same order.
void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

// Zero is a real override here; only negative values leave the incoming size alone.
LayoutSizes LayoutElement::Apply(LayoutSizes sizes) const {
  if (minWidth >= 0) sizes.min.x = minWidth;
  if (minHeight >= 0) sizes.min.y = minHeight;
  if (preferredWidth >= 0) sizes.preferred.x = preferredWidth;
  if (preferredHeight >= 0) sizes.preferred.y = preferredHeight;
  if (flexibleWidth >= 0) sizes.flexible.x = flexibleWidth;
  if (flexibleHeight >= 0) sizes.flexible.y = flexibleHeight;
  // Done after the overrides so that preferred never ends below the minimum: a minimum of 80 with
  // a preferred 50 gives 80.
  sizes.preferred = glm::max(sizes.preferred, sizes.min);
  return sizes;
}

// An enabled layout group decides alone, and graphics on the same object are then not asked. The
// overrides come last, so they win over either source. An object with none of these asks for zero.
LayoutSizes ElementSizes(SceneObject& object) {
  LayoutSizes sizes;
  if (auto* group = object.Get<LayoutGroup>(); group && group->Enabled()) {
    sizes = group->Sizes();
  } else {
    for (Graphic* graphic : object.GetAll<Graphic>()) {
      if (!graphic->Enabled()) continue;
      const LayoutSizes own = graphic->Sizes();
      // Several graphics on one object overlap rather than stack, so the largest request on each
      // axis counts, not the sum.
      sizes.min = glm::max(sizes.min, own.min);
      sizes.preferred = glm::max(sizes.preferred, own.preferred);
      sizes.flexible = glm::max(sizes.flexible, own.flexible);
    }
  }
  if (auto* element = object.Get<LayoutElement>(); element && element->Enabled()) {
    sizes = element->Apply(sizes);
  }
  return sizes;
}

// Keeps the order of the scene's children, which becomes the order of placement. Children left out
// here are neither measured nor moved, and take up no spacing.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (SceneObject* child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rect = child->Get<RectTransform>();
    if (!rect) continue;
    if (auto* element = child->Get<LayoutElement>(); element && element->ignoreLayout) continue;
    out.push_back(rect);
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, const Box& box, bool width, bool height) const {
  // Anchored at the group's bottom-left corner, so the anchored position is plain box maths.
  Vec2 size = child.Size();
  // On an axis that is not controlled the child keeps the size read above, which is why Size is
  // read before the anchors change.
  if (width) size.x = box.size.x;
  if (height) size.y = box.size.y;
  child.anchorMin = child.anchorMax = Vec2(0.0f);
  // With both anchors on one point there is no stretch between them, so sizeDelta is the size
  // itself.
  child.sizeDelta = size;
  // The anchored position is where the pivot goes, not the corner: a box at (10, 20) sized 100 by
  // 50 with a centred pivot gives (60, 45).
  child.SetAnchoredPosition(box.min + child.pivot * size);
}

// Rows and columns share all of this code; Vertical is the one answer their classes supply.
LinearLayout LinearLayoutGroup::Settings() const {
  LinearLayout layout;
  layout.vertical = Vertical();
  layout.padding = GetPadding();
  layout.spacing = spacing;
  layout.childAlignment = childAlignment;
  layout.controlWidth = childControlWidth;
  layout.controlHeight = childControlHeight;
  layout.expandWidth = childForceExpandWidth;
  layout.expandHeight = childForceExpandHeight;
  layout.reverse = reverseArrangement;
  return layout;
}

// Fills three lists in step, so index i means the same child in each. The sizes and current lists
// are appended to, so callers must pass them in empty.
void LinearLayoutGroup::Gather(std::vector<RectTransform*>& children,
                               std::vector<LayoutSizes>& sizes, std::vector<Vec2>& current) const {
  children = LayoutChildren();
  for (RectTransform* child : children) {
    sizes.push_back(ElementSizes(child->Object()));
    current.push_back(child->Size());
  }
}

// Only measures; no child is moved, so a fitter or an enclosing group can ask at any time.
LayoutSizes LinearLayoutGroup::Sizes() {
  std::vector<RectTransform*> children;
  std::vector<LayoutSizes> sizes;
  std::vector<Vec2> current;
  Gather(children, sizes, current);
  return LinearGroupSizes(Settings(), sizes, current);
}

// Without a rectangle of its own the group has no box to divide, and the children stay where they
// are.
void LinearLayoutGroup::Arrange() {
  const auto* own = Get<RectTransform>();
  if (!own) return;
  std::vector<RectTransform*> children;
  std::vector<LayoutSizes> sizes;
  std::vector<Vec2> current;
  Gather(children, sizes, current);
  const std::vector<Box> boxes = ArrangeLinear(Settings(), own->Size(), sizes, current);
  for (size_t i = 0; i < children.size(); ++i) {
    // The position is taken from the box on both axes, but the size only on the axes the group
    // controls.
    Place(*children[i], boxes[i], childControlWidth, childControlHeight);
  }
}

// These fields are inherited, yet they are listed for each concrete group. A field added to
// LinearLayoutGroup needs an entry here and in the vertical group to be described for both.
void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
  type.Field("padding", &HorizontalLayoutGroup::padding)
      .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
      .Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &HorizontalLayoutGroup::reverseArrangement);
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) {
  type.Field("padding", &VerticalLayoutGroup::padding)
      .Field("childAlignment", &VerticalLayoutGroup::childAlignment)
      .Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &VerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &VerticalLayoutGroup::reverseArrangement);
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Field("padding", &GridLayoutGroup::padding)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

GridLayout GridLayoutGroup::Settings() const {
  GridLayout grid;
  grid.padding = GetPadding();
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  grid.constraint = constraint;
  grid.constraintCount = constraintCount;
  grid.childAlignment = childAlignment;
  return grid;
}

// The width decides how many columns a flexible grid has, and so its height. Without a rectangle
// the width counts as 0, which GridShape turns into a single column. Only the number of children
// matters, not what they ask for.
LayoutSizes GridLayoutGroup::Sizes() {
  const auto* own = Get<RectTransform>();
  return GridGroupSizes(Settings(), own ? own->Size().x : 0.0f, LayoutChildren().size());
}

void GridLayoutGroup::Arrange() {
  const auto* own = Get<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<Box> boxes = ArrangeGrid(Settings(), own->Size(), children.size());
  // Both axes are always controlled, so each child takes the cell size whatever its own was.
  for (size_t i = 0; i < children.size(); ++i) Place(*children[i], boxes[i], true, true);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Both requests are read once, before either axis is set. An unconstrained axis keeps its present
// size.
void ContentSizeFitter::Fit() {
  auto* rect = Get<RectTransform>();
  if (!rect) return;
  const LayoutSizes sizes = ElementSizes(Object());
  const FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    rect->SetSize(axis, modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis]);
  }
}

}  // namespace kw
