// Registers the game core's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/GameTypes.h"
#include "game/core/CameraControls.h"
#include "game/core/CoinsManager.h"
#include "game/core/Collectibles.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/LevelManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/Pops.h"
#include "game/core/PropMotion.h"
#include "game/core/QuestManager.h"
#include "game/core/QuestProperties.h"
#include "game/core/ReferenceManager.h"
#include "game/core/RefreshVerticalLayout.h"
#include "game/core/SceneAids.h"
#include "game/core/ScreenFit.h"
#include "game/core/SliderAndMarks.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/VisibilityTimers.h"
#include "game/core/onclickEvent.h"

namespace kw {

// Binds each core component class to a string name in the registry it is given, with one Add call
// per type. The template argument picks the class and the string is the name it is filed under,
// spelled exactly like the class, odd capitals included. The calls share nothing but the registry,
// and no result is checked here. A further component that this function is to register needs a
// line of its own and its header among the includes.
void RegisterCoreTypes(TypeRegistry& registry) {
  registry.Add<GameManager>("GameManager");
  registry.Add<UIManager>("UIManager");
  registry.Add<ReferenceManager>("ReferenceManager");
  registry.Add<SoundManager>("SoundManager");
  registry.Add<BtnSound>("BtnSound");
  registry.Add<ConstentManager>("ConstentManager");
  // The small first letter is part of the name, as it is for followObject, loopSlider and others
  // below. Changing the case in the string alone would file the class under a different name.
  registry.Add<onclickEvent>("onclickEvent");
  registry.Add<LoadingScreen>("LoadingScreen");
  registry.Add<RoadSameScene>("RoadSameScene");
  registry.Add<ItemFoundDetail>("ItemFoundDetail");
  registry.Add<QuestManager>("QuestManager");
  registry.Add<QuestProperties>("QuestProperties");
  registry.Add<RefreshVerticalLayout>("RefreshVerticalLayout");
  registry.Add<LevelManager>("LevelManager");
  registry.Add<CurrencyManager>("CurrencyManager");
  // CurrencyManager points to this type through _cashAnimation and still changes the balance when
  // that reference is empty; only the flying coins are then left out.
  registry.Add<CoinsManager>("CoinsManager");
  registry.Add<ResolutionHandler>("ResolutionHandler");
  registry.Add<RepositionForIpad>("RepositionForIpad");
  registry.Add<PanAndZoom>("PanAndZoom");
  registry.Add<CustomCameraController>("CustomCameraController");
  registry.Add<CameraOnDog>("CameraOnDog");
  registry.Add<CameraRigLayerMask>("CameraRigLayerMask");
  registry.Add<followObject>("followObject");
  registry.Add<FollowRotation>("FollowRotation");
  registry.Add<EnableEvent>("EnableEvent");
  registry.Add<HideQuestBtn>("HideQuestBtn");
  registry.Add<AutoDisable>("AutoDisable");
  registry.Add<showWhenNotOnWalk>("showWhenNotOnWalk");
  registry.Add<PopAnimation>("PopAnimation");
  registry.Add<PopAnimationChild>("PopAnimationChild");
  registry.Add<ScaleAnimation>("ScaleAnimation");
  registry.Add<RotateLoop>("RotateLoop");
  registry.Add<RotatingObject>("RotatingObject");
  registry.Add<SmoothShake>("SmoothShake");
  registry.Add<animatedwater>("animatedwater");
  registry.Add<particlesRestart>("particlesRestart");
  registry.Add<loopSlider>("loopSlider");
  registry.Add<loopTyping>("loopTyping");
  registry.Add<processInputs>("processInputs");
  // The seven lines from here to ColorUpdater cover the components of Collectibles.h. Its enums
  // and the forward-declared Animator are not components of that header and have no line here.
  registry.Add<ChestBounce>("ChestBounce");
  registry.Add<ChestOpener>("ChestOpener");
  registry.Add<CollectibleItem>("CollectibleItem");
  registry.Add<ToyProperties>("ToyProperties");
  registry.Add<swingProperties>("swingProperties");
  registry.Add<TimeScaleCntrl>("TimeScaleCntrl");
  registry.Add<ColorUpdater>("ColorUpdater");
  registry.Add<DynamicGridFiller>("DynamicGridFiller");
  registry.Add<FindGrassObjects>("FindGrassObjects");
  registry.Add<TruckController>("TruckController");
}

}  // namespace kw
