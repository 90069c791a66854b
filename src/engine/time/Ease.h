// Easing functions for tweens: the standard set, each mapping 0..1 to 0..1.
#pragma once

#include <string_view>

namespace kw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased value of t in 0..1 (Back and Elastic overshoot on purpose).
float Evaluate(Ease ease, float t);

// The ease named in content ("OutBack"); false when there is none of that name.
bool EaseFromName(std::string_view name, Ease& out);

}  // namespace kw
