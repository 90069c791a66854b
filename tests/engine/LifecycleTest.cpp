// The lifecycle's order and its hard cases: hooks that hide, destroy or copy their own object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Component.h"

namespace kw {
namespace {

// Lets components append to a shared trace from their hooks, then compares it with the order the
// engine must keep. Adding a component to a shown object runs Awake and OnEnable at once, while
// Start and Update wait for a frame. Several tests therefore hide an object first, build under it,
// and let one Show set everything off. The trace and SelfHarm's switches are shared state that
// outlives a test, so SetUp clears them before it starts the engine.
std::vector<std::string> gTrace;

// Records every hook it gets, under its object's name.
class Tracer : public Component {
 public:
  std::string label;
  void Awake() override { gTrace.push_back(Object().name + ".Awake"); }
  void OnEnable() override { gTrace.push_back(Object().name + ".OnEnable"); }
  void Start() override { gTrace.push_back(Object().name + ".Start"); }
  void Update() override { gTrace.push_back(Object().name + ".Update"); }
  void OnDisable() override { gTrace.push_back(Object().name + ".OnDisable"); }
  void OnDestroy() override { gTrace.push_back(Object().name + ".OnDestroy"); }
};

// Does something drastic to its own object in one hook.
class SelfHarm : public Component {
 public:
  enum class What { None, HideInAwake, HideInEnable, DestroyInAwake, DestroyInStart, CopyInAwake };
  // Shared by all instances, so a copy acts in the same mode as its original.
  static inline What what = What::None;
  static inline int copies = 0;
  void Awake() override {
    if (what == What::HideInAwake) Object().Hide();
    if (what == What::DestroyInAwake) Destroy(Object());
    // The counter lets only the first Awake make a copy. The copy's own Awake finds it at 1 and
    // stops; without it each copy would make another.
    if (what == What::CopyInAwake && copies++ == 0) Instantiate(Object());
  }
  void OnEnable() override {
    if (what == What::HideInEnable) Object().Hide();
  }
  void Start() override {
    if (what == What::DestroyInStart) Destroy(Object());
  }
};

class First : public Component {
 public:
  void Awake() override { gTrace.push_back("First.Awake"); }
};
class Second : public Component {
 public:
  void Awake() override { gTrace.push_back("Second.Awake"); }
};

class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the total shows that a failing Update is called again in the
    // next frame.
    ++updates;
    throw std::runtime_error("boom");
  }
};

class LifecycleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    gTrace.clear();
    SelfHarm::what = SelfHarm::What::None;
    SelfHarm::copies = 0;
    StartEngine([](TypeRegistry& r) {
      r.Add<Tracer>("Tracer");
      r.Add<SelfHarm>("SelfHarm");
      // The lower order must put First ahead of Second, which keeps the default.
      r.Add<First>("First").order = -100;
      r.Add<Second>("Second");
      r.Add<Thrower>("Thrower");
    });
  }
};

TEST_F(LifecycleTest, HooksRunInOrderAndHidingStopsUpdates) {
  SceneObject& a = S().Create("A");
  a.Add<Tracer>();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  Frames(2);
  EXPECT_EQ(gTrace,
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
  gTrace.clear();
  a.Hide();
  Frames(1);
  a.Show();
  Destroy(a);
  // The hidden frame adds no Update, showing again repeats OnEnable but not Awake, and destroying
  // a shown object disables it first.
  EXPECT_EQ(gTrace,
            (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedOnlyWhenFirstShown) {
  SceneObject& parent = S().Create("P");
  parent.Hide();
  SceneObject& child = S().Create("C", &parent);
  child.Add<Tracer>();
  EXPECT_TRUE(gTrace.empty());
  parent.Show();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStarted) {
  SceneObject& a = S().Create("A");
  // Hidden first, so the component can be disabled before its Awake and OnEnable would run.
  a.Hide();
  Tracer& t = a.Add<Tracer>();
  t.SetEnabled(false);
  a.Show();
  Frames(1);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"A.Awake"}));
  t.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(LifecycleTest, ExecutionOrderComesBeforeTreeOrder) {
  SceneObject& root = S().Create("Root");
  root.Hide();
  // Second comes first in the tree. Both Awakes are held back until the one Show below, so only
  // the execution order can put First ahead.
  S().Create("X", &root).Add<Second>();
  S().Create("Y", &root).Add<First>();
  root.Show();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"First.Awake", "Second.Awake"}));
}

TEST_F(LifecycleTest, HooksThatHideDestroyOrCopyTheirOwnObject) {
  struct Case {
    SelfHarm::What what;
    bool shownAfter;
    bool aliveAfter;
    // Counts Root and Child together: 2 is the untouched pair, 0 means both are gone, and 4 is the
    // pair plus its copy.
    int objectsAfter;
  };
  for (Case c : {Case{SelfHarm::What::HideInAwake, false, true, 2},
                 Case{SelfHarm::What::HideInEnable, false, true, 2},
                 Case{SelfHarm::What::DestroyInAwake, false, false, 0},
                 Case{SelfHarm::What::DestroyInStart, false, false, 0},
                 Case{SelfHarm::What::CopyInAwake, true, true, 4}}) {
    SelfHarm::what = c.what;
    SelfHarm::copies = 0;
    SceneObject& root = S().Create("Root");
    root.Hide();
    S().Create("Child", &root).Add<Tracer>();
    root.Add<SelfHarm>();
    Ref<SceneObject> ref(root);
    root.Show();
    // DestroyInStart needs a frame for Start to run, and destroyed objects leave the count only
    // when a frame ends.
    Frames(2);
    EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter) << static_cast<int>(c.what);
    if (ref) {
      EXPECT_EQ(ref->Shown(), c.shownAfter) << static_cast<int>(c.what);
    }
    EXPECT_EQ(S().ObjectCount(), c.objectsAfter) << static_cast<int>(c.what);
    // The cases share one engine, so each must leave an empty scene or the next count would be
    // off.
    S().Clear();
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LifecycleTest, AnErrorEndsOnlyItsOwnHook) {
  SceneObject& a = S().Create("A");
  Thrower& t = a.Add<Thrower>();
  a.Add<Tracer>();
  Frames(3);
  EXPECT_EQ(t.updates, 3);
  EXPECT_EQ(ErrorCount(), 3);
  // Tracer sits behind Thrower on the same object, so three updates show that the throw did not
  // cost it its turn.
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "A.Update"), 3);
}

TEST_F(LifecycleTest, DestroyingChildrenWhileWalkingThemIsSafe) {
  SceneObject& parent = S().Create("P");
  for (int i = 0; i < 5; ++i) S().Create("C" + std::to_string(i), &parent).Add<Tracer>();
  for (SceneObject* child : parent.Children()) Destroy(*child);
  EXPECT_EQ(parent.Children().size(), 5u);  // until the frame ends
  // A destroyed child is still in the list but can no longer be found by name.
  EXPECT_EQ(parent.Child("C1"), nullptr);
  // OnDestroy has already run inside Destroy; it does not wait for the object to leave the list.
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "C3.OnDestroy"), 1);
  Frames(1);
  EXPECT_TRUE(parent.Children().empty());
  EXPECT_EQ(S().ObjectCount(), 1);
  SceneObject& doomed = S().Create("D");
  Destroy(doomed);
  // No frame has run since Destroy, so doomed is still in memory and can be passed, but it is
  // refused as a parent.
  EXPECT_THROW(S().Create("X", &doomed), DeadReference);
}

TEST_F(LifecycleTest, ReferencesDieWithTheirObjectAndThrowWhenUsed) {
  SceneObject& a = S().Create("A");
  Tracer& t = a.Add<Tracer>();
  Ref<Tracer> ref(t);
  Ref<SceneObject> objectRef(a);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.Get(), &t);
  Destroy(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_THROW(ref->label, DeadReference);
  Frames(1);  // memory freed: the handle still answers safely
  EXPECT_FALSE(ref);
  Ref<Tracer> empty;
  // A reference that was never set throws the same type as one whose object died.
  EXPECT_THROW(empty.Get(), DeadReference);
}

}  // namespace
}  // namespace kw
