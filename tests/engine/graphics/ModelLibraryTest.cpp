// Models by name from the content folder: found, shared, never reached through a path.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/graphics/ModelLibrary.h"
#include "engine/scene/Content.h"

namespace kw {
namespace {

// Builds a small content folder in the temporary directory, points Content at it and asks
// ModelLibrary for models by name. The content root is shared state, so the old one is remembered
// first and put back at the end.
TEST(ModelLibrary, FindsModelsByNameOnlyAndSharesThem) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "kw-model-library";
  fs::remove_all(root);
  fs::create_directories(root / "models" / "dogs");
  // The smallest valid model: one node, nothing to draw.
  std::ofstream(root / "models" / "dogs" / "pup.gltf")
      << R"({"asset":{"version":"2.0"},"nodes":[{"name":"Pup"}],"scenes":[{"nodes":[0]}]})";
  std::ofstream(root / "secret.gltf") << R"({"asset":{"version":"2.0"}})";
  std::ofstream(root / "models" / "broken.glb") << "not a model";
  const fs::path before = Content::Root();
  Content::SetRoot(root);
  ModelLibrary::Forget();

  // Names are relative to the models folder, without extension. A file that can't be loaded is
  // listed all the same.
  EXPECT_EQ(ModelLibrary::Names(), (std::vector<std::string>{"broken", "dogs/pup"}));
  auto pup = ModelLibrary::Find("dogs/pup");
  ASSERT_NE(pup, nullptr);
  EXPECT_EQ(pup->nodes[0].name, "Pup");
  // Equal pointers: the second call hands out the same model.
  EXPECT_EQ(ModelLibrary::Find("dogs/pup"), pup);
  for (const char* name : {"dogs/pup.gltf", "../secret", "/etc/passwd", "dogs/../../secret", ""}) {
    EXPECT_EQ(ModelLibrary::Find(name), nullptr) << name;
  }
  // An unknown name gives null, but a file that is there and broken throws.
  EXPECT_THROW(ModelLibrary::Find("broken"), ModelLoadError);
  ModelLibrary::Forget();
  Content::SetRoot(before);
}

}  // namespace
}  // namespace kw
