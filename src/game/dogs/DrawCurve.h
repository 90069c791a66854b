// Fetch: the player drags to aim a toy along an arc with a landing ring, lets go to throw, and
// the selected dog runs for the toy and brings it back. At home the thrower stands at its spot;
// on the trail it stands at the dog and throws once.
#pragma once

#include "engine/audio/SoundClip.h"
#include "game/core/Singleton.h"

namespace kw {

class LineRenderer;

class DrawCurve : public Singleton<DrawCurve> {
 public:
  Ref<SceneObject> bACKbTN;  // the play area's way back, at home
  Ref<LineRenderer> lineRenderer;
  int numberOfPoints = 100;
  float curveHeight = 5.0f;
  float curveWidth = 10.0f;  // the arc's length at strength 1
  float distance = 1.0f;     // the throw's strength
  float maxDistance = 1.5f;
  float minDistance = 0.5f;
  Vec2 lastMousePosition{0.0f};
  Ref<SceneObject> Rotator;  // turns the aim left and right
  float InitialSpeed = 0.0f;
  Ref<SceneObject> continueBtn;  // while shown, aiming is ignored
  Ref<SceneObject> HousePos;
  Ref<SceneObject> Canvas;  // the play controls on the trail
  bool onetimeThrow = false;
  bool mouseDown = false;
  bool mouseUp = false;
  bool initialize = false;
  Ref<SceneObject> backBtn;      // the trail's way back
  Ref<SceneObject> infinityPop;  // the hint shown as a game starts
  Vec3 orignalRotation{0.0f};
  Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  Ref<SceneObject> ballPrefab;  // the toy being thrown
  int currentPointIndex = 0;
  bool isBallInHand = true;
  SoundClip throwSound;
  Ref<LineRenderer> circleRenderer;
  int resolution = 100;
  float radius = 1.0f;
  int NavArea = -1;  // the layers the landing ray sees
  bool OnNavmesh = false;
  Ref<SceneObject> Home;

  static void Describe(Type<DrawCurve>& type);

  void SavePos();
  void OnToyPanelDisplay();
  void OnToyPanelHide();
  static void RotateLinear(Transform& rotateTransform, Vec3 desiredAngle, float rotationSpeed);
  void DrawQuadraticCurve();
  void DrawCircle();
  bool IsPointOnNavMesh(Vec3 point) const;
  void MoveBallAlongTrajectory();
  void Throw();
  void ChangePos();
  void ResetBall();
  void setDogOrignalRotation();
  // Puts the toy just in front of the thrower.
  void PutToyInHand();

  static constexpr int kThrowLayer = 11;  // the ground a toy may land on
  static constexpr Color kRefused{1.0f, 0.0f, 0.0f, 1.0f};

 private:
  static constexpr float kSavePosDelay = 1.0f;
  static constexpr float kTrailHandHeight = 1.4f;
  static constexpr float kDogSpeed = 5.0f;
  static constexpr float kMovePixels = 3.0f;
  static constexpr float kStrengthPerPixel = 0.001f;
  static constexpr float kStepSeconds = 0.025f;
  static constexpr float kLastStepSeconds = 0.1f;
  static constexpr float kRestHeight = 0.17f;
  static constexpr float kHandScale = 0.4f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool ArcRefused() const;
  Vec3 ArcPointWorld(int index) const;
};

}  // namespace kw
