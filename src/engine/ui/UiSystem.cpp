// The interface's layout, drawing and touch-list pass.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/camera/Camera.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace kw {
namespace {

// The quads and touch targets of one sorting group (a root canvas, or a canvas inside one that
// sorts by its own order).
struct DrawGroup {
  int mode = 0;              // camera canvases (0) under overlay canvases (1)
  Camera* camera = nullptr;  // a camera canvas drawn in this camera's world
  // The plane distance of the camera canvas; stays 0 for a group without a camera.
  float distance = 0.0f;
  int order = 0;
  // Creation number within the pass, which settles ties between groups of equal mode and order.
  size_t sequence = 0;
  // In drawing order, later ones on top. The targets below are kept the same way and are reversed
  // when Update gathers them.
  std::vector<UiQuad> quads;
  std::vector<UiHitTarget> targets;
};

// What the last Update produced. The accessors and Raycast read it, so they describe that pass and
// not changes made since. Targets are stored front to back, the quads back to front.
struct State {
  Vec2 screen{0.0f};
  std::vector<UiQuad> overlay;
  std::vector<UiCameraCanvas> cameraCanvases;
  std::vector<UiHitTarget> targets;
};

State& Current() {
  static State state;
  return state;
}

// What an element inherits from those above it. Element takes it by value, so a change made for
// one branch cannot leak into its siblings.
struct Visit {
  DrawGroup* group = nullptr;  // null: lay out only
  UiDrawContext context;
  std::vector<RectTransform*> clips;
  bool blocked = false;
};

// One walk over the element tree that places rectangles and, when drawing, collects quads and
// touch targets into groups. RootCanvas starts at a whole canvas and Subtree at a single element;
// both then descend through Element and Inside, which call each other.
class Pass {
 public:
  explicit Pass(bool drawing) : drawing_(drawing) {}

  void RootCanvas(Canvas& canvas, Vec2 screen) {
    SceneObject& object = canvas.Object();
    auto* rect = object.Get<RectTransform>();
    if (!rect) rect = &object.Add<RectTransform>();
    auto* scaler = object.Get<CanvasScaler>();
    const float factor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    canvas.SetScaleFactor(factor);
    // A root canvas's world space is the screen in pixels: children's positions are pixels.
    Vec3 parentScale(1.0f);
    if (SceneObject* parent = object.Parent()) parentScale = parent->transform.LossyScale();
    object.transform.SetRotation(Quat(1, 0, 0, 0));
    // Dividing by the parent's scale cancels it: with factor 1.5 under a parent scaled by 2, the
    // local scale is 0.75 and the world scale 1.5.
    object.transform.localScale =
        Vec3(factor / parentScale.x, factor / parentScale.y, 1.0f / parentScale.z);
    object.transform.SetPosition(Vec3(screen * 0.5f, 0.0f));
    // The size is in layout units: a 1920 x 1080 screen at factor 1.5 is laid out as 1280 x 720.
    rect->PlaceAsRoot(screen / factor);

    Visit visit;
    if (drawing_) visit.group = NewGroup(canvas, nullptr);
    if (visit.group) visit.context.out = &visit.group->quads;
    // Goes straight to Inside, because Element would place the rectangle again within a parent.
    Inside(object, rect, visit);
  }

  // The visit keeps a null group, so nothing is drawn. The element is placed within its parent's
  // present rectangle; without a parent it counts as a root and keeps the rectangle it has.
  void Subtree(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    Visit visit;
    Element(rect.Object(), parent ? parent->LocalRect() : Box{}, visit, parent == nullptr);
  }

  std::deque<DrawGroup>& Groups() { return groups_; }

 private:
  // A canvas inside another draws the way its root does.
  DrawGroup* NewGroup(const Canvas& canvas, const DrawGroup* outer) {
    // `outer` points into the same deque, which keeps references to its elements valid when one is
    // added at the end. A vector could move them.
    DrawGroup& group = groups_.emplace_back();
    if (outer) {
      group.mode = outer->mode;
      group.camera = outer->camera;
      group.distance = outer->distance;
    } else {
      group.mode = canvas.renderMode == CanvasRenderMode::ScreenCamera ? 0 : 1;
      Camera* camera = canvas.worldCamera.TryGet();
      // A camera canvas whose camera is unset or inactive keeps a null camera. Its quads then join
      // the overlay list, and mode 0 sorts them beneath those of the overlay canvases.
      if (group.mode == 0 && camera && camera->IsActiveAndEnabled()) {
        group.camera = camera;
        group.distance = canvas.planeDistance;
      }
    }
    group.order = canvas.EffectiveSortingOrder();
    // Read after the group was added, so the first one gets 1. Groups are made as the walk meets
    // their canvases, so ties follow the tree.
    group.sequence = groups_.size();
    return &group;
  }

  void Element(SceneObject& object, const Box& parentRect, Visit visit, bool root = false) {
    // An inactive element ends the walk here, so its children are neither placed nor drawn.
    if (!object.ActiveSelf() || object.Destroyed()) return;
    RectTransform* rect = object.Get<RectTransform>();
    if (rect && !root) {
      rect->PlaceIn(parentRect);
      if (auto* fitter = object.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Fit();
        // Placed a second time because fitting may change the size that the first placement worked
        // with.
        rect->PlaceIn(parentRect);
      }
    }
    auto* canvas = object.Get<Canvas>();
    if (canvas && !canvas->Enabled()) return;
    // The new group changes where the quads and targets go; alpha, clips and the blocked flag
    // still come from the elements above.
    if (canvas && canvas->overrideSorting && visit.group) {
      visit.group = NewGroup(*canvas, visit.group);
      visit.context.out = &visit.group->quads;
    }
    Inside(object, rect, visit);
  }

  // Everything of an element after its own rectangle is placed.
  void Inside(SceneObject& object, RectTransform* rect, Visit& visit) {
    if (auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
      // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. The blocked flag is set but never
      // cleared on the way down, so an inner group cannot take touches again inside an outer one
      // that lets them through.
      visit.context.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      if (!group->blocksRaycasts) visit.blocked = true;
    }
    if (auto* layout = object.Get<LayoutGroup>(); layout && layout->Enabled() && rect) {
      // Runs before the children are visited, so that what it sets on them is there when Element
      // places them.
      layout->Arrange();
    }
    Mask* mask = object.Get<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    Graphic* maskGraphic = nullptr;
    if (rect && visit.group) {
      for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (!graphic->Enabled()) continue;
        // The first enabled graphic on the object gives the mask its shape. With none, maskGraphic
        // stays null and the children are not clipped.
        if (mask && !maskGraphic) maskGraphic = graphic;
        DrawGraphic(*graphic, *rect, visit, mask && graphic == maskGraphic ? mask : nullptr);
      }
    }
    // The children get a copy with the deeper mask, while `visit` keeps the outer depth for the
    // restore below.
    Visit inner = visit;
    if (maskGraphic && rect) {
      // An outermost mask writes 1 and its children draw where the stencil equals 1; a mask among
      // them writes 2 for its own children. The clip added below applies the same limit to
      // touches, by rectangle.
      inner.context.maskDepth = visit.context.maskDepth + 1;
      inner.context.stencil = {StencilOp::TestEqual, static_cast<uint8_t>(inner.context.maskDepth),
                               true};
      inner.clips.push_back(rect);
    }
    const Box childParent = rect ? rect->LocalRect() : Box{};
    // Children may be shown, hidden or reordered by hooks during drawing: walk a copy.
    const std::vector<SceneObject*> children = object.Children();
    for (SceneObject* child : children) Element(*child, childParent, inner);
    if (maskGraphic && rect && visit.group) {
      // Put the stencil back as it was outside this mask, for the elements drawn after it.
      UiDrawContext restore = visit.context;
      // Draws the mask's shape again with the outer depth: 0 after an outermost mask, 1 after one
      // nested in it.
      restore.stencil = {StencilOp::Write, static_cast<uint8_t>(visit.context.maskDepth), false};
      maskGraphic->Draw(Placement(*rect), restore);
    }
  }

  void DrawGraphic(Graphic& graphic, RectTransform& rect, Visit& visit, const Mask* mask) {
    const QuadPlacement placement = Placement(rect);
    // A graphic without area is neither drawn nor touchable.
    const bool visible = placement.rect.size.x > 0.0f && placement.rect.size.y > 0.0f;
    UiDrawContext context = visit.context;
    if (auto* cutOut = dynamic_cast<CutOutMaskUI*>(&graphic)) {
      const Material& material = cutOut->RenderMaterial();
      if (material.GetFloat("_StencilComp") == kStencilCompNotEqual) {
        // Draws wherever the mark is not the enclosing mask's, and clears it there when the
        // material's pass op says zero.
        context.stencil = {StencilOp::TestNotEqual, static_cast<uint8_t>(visit.context.maskDepth),
                           true, material.GetFloat("_StencilOp") == kStencilOpZero};
      }
    }
    // Comes after the cut-out case, so a cut-out that is itself the mask's shape writes the
    // stencil instead of testing it.
    if (mask) {
      context.stencil = {StencilOp::Write, static_cast<uint8_t>(visit.context.maskDepth + 1),
                         mask->showMaskGraphic};
    }
    if (visible) graphic.Draw(placement, context);
    if (graphic.raycastTarget && visible) {
      // The clips are copied, since the visit they come from ends with the walk.
      visit.group->targets.push_back({&graphic, &rect, visit.clips, visit.blocked});
    }
  }

 public:
  // Turns a world matrix into an unrotated pixel box plus a turn about the pivot. The lengths of
  // the matrix axes are pixels per layout unit, because RootCanvas makes world space the screen in
  // pixels. With the origin at (960, 540) and scale 1.5, a local box from (-50, -20) of size (100,
  // 40) becomes one from (885, 510) of size (150, 60).
  static QuadPlacement Placement(const RectTransform& rect) {
    const Mat4 world = rect.Object().transform.WorldMatrix();
    const Vec2 origin(world[3]);
    const Vec2 across(world[0]);
    const Vec2 up(world[1]);
    const Vec2 scale(glm::length(across), glm::length(up));
    const Box local = rect.LocalRect();
    QuadPlacement placement;
    placement.pivot = origin;
    placement.rect = Box{origin + local.min * scale, local.size * scale};
    placement.rotation = glm::degrees(std::atan2(across.y, across.x));
    // Rounding noise in the matrix would otherwise leave an upright element with a tiny turn.
    if (std::abs(placement.rotation) < 1e-3f) placement.rotation = 0.0f;
    placement.unitsToPixels = scale.x;
    return placement;
  }

 private:
  bool drawing_;
  std::deque<DrawGroup> groups_;
};

// Where an object sits in its scene's tree, as sibling indices from the root down: canvases of
// equal order draw in this order, as they would if the tree were walked.
std::vector<int> TreePlace(const SceneObject& object) {
  std::vector<int> place;
  for (const SceneObject* o = &object; o; o = o->Parent()) place.push_back(o->SiblingIndex());
  // Collected from the object upwards, then reversed so that comparing two places starts at the
  // root: {0, 2} comes before {0, 2, 1}, and both before {1}.
  std::reverse(place.begin(), place.end());
  return place;
}

// The root canvases that draw this frame, in tree order, from the canvas registry.
std::vector<Canvas*> ShownRootCanvases() {
  const Scene& scene = Scene::Current();
  std::vector<std::pair<std::vector<int>, Canvas*>> found;
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    SceneObject& object = canvas->Object();
    if (object.Destroyed() || &object.GetScene() != &scene) continue;
    // Skips a second canvas on the same object, which would otherwise be walked twice, and nested
    // canvases, which the walk reaches through their root.
    if (object.Get<Canvas>() != canvas || !canvas->IsRoot()) continue;
    found.emplace_back(TreePlace(object), canvas);
  }
  // Compares the places alone; the pair's own order would fall back on pointer values.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> canvases;
  canvases.reserve(found.size());
  for (auto& entry : found) canvases.push_back(entry.second);
  return canvases;
}

}  // namespace

void UiSystem::Update(Vec2 screen) {
  State& state = Current();
  state.screen = screen;
  const std::vector<Canvas*> canvases = ShownRootCanvases();
  Pass pass(true);
  // Ends after the first pass that leaves the atlas unchanged, and after three at the latest; the
  // last pass is the one used.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // A label that made a glyph atlas grow or start afresh leaves earlier labels of the pass
    // with coordinates of the old atlas: lay out again, now that every glyph has its room.
    const uint64_t atlasChanges = GlyphAtlas::Changes();
    // A new pass drops the quads and targets of the attempt before, which would otherwise be
    // gathered twice.
    pass = Pass(true);
    for (Canvas* canvas : canvases) pass.RootCanvas(*canvas, screen);
    if (GlyphAtlas::Changes() == atlasChanges) break;
  }

  std::vector<DrawGroup*> groups;
  for (DrawGroup& group : pass.Groups()) groups.push_back(&group);
  std::stable_sort(groups.begin(), groups.end(), [](const DrawGroup* a, const DrawGroup* b) {
    // Mode outranks order: a camera canvas of order 5 still sorts before an overlay canvas of
    // order 0.
    if (a->mode != b->mode) return a->mode < b->mode;
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
  });
  state.overlay.clear();
  state.cameraCanvases.clear();
  state.targets.clear();
  for (DrawGroup* group : groups) {
    std::vector<UiQuad>* out = &state.overlay;
    if (group->camera) {
      auto same = [&](const UiCameraCanvas& c) { return c.camera == group->camera; };
      auto it = std::find_if(state.cameraCanvases.begin(), state.cameraCanvases.end(), same);
      if (it == state.cameraCanvases.end()) {
        // There is one entry per camera, and it keeps the distance of the first group that made
        // it. Inserting may move the entries, so `out` is looked up afresh for each group.
        it = state.cameraCanvases.insert(it, {group->camera, group->distance, {}});
      }
      out = &it->quads;
    }
    out->insert(out->end(), group->quads.begin(), group->quads.end());
  }
  // Reversed twice, by group and within each group, so the topmost target comes first: a back
  // group with a1, a2 and a front group with b1 give b1, a2, a1.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    state.targets.insert(state.targets.end(), (*group)->targets.rbegin(), (*group)->targets.rend());
  }
}

// These return references into the shared state, whose contents the next Update replaces.
const std::vector<UiQuad>& UiSystem::Overlay() { return Current().overlay; }
const std::vector<UiCameraCanvas>& UiSystem::CameraCanvases() { return Current().cameraCanvases; }
const std::vector<UiHitTarget>& UiSystem::Targets() { return Current().targets; }

// The list runs front to back, so the first match is the topmost. The pointer returned is into
// that list and must not be kept past the next Update or Reset.
const UiHitTarget* UiSystem::Raycast(Vec2 screen) {
  for (const UiHitTarget& target : Current().targets) {
    // A blocked target is passed over, so the touch falls to what lies behind it. Activity is
    // asked again because a graphic may have been switched off since the list was built.
    if (target.blocked || !target.graphic->IsActiveAndEnabled()) continue;
    if (!target.rect->ContainsScreenPoint(screen)) continue;
    bool inside = true;
    // The point must lie inside each enclosing mask; being inside the innermost is not enough.
    for (const RectTransform* clip : target.clips)
      inside = inside && clip->ContainsScreenPoint(screen);
    if (inside) return &target;
  }
  return nullptr;
}

// A hit on a descendant counts as a hit on the object, as when a button's picture is a child of
// it. Where nothing takes touches the answer is false.
bool UiSystem::IsTopmostAt(const SceneObject& object, Vec2 screen) {
  const UiHitTarget* hit = Raycast(screen);
  for (const SceneObject* o = hit ? &hit->graphic->Object() : nullptr; o; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

void UiSystem::ForceUpdateCanvases() {
  const Vec2 screen = App::ScreenSize();
  // Falls back to the size of the last Update while the app reports an empty screen.
  Update(screen.x > 0 && screen.y > 0 ? screen : Current().screen);
}

// Moves rectangles without touching the gathered quads and targets, which stay as they were until
// the next Update.
void UiSystem::ForceRebuildLayoutImmediate(RectTransform& rect) { Pass(false).Subtree(rect); }

Vec2 UiSystem::Screen() { return Current().screen; }

// Measured along the element's own x axis from its current world matrix, so it includes the canvas
// factor and the scale of the elements above.
float UiSystem::UnitsToPixels(const RectTransform& rect) {
  return Pass::Placement(rect).unitsToPixels;
}

void UiSystem::Reset() {
  State& state = Current();
  state.overlay.clear();
  state.targets.clear();
}

}  // namespace kw
