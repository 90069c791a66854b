// Follows which rig a brain shows and mixes the picture while the brain changes from one to the
// next: a cut, or a blend that starts from wherever the picture was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/camera/CameraState.h"

namespace kw {

class CameraMixer {
 public:
  using Key = std::uint64_t;  // names a rig; 0 is none

  // Called once a frame with the rig that is live now and its state this frame. `stateOf` gives
  // the state of another rig that still runs this frame, or nothing. Returns what to show.
  CameraState Mix(Key live, const CameraState& liveState, const CameraBlend& blendIn, float dt,
                  const std::function<std::optional<CameraState>(Key)>& stateOf);

  Key Live() const { return live_; }
  // The rig being blended away from (0 when that was itself a blend, or none runs).
  Key Outgoing() const { return blending_ ? from_ : 0; }
  bool IsBlending() const { return blending_; }
  // The share of the live rig in the picture, 0..1.
  float Weight() const;
  // Forgets the past: the next Mix shows its live rig at once.
  void Reset();

 private:
  Key live_ = 0;
  Key from_ = 0;
  CameraState fromSnapshot_;
  CameraState last_;
  CameraBlend blend_;
  float elapsed_ = 0.0f;
  bool blending_ = false;
  bool shown_ = false;
};

}  // namespace kw
