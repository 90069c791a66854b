// The bath's hand: finger, ray, coat, painter, measurement; and the tool's sound while rubbing.
#include "game/washing/WashingHandController.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/MaskCamera.h"

namespace kw {

// Remembers where the hand stood at the start, so that OnDisable can return it there.
void WashingHandController::Awake() {
  initialPosition = Object().transform.Position();
  min_X_MousePos = 350.0f;
  max_X_MousePos = 270.0f;
  min_Y_MousePos = 200.0f;
  max_Y_MousePos = 180.0f;
}

void WashingHandController::OnEnable() {
  SubscribeCleaningProcessEvents();
  MoveHandToTheWashTub();
}

// Dropping the handlers here pairs with OnEnable, which builds the list anew. This can happen in
// the middle of a touch, when a handler switches the hand off.
void WashingHandController::OnDisable() {
  UnSubscribeCleaningProcessEvents();
  Object().transform.SetPosition(initialPosition);
  if (HandModelObj) HandModelObj->transform.SetPosition(Vec3(0.0f));
}

void WashingHandController::MoveHandToTheWashTub() {
  if (InitialPOS) Object().transform.SetPosition(InitialPOS->transform.Position());
}

// Runs every frame while cleaning is off, so the hand stays at centerPos even if that object
// moves.
void WashingHandController::SetPos() {
  if (centerPos) Object().transform.SetPosition(centerPos->transform.Position());
}

// Reads washingHandModel only when the hand is enabled; a change made later takes effect at the
// next enabling. The list is emptied first so that no handler is entered twice.
void WashingHandController::SubscribeCleaningProcessEvents() {
  onHandCleaningProcess_.clear();
  switch (washingHandModel) {
    case WashingHandModel::Soap:
    case WashingHandModel::Shower:
    case WashingHandModel::Dryer:
    case WashingHandModel::Brush:
      onHandCleaningProcess_.push_back([this] { RecordTouch(); });
      break;
    default:
      break;
  }
  // Added last because CalculateProccess works on the maskCamera that RecordTouch has just set.
  // For the models that record no touch, it has nothing to measure until a painter is set.
  onHandCleaningProcess_.push_back([this] { CalculateProccess(); });
}

void WashingHandController::UnSubscribeCleaningProcessEvents() { onHandCleaningProcess_.clear(); }

void WashingHandController::Update() {
  if (startCleaning) {
    HandCleaning();
  } else {
    SetPos();
  }
}

// One frame of cleaning: find the sound of the tool in hand, cast a ray under the finger, let
// EnableHitEffect act on a hit, then move the hand model.
void WashingHandController::HandCleaning() {
  const size_t group = static_cast<size_t>(washerType);
  AudioSource* sound = nullptr;
  // The tool group doubles as the slot index. The none group is 4, so with four slots it has no
  // sound.
  if (group < WashObject.size() && WashObject[group].washer) {
    sound = WashObject[group].washer->Get<AudioSource>();
  }
  isDragging = Input::GetMouseButton(0);
  if (!isDragging) {
    // Soap and comb sound only while rubbing; the shower and dryer run on.
    if ((washerType == WasherType::soap || washerType == WasherType::Comb) && sound &&
        sound->IsPlaying()) {
      sound->Stop();
    }
    return;
  }
  if (CleaningCamera) {
    const Ray ray = CleaningCamera->ScreenPointToRay(Input::MousePosition());
    // The default mask of -1 becomes a value with all 32 bits set, which leaves no layer out.
    if (auto hit = Physics::Raycast(ray, maxRayLength, static_cast<uint32_t>(TargetLayerMask))) {
      // Stored before EnableHitEffect is called, because RecordTouch reads the member and not a
      // parameter. On a miss, the last hit stays here but no handler runs.
      hitInfo = *hit;
      EnableHitEffect(HandModelObj.TryGet(), hitInfo);
    }
  }
  // pos changes only when the ray hits something. Off every collider, the model waits at its last
  // place until the finger finds one again.
  if (HandModelObj) HandModelObj->transform.SetPosition(pos);
  // Depends on the finger being down, not on touching the coat. The IsPlaying test keeps the sound
  // from starting afresh every frame.
  if (sound && !sound->IsPlaying()) sound->Play();
}

// Any collider in the mask moves the hand, but only one with the cleanable tag raises the cleaning
// event. The hand is placed under the finger at a fixed depth from the camera, 0.6 by default, not
// on the surface that was hit.
void WashingHandController::EnableHitEffect(SceneObject* handModelObj, const ColliderHit& hit) {
  if (handModelObj && CleaningCamera) {
    const Vec2 pointer = Input::MousePosition();
    pos = CleaningCamera->ScreenToWorldPoint(Vec3(pointer, cleaningCameraForwardDelta));
  }
  if (hit.collider && hit.Object().CompareTag(cleanableObjectTag)) {
    // A copy, as a handler may change the list (a step's end switching the hand off).
    const auto handlers = onHandCleaningProcess_;
    for (const auto& handler : handlers) handler();
  }
}

// Hands the hit's texture coordinate to the painter on the touched object and remembers that
// painter for the measurement that follows. An object without a painter leaves the earlier one in
// place.
void WashingHandController::RecordTouch() {
  if (!hitInfo.collider) return;
  if (auto* painter = hitInfo.Object().Get<MaskCamera>()) {
    maskCamera = *painter;
    painter->texturecord_0 = hitInfo.textureCoord;
  }
}

// Finds the cleaning process on the painter's own object, so the two components must sit together.
// Without a painter or a process, the frame is not measured.
void WashingHandController::CalculateProccess() {
  if (!maskCamera) return;
  if (auto* process = maskCamera->Object().Get<CleaningProcess>()) {
    currentProcess = *process;
    process->CalculateProgress();
  }
}

void WashObject::Describe(Type<WashObject>& type) {
  type.Field("washer", &WashObject::washer)
      .Field("instentialtePoint", &WashObject::instentialtePoint)
      .Field("RunTimeModle", &WashObject::RunTimeModle);
}

void WashingHandController::Describe(Type<WashingHandController>& type) {
  type.Field("centerPos", &WashingHandController::centerPos)
      .Field("last", &WashingHandController::last)
      .Field("WashObject", &WashingHandController::WashObject)
      .Field("washerType", &WashingHandController::washerType)
      .Field("HandModelObj", &WashingHandController::HandModelObj)
      .Field("maxRayLength", &WashingHandController::maxRayLength)
      .Field("cleaningCameraForwardDelta", &WashingHandController::cleaningCameraForwardDelta)
      .Field("lerpPositionFactor", &WashingHandController::lerpPositionFactor)
      .Field("lerpRotationFactor", &WashingHandController::lerpRotationFactor)
      .Field("cleanableObjectTag", &WashingHandController::cleanableObjectTag)
      .Field("CleaningCamera", &WashingHandController::CleaningCamera)
      .Field("TargetLayerMask", &WashingHandController::TargetLayerMask)
      .Field("washingHandModel", &WashingHandController::washingHandModel)
      .Field("onDragSoundOnly", &WashingHandController::onDragSoundOnly)
      .Field("InitialPOS", &WashingHandController::InitialPOS)
      .Field("startCleaning", &WashingHandController::startCleaning)
      .Method("StartAndStopCleaning", &WashingHandController::StartAndStopCleaning)
      .Method("SetPos", &WashingHandController::SetPos);
}

}  // namespace kw
