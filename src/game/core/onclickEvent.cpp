// The tap target of an activity area (bath, food, fashion) in the dog-detail view: opens the area.
#include "game/core/onclickEvent.h"

#include "engine/navigation/NavAgent.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/dogs/DogBehaviour.h"
#include "game/washing/TogglePanels.h"
#include "game/washing/WashItemController.h"

namespace kw {

// Opens an activity area when its target is tapped. OnClickBathBtn reports the tap, turns it away
// with a popup during a walk, and otherwise hands the area's settings to the GameManager, switches
// from the main camera to the area's and resets the washing menus. The area camera's resting pose
// must be recorded in Start, because opening the area moves that camera to the main camera's pose
// first. The private helpers use the GameManager without testing it, so they rely on the check in
// OnClickBathBtn.
void onclickEvent::Start() {
  if (!_Camera) return;
  currentpos = _Camera->transform.Position();
  currentRot = _Camera->transform.EulerAngles();
}

void onclickEvent::OnClickBathBtn() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // Sent before the walk test, so taps that are turned away are reported too.
  SendTapEvent();
  if (hub->Onwalk) {
    if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
      popups->ShowFoundItemPopUP(
          "No access", "You have to go back to home to perform this action", "Home", {}, false,
          [hub] { hub->BackTo_TopDownView1(); }, {}, "Later", true);
    }
    return;
  }
  // The order matters: the hub must hold this area's panel, flags and camera before OnMouseUp1
  // fires the interaction event, whose listeners may read them.
  OnMouseDown1();
  OnMouseUp1();
  hub->DogSelect();
  if (hub->SelectedDog) {
    // Switches off the dog's navigation agent while the area is open.
    if (hub->SelectedDog->navMeshAgent) hub->SelectedDog->navMeshAgent->SetEnabled(false);
  }
  if (hub->DogNeedsOption) hub->DogNeedsOption->Hide();
  ResetBathMenus();
  if (isFoodArea || isFashionArea) hub->CheckAd();
}

// The dog's number goes out as it is, without the one added elsewhere.
void onclickEvent::SendTapEvent() {
  GameManager* hub = GameManager::Instance();
  // Without a selected dog the number is -1. Dog 3 tapped for food sends "T_Dog3_DV_foodTapped".
  const int dogId = hub->SelectedDog ? hub->SelectedDog->id : -1;
  const std::string dog = "T_Dog" + std::to_string(dogId);
  if (IsCleaningArea) hub->SendEvent(dog + "_DV_CleaningTapped");
  if (isFoodArea) hub->SendEvent(dog + "_DV_foodTapped");
  if (isFashionArea) hub->SendEvent(dog + "_DV_fashionTapped");
}

void onclickEvent::OnMouseDown1() {
  GameManager* hub = GameManager::Instance();
  hub->popUp = popUp;
  hub->iscleaningArea = IsCleaningArea;
  hub->isfoodArea = isFoodArea;
  hub->CameraPoint = _Camera;
}

// The area camera starts where the main camera is and glides to its own pose.
void onclickEvent::OnMouseUp1() {
  GameManager* hub = GameManager::Instance();
  // A camera already shown means the area is open, so a second tap neither fires the event again
  // nor restarts the glide.
  if (!_Camera || _Camera->Shown()) return;
  _intrectEvent.Invoke();
  if (hub->mainCamera) {
    hub->mainCamera->Hide();
    // Hiding the main camera does not stop its pose from being read. Without a main camera the
    // glide starts from wherever the area camera is.
    _Camera->transform.SetPosition(hub->mainCamera->transform.Position());
    _Camera->transform.SetEulerAngles(hub->mainCamera->transform.EulerAngles());
  }
  _Camera->Show();
  // A one-time request to skip the glide: it is cleared here, and the camera goes straight to its
  // resting pose.
  if (hub->actionDue) {
    hub->actionDue = false;
    _Camera->transform.SetPosition(currentpos);
    _Camera->transform.SetEulerAngles(currentRot);
    return;
  }
  // Both tweens last half a second and run side by side, so position and angle arrive together.
  Tween::Move(*_Camera, currentpos, kCameraSeconds);
  Tween::Rotate(*_Camera, currentRot, kCameraSeconds);
}

void onclickEvent::ResetBathMenus() {
  GameManager* hub = GameManager::Instance();
  // All toggles go off first and the first canvas goes on afterwards; in the other order this loop
  // would switch it off again.
  for (const Ref<Canvas>& canvas : hub->_canvas) {
    if (!canvas) continue;
    if (auto* toggle = canvas->Object().Get<Toggle>()) toggle->SetIsOn(false);
  }
  if (!hub->_canvas.empty() && hub->_canvas[0]) {
    if (auto* toggle = hub->_canvas[0]->Object().Get<Toggle>()) toggle->SetIsOn(true);
  }
  if (hub->CleaningMenues) {
    // Panel 0 and canvas 0 are chosen together so that the open panel agrees with the toggle set
    // above.
    hub->CleaningMenues->ActivePanel(0);
    if (!hub->_canvas.empty()) hub->CleaningMenues->setLayer(hub->_canvas[0]);
  }
  if (hub->_washItemController) {
    if (hub->_washItemController->BuyBtn) hub->_washItemController->BuyBtn->Hide();
    if (hub->_washItemController->UsebTN) hub->_washItemController->UsebTN->Hide();
  }
}

void onclickEvent::Describe(Type<onclickEvent>& type) {
  type.Field("_intrectEvent", &onclickEvent::_intrectEvent);
  type.Field("_Camera", &onclickEvent::_Camera);
  type.Field("currentpos", &onclickEvent::currentpos);
  type.Field("currentRot", &onclickEvent::currentRot);
  type.Field("popUp", &onclickEvent::popUp);
  type.Field("IsCleaningArea", &onclickEvent::IsCleaningArea);
  type.Field("isFoodArea", &onclickEvent::isFoodArea);
  type.Field("isFashionArea", &onclickEvent::isFashionArea);
  type.Method("OnClickBathBtn", &onclickEvent::OnClickBathBtn);
}

}  // namespace kw
