// A highlighter of the tutorial: a ring and a tapping hand over what to press next.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class SetChild : public Component {
 public:
  static void Describe(Type<SetChild>&) {}
};

}  // namespace kw
