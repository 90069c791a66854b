// Registers the walk's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/walk/CloseUpCover.h"
#include "game/walk/HoldControl.h"
#include "game/walk/HomeCamerasRest.h"
#include "game/walk/PositionBehaviour.h"
#include "game/walk/RopeParts.h"
#include "game/walk/SmoothAgentMovement.h"
#include "game/walk/TrailKeeper.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/rope/RetractableRope.h"
#include "game/walk/rope/RigidRopes.h"
#include "game/walk/rope/SceneMovers.h"
#include "game/walk/rope/VerletRope.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

// Ties each component class of the walk, from the dogs' behaviours to the ropes and cameras, to a
// text name in the registry it is given. It keeps no state of its own.
void RegisterWalkTypes(TypeRegistry& registry) {
  // The name is a plain string beside the type, so renaming the class in C++ leaves the registered
  // name unchanged until the string is edited as well.
  registry.Add<walkManager>("walkManager");
  registry.Add<HoldControl>("HoldControl");
  registry.Add<walkBehaviour>("walkBehaviour");
  registry.Add<WalkDetail>("WalkDetail");
  registry.Add<rescueBehaviour>("rescueBehaviour");
  // Declared in rescueBehaviour.h beside the stray's own component, so it needs no include of its
  // own.
  registry.Add<RescuedDogUiProperties>("RescuedDogUiProperties");
  registry.Add<PositionBehaviour>("PositionBehaviour");
  registry.Add<SmoothAgentMovement>("SmoothAgentMovement");
  registry.Add<PathSetter>("PathSetter");
  registry.Add<VerletRope>("VerletRope");
  registry.Add<VerletRopeGrab>("VerletRopeGrab");
  // The hook's InputAction has a Describe too, but it is a value held inside this component and is
  // not added as a component here.
  registry.Add<VerletRopeHook>("VerletRopeHook");
  registry.Add<DistanceConstraint>("DistanceConstraint");
  registry.Add<DistanceRope>("DistanceRope");
  registry.Add<JointsRope>("JointsRope");
  registry.Add<RetractableRope>("RetractableRope");
  registry.Add<CameraMover>("CameraMover");
  registry.Add<Rotator>("Rotator");
  registry.Add<SetPositionAndParent>("SetPositionAndParent");
  registry.Add<RopeController>("RopeController");
  registry.Add<RopeEndPositionSet>("RopeEndPositionSet");
  registry.Add<TalkManager>("TalkManager");
  registry.Add<UncleJoeAI>("UncleJoeAI");
  registry.Add<CloseUpCover>("CloseUpCover");
  registry.Add<HomeCamerasRest>("HomeCamerasRest");
}

}  // namespace kw
