// Layout components: rows, columns and grids that place their children, a fitter that sizes an
// element to its content, and the per-element overrides of what it asks for.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutMath.h"

namespace kw {

class RectTransform;

// Overrides what an element asks of its group; negative values leave the element's own.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f, minHeight = -1.0f;
  float preferredWidth = -1.0f, preferredHeight = -1.0f;
  float flexibleWidth = -1.0f, flexibleHeight = -1.0f;

  static void Describe(Type<LayoutElement>& type);
  LayoutSizes Apply(LayoutSizes sizes) const;
};

class LayoutGroup : public Component {
 public:
  Vec4 padding{0.0f};  // left, right, top, bottom
  TextAlign childAlignment = TextAlign::UpperLeft;

  // What the group asks for, from its children.
  virtual LayoutSizes Sizes() = 0;
  // Places the children inside the group's rectangle.
  virtual void Arrange() = 0;

  // The children that take part: shown, with a rectangle, not ignoring layout.
  std::vector<RectTransform*> LayoutChildren() const;
  Padding GetPadding() const { return {padding.x, padding.y, padding.z, padding.w}; }

 protected:
  // Moves and sizes a child to `box` (in the group's rectangle from its bottom-left corner) on
  // the axes given.
  void Place(RectTransform& child, const Box& box, bool width, bool height) const;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  LayoutSizes Sizes() override;
  void Arrange() override;

 protected:
  virtual bool Vertical() const = 0;

 private:
  LinearLayout Settings() const;
  void Gather(std::vector<RectTransform*>& children, std::vector<LayoutSizes>& sizes,
              std::vector<Vec2>& current) const;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(Type<HorizontalLayoutGroup>& type);

 protected:
  bool Vertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(Type<VerticalLayoutGroup>& type);

 protected:
  bool Vertical() const override { return true; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  static void Describe(Type<GridLayoutGroup>& type);
  LayoutSizes Sizes() override;
  void Arrange() override;

 private:
  GridLayout Settings() const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its element to what its content asks for (its layout group or its label).
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Describe(Type<ContentSizeFitter>& type);
  // Sets the element's size on the fitted axes.
  void Fit();
};

// What an element asks of its group: its own group's needs, else its graphics', with its
// layout element's overrides.
LayoutSizes ElementSizes(SceneObject& object);

}  // namespace kw
