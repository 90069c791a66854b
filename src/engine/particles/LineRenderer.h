// Lines drawn as ribbons that face the camera: a line through points set by code (the fetch
// arc, a leash), and a trail that a moving object leaves behind it (a thrown toy).
#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/Drawable.h"

namespace kw {

class LineRenderer : public Drawable {
 public:
  // The points, in world space or this object's own when `useWorldSpace` is false.
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;  // metres
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Grows with copies of the last point (or the origin), or drops points from the end.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

  static void Describe(Type<LineRenderer>& type);

 protected:
  void Collect(FrameData& frame) override;
};

class TrailRenderer : public Drawable {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~TrailRenderer() override;
  float time = 0.5f;               // seconds a point of the trail lasts
  float minVertexDistance = 0.1f;  // metres moved before a new point is laid
  float startWidth = 0.1f;         // metres, at the object
  float endWidth = 0.0f;           // at the oldest point
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool emitting = true;  // false stops laying points; the old ones still fade

  // Removes every point: after a teleport, so no streak crosses the scene.
  void Clear() { points_.clear(); }
  int PointCount() const { return static_cast<int>(points_.size()); }

  // Lays and ages points of every shown trail: the particles stage of the frame.
  static void UpdateAll();
  // The same for this trail alone, `now` in seconds of game time.
  void Step(double now);

  static void Describe(Type<TrailRenderer>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(FrameData& frame) override;

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::deque<Point> points_;
  double now_ = 0.0;
};

}  // namespace kw
