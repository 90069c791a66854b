// Follows which rig a brain shows and mixes the picture while the brain changes rigs.
#include "engine/camera/CameraMixer.h"

namespace kw {

CameraState CameraMixer::Mix(Key live, const CameraState& liveState, const CameraBlend& blendIn,
                             float dt,
                             const std::function<std::optional<CameraState>(Key)>& stateOf) {
  if (live != live_) {
    bool cut = !shown_ || live_ == 0 || live == 0 || blendIn.IsCut();
    if (cut) {
      blending_ = false;
    } else {
      // A change in the middle of a blend starts from the picture as it stood.
      from_ = blending_ ? 0 : live_;
      fromSnapshot_ = last_;
      blend_ = blendIn;
      elapsed_ = 0.0f;
      blending_ = true;
    }
    live_ = live;
  }
  CameraState out = liveState;
  if (blending_) {
    elapsed_ += dt;
    CameraState from = fromSnapshot_;
    if (from_ != 0 && stateOf) {
      if (std::optional<CameraState> running = stateOf(from_)) from = *running;
    }
    fromSnapshot_ = from;
    out = Blend(from, liveState, blend_.Weight(elapsed_));
    if (elapsed_ >= blend_.seconds) blending_ = false;
  }
  last_ = out;
  shown_ = live_ != 0;
  return out;
}

float CameraMixer::Weight() const { return blending_ ? blend_.Weight(elapsed_) : 1.0f; }

void CameraMixer::Reset() { *this = CameraMixer(); }

}  // namespace kw
