// The bath's hand: while cleaning is on and a finger is down it follows the finger with the tool
// in hand, and each frame it touches the washable coat it hands the touch to the coat's painter
// and measures the coat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/washing/WasherType.h"

namespace kw {

class Camera;
class CleaningProcess;
class MaskCamera;

enum class WashingHandModel { None = 0, Soap, Shower, Dryer, Brush, CottonBirds, CageBrush };

// A tool group's slot in the hand: the tool object, where a variant's model goes, and that model.
struct WashObject {
  Ref<SceneObject> washer;
  Ref<SceneObject> instentialtePoint;
  Ref<SceneObject> RunTimeModle;

  static void Describe(Type<WashObject>& type);
};

class WashingHandController : public Component {
 public:
  using HandModelCleaningAction = std::function<void()>;

  Ref<SceneObject> centerPos;
  int last = 0;
  std::vector<kw::WashObject> WashObject;
  WasherType washerType = WasherType::soap;
  Ref<SceneObject> HandModelObj;
  float maxRayLength = 20.0f;
  float cleaningCameraForwardDelta = 0.6f;
  float lerpPositionFactor = 10.0f;
  float lerpRotationFactor = 10.0f;
  std::string cleanableObjectTag = "Cleanable";
  Ref<Camera> CleaningCamera;
  int TargetLayerMask = -1;
  WashingHandModel washingHandModel = WashingHandModel::Soap;
  bool onDragSoundOnly = false;
  Ref<SceneObject> InitialPOS;
  Ref<MaskCamera> maskCamera;
  ColliderHit hitInfo;
  Vec3 initialPosition{0.0f};
  // Pointer bounds the hand is given when it is made; nothing reads them.
  float min_X_MousePos = 0.0f;
  float max_X_MousePos = 0.0f;
  float min_Y_MousePos = 0.0f;
  float max_Y_MousePos = 0.0f;
  bool isDragging = false;
  Vec3 pos{0.0f};
  bool startCleaning = false;
  Ref<CleaningProcess> currentProcess;

  static void Describe(Type<WashingHandController>& type);

  void StartAndStopCleaning(bool cleaningState) { startCleaning = cleaningState; }
  void SetPos();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandCleaning();
  void EnableHitEffect(SceneObject* handModelObj, const ColliderHit& hit);
  void RecordTouch();
  void CalculateProccess();
  void SubscribeCleaningProcessEvents();
  void UnSubscribeCleaningProcessEvents();
  void MoveHandToTheWashTub();

  // The handlers of the hand's cleaning event, raised once per frame of contact with the coat.
  std::vector<HandModelCleaningAction> onHandCleaningProcess_;
};

}  // namespace kw
