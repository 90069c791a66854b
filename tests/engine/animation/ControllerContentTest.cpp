// Checks the game's own animator controllers: each reads, and every dog model has their clips.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/scene/Content.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// Loads controllers by name through ControllerLibrary, first from the game's content folder and
// then from small files written for the test. A name is resolved under the animation folder of
// whatever root Content holds, so the root must be set before the first Get. SetUp points it at
// the real content for each test, and the second test then moves it to a temporary folder.
class ControllerContentTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    Content::SetRoot(fs::path(KW_SOURCE_DIR) / "content");
  }
};

TEST_F(ControllerContentTest, DogControllersReadAndTheirClipsAreInEveryDog) {
  const fs::path root = Content::Root();
  std::vector<ControllerPtr> dogControllers;
  for (const auto& entry : fs::recursive_directory_iterator(root / "animation")) {
    if (entry.path().extension() != ".yaml") continue;
    // The library's name for a controller is its path below the animation folder without the
    // extension, so dogs/x.yaml becomes dogs/x.
    std::string name = fs::relative(entry.path(), root / "animation").replace_extension().string();
    ControllerPtr c;
    EXPECT_NO_THROW(c = ControllerLibrary::Get(name)) << name;
    // A controller that failed to load leaves c null; it is already reported, so the loop goes on
    // to the others.
    if (c && name.starts_with("dogs/")) dogControllers.push_back(c);
  }
  ASSERT_FALSE(dogControllers.empty());
  if (!fs::exists(root / "models" / "dogs")) return;  // the dogs' art comes on its own
  for (const auto& entry : fs::directory_iterator(root / "models" / "dogs")) {
    if (entry.path().extension() != ".glb") continue;
    auto model = ModelLibrary::Get("dogs/" + entry.path().stem().string());
    for (const ControllerPtr& c : dogControllers) {
      for (const AnimatorState& s : c->states) {
        // Each dog is checked against each dog controller, since a missing clip would not stop the
        // controller from loading.
        EXPECT_NE(model->FindClip(s.clip), nullptr)
            << entry.path().filename() << " lacks clip '" << s.clip << "' of " << c->name;
      }
    }
  }
}

TEST_F(ControllerContentTest, BasedControllersReplaceClipsAndRefuseLoops) {
  test::TempFolder folder;
  folder.Write("animation/a.yaml", "states: {Walk: {}, Idle: {}}\n");
  folder.Write("animation/b.yaml", "base: a\nclips: {Walk: Crawl}\n");
  // c and d name each other as base, so loading either one would go round without end unless
  // refused.
  folder.Write("animation/c.yaml", "base: d\n");
  folder.Write("animation/d.yaml", "base: c\n");
  folder.Write("animation/e.yaml", "base: a\nclips: {Wlak: Crawl}\n");
  Content::SetRoot(folder.Path());
  ControllerPtr b = ControllerLibrary::Get("b");
  EXPECT_EQ(b->states[b->FindState("Walk")].clip, "Crawl");
  EXPECT_EQ(b->states[b->FindState("Idle")].clip, "Idle");
  // Fetched after b on purpose: replacing Walk's clip in b must not write through to a.
  EXPECT_EQ(ControllerLibrary::Get("a")->states[0].clip, "Walk") << "the base is untouched";
  EXPECT_THROW(ControllerLibrary::Get("c"), ContentError);
  try {
    ControllerLibrary::Get("e");
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("e.yaml:2: no state 'Wlak' (did you mean 'Walk'?)"),
              std::string::npos)
        << e.what();
  }
  // A name may not climb out of the animation folder.
  EXPECT_THROW(ControllerLibrary::Get("../a"), ContentError);
}

}  // namespace
}  // namespace kw
