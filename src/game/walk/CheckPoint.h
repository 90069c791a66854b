// The trail's rescue points: where a stray waits and the stops it flees to, in order.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

// One stop of a frightened stray: its marker, and the rescue area that holds while it is current.
struct RunStoppingPoints {
  Ref<SceneObject> _stoppingPoint;
  Ref<SceneObject> CameraAngle;

  static void Describe(Type<RunStoppingPoints>& type) {
    type.Field("_stoppingPoint", &RunStoppingPoints::_stoppingPoint)
        .Field("CameraAngle", &RunStoppingPoints::CameraAngle);
  }
};

// A rescue point: where its stray is placed and where it flees.
struct CheckPoint {
  Ref<SceneObject> initialPos;
  std::vector<RunStoppingPoints> runPoints;
  int currentPoint = 0;  // the next stop; only ever advanced, until the scene reloads

  static void Describe(Type<CheckPoint>& type) {
    type.Field("initialPos", &CheckPoint::initialPos)
        .Field("runPoints", &CheckPoint::runPoints)
        .Field("currentPoint", &CheckPoint::currentPoint);
  }

  // The next stop, or none once the stray has used them all.
  const RunStoppingPoints* GetNextStoppingPoint() {
    if (currentPoint < 0 || currentPoint >= static_cast<int>(runPoints.size())) return nullptr;
    return &runPoints[currentPoint++];
  }
};

}  // namespace kw
