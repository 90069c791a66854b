// The playtest tool's expressions: types, indexes, fields, references, lists, set and call.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "playtest/Expression.h"

namespace kw {
namespace {

// Builds a small scene of two dogs and a manager, then hands text to playtest::Expressions and
// checks what it reads, writes, calls or reports as a mistake. The component types make their
// members reachable by name through Describe, and the fixture registers both types before it
// creates any object. SetUp leaves Rex shown and Bella hidden but selected, so a test can tell the
// first dog of the type from the one behind the reference. ASKfoodDogName is static and outlives
// the scene, so the test that changes it puts it back.
class DogBehaviour : public Component {
 public:
  float HungerTime = 500;
  std::string DoguserName = "Rex";
  static inline std::string ASKfoodDogName = "none";
  static void Describe(Type<DogBehaviour>& type) {
    type.Field("HungerTime", &DogBehaviour::HungerTime)
        .Field("DoguserName", &DogBehaviour::DoguserName)
        .Static("ASKfoodDogName", &DogBehaviour::ASKfoodDogName)
        .Method("Feed", &DogBehaviour::Feed);
  }
  void Feed(float amount) { HungerTime += amount; }
};

class GameManager : public Component {
 public:
  Ref<DogBehaviour> SelectedDog;
  std::vector<Ref<SceneObject>> dogSelectionBtn;
  static void Describe(Type<GameManager>& type) {
    type.Field("SelectedDog", &GameManager::SelectedDog)
        .Field("dogSelectionBtn", &GameManager::dogSelectionBtn);
  }
};

class ExpressionTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) {
      r.Add<DogBehaviour>("DogBehaviour");
      r.Add<GameManager>("GameManager");
    });
    SceneObject& dogs = S().Create("Dogs");
    SceneObject& rex = S().Create("Rex", &dogs);
    rex.Add<DogBehaviour>();
    SceneObject& bella = S().Create("Bella", &dogs);
    bella.Add<DogBehaviour>().DoguserName = "Bella";
    // Hidden components still take part in lookups: DogBehaviour[1] finds Bella and reads her
    // shown as false.
    bella.Hide();
    GameManager& gm = S().Create("Hub").Add<GameManager>();
    gm.SelectedDog = bella.Get<DogBehaviour>();
    gm.dogSelectionBtn = {Ref<SceneObject>(rex), Ref<SceneObject>(bella)};
  }
  std::vector<std::unique_ptr<playtest::Probe>> probes;
  playtest::Expressions x{probes};
};

TEST_F(ExpressionTest, ReadsThroughTypesReferencesAndLists) {
  using playtest::Json;
  EXPECT_EQ(x.Read("GameManager.SelectedDog.DoguserName"), "Bella");
  // A component reference reads as the path of its object, not as the component's fields.
  EXPECT_EQ(x.Read("GameManager.SelectedDog"), "/Dogs/Bella");
  EXPECT_EQ(x.Read("DogBehaviour[1].shown"), false);
  // With no index the first instance answers, and name comes from its object, since Describe lists
  // no such field.
  EXPECT_EQ(x.Read("DogBehaviour.name"), "Rex");
  EXPECT_EQ(x.Read("GameManager.dogSelectionBtn.size"), 2);
  // The list holds objects, so the component type must be named after the index before a field can
  // follow.
  EXPECT_EQ(x.Read("GameManager.dogSelectionBtn[1].DogBehaviour.HungerTime"), 500);
  EXPECT_EQ(x.Read("DogBehaviour.ASKfoodDogName"), "none");
  EXPECT_EQ(x.Read("Time.scale"), 1.0);
  EXPECT_EQ(x.Read("DogBehaviour.position"), Json::array({0, 0, 0}));
}

TEST_F(ExpressionTest, StaticFieldsReadWithNoInstance) {
  // The loop walks a copied vector, so nothing that Destroy does to the scene's own list can upset
  // it.
  for (SceneObject* r : std::vector<SceneObject*>(S().Roots())) Destroy(*r);
  DogBehaviour::ASKfoodDogName = "Rex";
  EXPECT_EQ(x.Read("DogBehaviour.ASKfoodDogName"), "Rex");
  DogBehaviour::ASKfoodDogName = "none";
}

TEST_F(ExpressionTest, SetsAndCalls) {
  x.Write("DogBehaviour[1].HungerTime", 10);
  // A reference is written in the same path form that Read returns. Bella now has 10 and Rex still
  // 500, so reading 500 below proves that the reference moved.
  x.Write("GameManager.SelectedDog", "/Dogs/Rex");
  x.Write("Time.scale", 0);
  EXPECT_EQ(Time::scale, 0);
  EXPECT_EQ(x.Read("GameManager.SelectedDog.HungerTime"), 500);
  x.Call("GameManager.SelectedDog.Feed", 5);
  EXPECT_EQ(x.Read("DogBehaviour.HungerTime"), 505);
  Time::scale = 1;
}

TEST_F(ExpressionTest, MistakesSayWhatIsThere) {
  auto message = [&](const std::string& e) {
    try {
      x.Read(e);
    } catch (const std::exception& ex) {
      return std::string(ex.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message("GameManagr.SelectedDog"),
            "no component type 'GameManagr' (did you mean 'GameManager'?)");
  EXPECT_EQ(message("DogBehaviour.HungerTim"),
            "DogBehaviour has no field 'HungerTim' (did you mean 'HungerTime'?)");
  EXPECT_EQ(message("DogBehaviour[5]"), "the scene has 2 DogBehaviour, no [5]");
  EXPECT_EQ(message("GameManager.dogSelectionBtn[2]"),
            "GameManager.dogSelectionBtn[2] is out of range (size 2)");
}

}  // namespace
}  // namespace kw
