// Scenes and templates from YAML: overrides, references, events, includes, the errors that stop
// a load, copies whose references point into the copy, reloads and background loads.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Content.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneManager.h"

namespace kw {
namespace {

// Each test writes YAML into a temporary content folder, loads it and checks the live objects that
// result. Holder carries the kinds of field the loader must fill, and Target counts the calls that
// events make. SetUp registers both before a scene is loaded, because the YAML refers to them by
// name. Load returns the error text, so an empty string means success. Several tests share kScene,
// where a Holder points both at a sibling and at an object outside its parent.
class Target;

// A plain struct rather than a component: its own Describe lets a nested YAML map fill it,
// references included.
struct Reward {
  int coins = 0;
  Ref<SceneObject> icon;
  static void Describe(Type<Reward>& type) {
    type.Field("coins", &Reward::coins).Field("icon", &Reward::icon);
  }
};

// The values skip 2, so "kind: 3" in kScene gives Cap only if the number is taken as the value and
// not as a position in the list.
enum class Kind { Shirts = 0, Shoews = 1, Cap = 3 };

class Holder : public Component {
 public:
  int count = 1;
  float speed = 2;
  std::string label = "none";
  Vec3 offset{0, 0, 0};
  Color tint;
  Kind kind = Kind::Shirts;
  Ref<Target> target;
  Ref<SceneObject> marker;
  std::vector<Ref<SceneObject>> points;
  Reward reward;
  Event onClick;
  TemplateRef spawn;
  // Counts over all Holders, and being static it outlives each test, so SetUp must zero it.
  static inline int awakes = 0;

  // These strings are the keys written in YAML and the names quoted in error messages, so renaming
  // one breaks the scenes and expected texts below.
  static void Describe(Type<Holder>& type) {
    type.Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("label", &Holder::label)
        .Field("offset", &Holder::offset)
        .Field("tint", &Holder::tint)
        .Field("kind", &Holder::kind)
        .Field("target", &Holder::target)
        .Field("marker", &Holder::marker)
        .Field("points", &Holder::points)
        .Field("reward", &Holder::reward)
        .Field("onClick", &Holder::onClick)
        .Field("spawn", &Holder::spawn);
  }
  void Awake() override { ++awakes; }
};

class Target : public Component {
 public:
  int hits = 0;
  int last = 0;
  static void Describe(Type<Target>& type) {
    type.Field("hits", &Target::hits).Method("Hit", &Target::Hit).Method("HitBy", &Target::HitBy);
  }
  void Hit() { ++hits; }
  // Keeps the argument as well as adding it, so that a test can tell which value arrived.
  void HitBy(int n) {
    hits += n;
    last = n;
  }
};

class ContentTest : public test::EngineTest {
 protected:
  void SetUp() override {
    Holder::awakes = 0;
    StartEngine([](TypeRegistry& r) {
      r.Add<Holder>("Holder");
      r.Add<Target>("Target");
    });
  }
  // Writes a scene file and loads it; the error text when the load fails.
  std::string Load(const std::string& yaml, const std::string& name = "s") {
    content.Write("scenes/" + name + ".yaml", yaml);
    // Tests load different text under the same scene name, so Content is told to forget before
    // each load.
    Content::Forget();
    try {
      SceneManager::LoadNow(name);
    } catch (const LoadError& e) {
      // Only LoadError becomes text; another exception type escapes and fails the test.
      return e.what();
    }
    return "";
  }
};

// Object paths use slashes: from Button, "../Spot" climbs to Home and down to Spot, while "/Hub"
// starts at the root. Event targets use dots, as object, component, method, and a nested list adds
// an argument.
constexpr const char* kScene = R"(
- name: Hub
  Target: {}
- name: Home
  children:
    - name: Spot
    - name: Button
      position: [1, 2, 3]
      rotation: [0, 90, 0]
      Holder:
        count: 5
        label: Play
        offset: [1, 2, 3]
        tint: "#ff000080"
        kind: 3
        target: /Hub
        marker: ../Spot
        points: [../Spot, /Hub]
        reward: {coins: 7, icon: ../Spot}
        onClick: [Hub.Target.Hit, [Hub.Target.HitBy, 4]]
)";

TEST_F(ContentTest, FieldsReferencesAndEventsLoad) {
  ASSERT_EQ(Load(kScene), "");
  Holder* h = S().FindFirst<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 5);
  EXPECT_EQ(h->label, "Play");
  EXPECT_EQ(h->offset, Vec3(1, 2, 3));
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128 out of 255.
  EXPECT_FLOAT_EQ(h->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(h->kind, Kind::Cap);
  EXPECT_EQ(h->target.Get(), S().FindFirst<Target>());
  EXPECT_EQ(h->marker->name, "Spot");
  EXPECT_EQ(h->points.size(), 2u);
  EXPECT_EQ(h->reward.coins, 7);
  EXPECT_EQ(h->reward.icon->name, "Spot");
  EXPECT_NEAR(h->Object().transform.EulerAngles().y, 90, 1e-3);
  h->onClick.Invoke();
  // One Invoke runs both bindings: Hit adds 1 and HitBy adds its written 4.
  EXPECT_EQ(h->target->hits, 5);
  EXPECT_EQ(SceneManager::SceneLoads(), 1);
}

TEST_F(ContentTest, AReferenceToAComponentDiesWithTheComponentAlone) {
  ASSERT_EQ(Load(kScene), "");
  Holder* h = S().FindFirst<Holder>();
  // Destroys the component and not its object Hub; the reference must read as empty at once, with
  // no frame run in between.
  Destroy(*h->target.Get());
  EXPECT_FALSE(h->target);
  h->onClick.Invoke();  // its bindings to the dead component do nothing
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ContentTest, AnEventWithAValuePassesItToMethodsBoundWithoutOne) {
  ASSERT_EQ(Load("- name: Hub\n  Target: {}\n"), "");
  EventOf<int> changed;
  EventBinding b;
  Target* t = S().FindFirst<Target>();
  b.target = t;
  b.life = t->GetLife();
  b.type = t->Description();
  // The binding is built by hand and given no argument of its own, so HitBy has to receive the
  // value passed to Invoke.
  b.method = b.type->Method("HitBy");
  b.written = "Hub.Target.HitBy";
  changed.Bindings().push_back(b);
  int heard = 0;
  changed.AddListener([&](int v) { heard = v; });
  changed.Invoke(6);
  EXPECT_EQ(t->last, 6);
  EXPECT_EQ(heard, 6);
}

TEST_F(ContentTest, RuntimeListenersStayApartFromSceneBindings) {
  ASSERT_EQ(Load(kScene), "");
  Holder* h = S().FindFirst<Holder>();
  int heard = 0;
  h->onClick.AddListener([&] { ++heard; });
  h->onClick.Invoke();
  // Clears only what code added. The bindings written in the scene must stay, which the hit total
  // at the end checks.
  h->onClick.RemoveAllListeners();
  h->onClick.Invoke();
  EXPECT_EQ(heard, 1);
  SceneObject& listener = S().Create("Listener");
  h->onClick.AddListener(listener, [&] { ++heard; });
  Destroy(listener);
  h->onClick.Invoke();
  EXPECT_EQ(heard, 1);  // its owner is gone
  // Three Invoke calls at 5 hits each, including the one after RemoveAllListeners.
  EXPECT_EQ(h->target->hits, 15);
}

TEST_F(ContentTest, TemplatesWithOverridesAndIncludes) {
  content.Write("templates/ui/RoundButton.yaml", R"(
name: RoundButton
tag: Button
Holder:
  count: 2
  label: Round
children:
  - name: Icon
    scale: 2
)");
  content.Write("scenes/parts/hud.yaml", R"(
- name: Quest
  from: ui/RoundButton
  Holder:
    label: Quests
  children:
    - name: Icon
      position: [0, 1, 0]
)");
  // The include path starts from the scenes folder, and "from" names a file under templates
  // without its extension.
  ASSERT_EQ(Load("- include: parts/hud.yaml\n- name: Other\n  from: ui/RoundButton\n"), "");
  SceneObject* quest = S().Find("/Quest");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->tag, "Button");
  // The scene entry overrides single fields: count 2 comes from the template, while label is
  // replaced by the scene's own.
  EXPECT_EQ(quest->Get<Holder>()->count, 2);
  EXPECT_EQ(quest->Get<Holder>()->label, "Quests");
  SceneObject* icon = quest->Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform.localScale, Vec3(2));
  EXPECT_EQ(icon->transform.localPosition, Vec3(0, 1, 0));
  // The two Icon entries merge by name, so scale comes from the template, position from the scene,
  // and no second child appears. A lone "scale: 2" applies to all three axes.
  EXPECT_EQ(quest->Children().size(), 1u);
  // An instance takes the name of its scene entry, and the template itself is not placed in the
  // scene.
  EXPECT_EQ(S().Find("/RoundButton"), nullptr);
  EXPECT_EQ(S().Find("/Other")->Get<Holder>()->label, "Round");
}

TEST_F(ContentTest, MistakesStopTheLoadWithFileLineAndNearestName) {
  struct Case {
    const char* yaml;
    const char* message;
  };
  // All cases run on one engine, so each also shows that the failed load before it does not
  // disturb the next.
  for (Case c : {
           Case{"- name: A\n  Holdr: {}\n",
                "content/scenes/s.yaml:2: no component type 'Holdr' "
                "(did you mean 'Holder'?)"},
           Case{"- name: A\n  Holder:\n    cuont: 1\n",
                "content/scenes/s.yaml:3: Holder has no field 'cuont' (did you mean 'count'?)"},
           Case{"- name: A\n  Holder:\n    count: many\n",
                "content/scenes/s.yaml:3: Holder.count: expected a whole number"},
           Case{"- name: Hub\n  Target: {}\n- name: A\n  Holder:\n    onClick: [Hub.Target.Hitt]\n",
                "content/scenes/s.yaml:5: Holder.onClick: Target has no method 'Hitt' (did you "
                "mean 'Hit'?)"},
           Case{"- name: Hub\n- name: A\n  Holder:\n    marker: /Hbu\n",
                "content/scenes/s.yaml:4: Holder.marker: no object at '/Hbu' (did you mean "
                "'Hub'?)"},
           Case{"- name: Hub\n- name: A\n  Holder:\n    target: /Hub\n",
                "content/scenes/s.yaml:4: Holder.target: '/Hub' has no component of that type"},
           Case{"- include: nowhere.yaml\n", "content/scenes/s.yaml:1: no such file"},
           Case{"- name: A\n  from: ui/Nope\n", "content/scenes/s.yaml:1: no template 'ui/Nope'"},
           Case{"- name: A\n  positon: [0, 0, 0]\n",
                "content/scenes/s.yaml:2: objects have no key 'positon' (did you mean "
                "'position'?)"},
       }) {
    std::string error = Load(c.yaml);
    EXPECT_TRUE(error.starts_with(c.message)) << error << "\n wanted: " << c.message;
    // A failed load leaves nothing behind, even where a valid Hub comes before the faulty object.
    EXPECT_EQ(S().ObjectCount(), 0) << c.yaml;
  }
}

TEST_F(ContentTest, CopiesPointIntoTheCopyAndOutsideStaysOutside) {
  ASSERT_EQ(Load(kScene), "");
  SceneObject* home = S().Find("/Home");
  // Only Home is copied. Spot lies inside it and Hub outside, which decides below which references
  // are re-pointed.
  SceneObject& copy = Instantiate(*home);
  Holder* original = home->Find("Button")->Get<Holder>();
  Holder* copied = copy.Find("Button")->Get<Holder>();
  ASSERT_NE(copied, original);
  EXPECT_EQ(copied->marker.Get(), copy.Find("Spot"));  // inside: re-pointed
  EXPECT_EQ(copied->reward.icon.Get(), copy.Find("Spot"));
  EXPECT_EQ(copied->points[0].Get(), copy.Find("Spot"));
  EXPECT_EQ(copied->target.Get(), original->target.Get());  // outside: kept
  EXPECT_EQ(copied->count, 5);
  // One Awake from the scene load and one from the copy, with no frame run since.
  EXPECT_EQ(Holder::awakes, 2);  // the copy's hooks ran inside the call
  copied->onClick.Invoke();
  // Only the copy's event was invoked, yet the hits land on the one Target under Hub that both
  // Holders share.
  EXPECT_EQ(original->target->hits, 5);
  // Takes the original Spot with it; the copy's marker survives because it names the copy's own
  // Spot.
  Destroy(*home);
  EXPECT_FALSE(original->marker);
  EXPECT_TRUE(copied->marker);
}

TEST_F(ContentTest, ReloadKillsOldReferencesAndKeepsSurvivors) {
  // kScene ends with a newline, so the appended text becomes one more root object.
  ASSERT_EQ(Load(kScene + std::string("- name: Keeper\n  dontDestroyOnLoad: true\n  Target: {}\n")),
            "");
  Ref<Holder> old(S().FindFirst<Holder>());
  SceneObject* keeper = S().Find("/Keeper");
  Ref<Target> kept(keeper->Get<Target>());
  // Unlike LoadNow in Load, this is given a frame to take effect before anything is checked.
  SceneManager::LoadScene("s");
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(SceneManager::SceneLoads(), 2);
  EXPECT_TRUE(S().FindFirst<Holder>());
  // Hub, Home, Spot and Button come from the reload, plus the surviving Keeper and the new one: 4
  // + 1 + 1.
  EXPECT_EQ(S().FindWithTag("Untagged").size(), 6u);  // a second Keeper: the game removes it
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ContentTest, BackgroundLoadHoldsActivationUntilAllowed) {
  ASSERT_EQ(Load(kScene), "");
  content.Write("scenes/next.yaml", "- name: Next\n");
  auto load = SceneManager::LoadSceneAsync("next");
  load->allowSceneActivation = false;
  // The load runs in the background and may need a varying number of frames; the limit of 200
  // makes a stuck one fail instead of hanging the test.
  for (int i = 0; i < 200 && load->progress < 0.9f; ++i) Frames(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  // With activation held, further frames must neither finish the load nor remove the old scene.
  Frames(3);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(S().Find("/Hub"), nullptr);
  load->allowSceneActivation = true;
  // One frame after permission is enough for the whole switch: old objects gone, new ones present,
  // active name changed.
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(S().Find("/Hub"), nullptr);
  EXPECT_NE(S().Find("/Next"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "next");
}

TEST_F(ContentTest, TemplatesAreFoundByNameNeverByPath) {
  content.Write("templates/Dogs/Pug.yaml", "name: Pug\nHolder: {count: 9}\n");
  content.Write("secret.yaml", "name: Secret\n");
  Content::Forget();
  EXPECT_TRUE(Resources::Load("Dogs/Pug"));
  // The file does exist, one level above the templates folder, so joining the name to that folder
  // as a path would have found it.
  EXPECT_FALSE(Resources::Load("../secret"));
  EXPECT_EQ(Resources::LoadAll("Dogs/").size(), 1u);
  SceneObject& dog = Instantiate(*Resources::Load("Dogs/Pug"));
  EXPECT_EQ(dog.Get<Holder>()->count, 9);
  EXPECT_TRUE(dog.Shown());
  SceneObject& placed =
      Instantiate(*Resources::Load("Dogs/Pug"), {1, 2, 3}, QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(placed.transform.Position(), Vec3(1, 2, 3));
  SceneObject& copy = Instantiate(placed, {4, 0, 0}, Quat(1, 0, 0, 0), &dog);
  EXPECT_NEAR(copy.transform.Position().x, 4, 1e-4);
  EXPECT_EQ(copy.Parent(), &dog);

  ASSERT_EQ(Load("- name: Spawner\n  Holder:\n    spawn: Dogs/Pug\n"), "");
  Holder* spawner = S().FindFirst<Holder>();
  EXPECT_EQ(Instantiate(spawner->spawn).Get<Holder>()->count, 9);
  // A wrong template name stops the scene load itself instead of surfacing later, when something
  // is spawned.
  EXPECT_TRUE(Load("- name: Spawner\n  Holder:\n    spawn: Dogs/Pig\n")
                  .starts_with("content/scenes/s.yaml:3: Holder.spawn: no template 'Dogs/Pig' "
                               "(did you mean 'Dogs/Pug'?)"));
}

}  // namespace
}  // namespace kw
