// The game clock: scaled and unscaled time, the frame's delta and the physics step.
#pragma once

namespace kw {

struct Time {
  // Multiplies game time; 0 pauses the game (waits, delayed calls, tweens and physics stand still).
  static inline float scale = 1.0f;
  // Seconds of game time this frame (already scaled); inside FixedUpdate, the step's length.
  static inline float deltaTime = 0.0f;
  // Seconds of real time this frame (clamped like deltaTime, never scaled).
  static inline float unscaledDeltaTime = 0.0f;
  // Game seconds since the engine started.
  static inline double time = 0.0;
  // Real seconds since the engine started.
  static inline double unscaledTime = 0.0;
  // Frames run so far; the first frame is 1.
  static inline int frameCount = 0;
  // The physics step, in seconds of game time.
  static constexpr float fixedDeltaTime = 0.02f;
  // The longest frame the clock accepts; a longer one is clamped, never caught up.
  static constexpr float kMaxFrameSeconds = 0.1f;

  static void Reset() {
    scale = 1.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = 0.0;
    frameCount = 0;
  }
};

}  // namespace kw
