// The CPU-side graphics assets: picture rows, mesh checks and the headless renderer's counts.
#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"

namespace kw {
namespace {

TEST(Image, FlipRowsSwapsTopAndBottom) {
  Image image(2, 3);
  image.At(1, 0) = {1, 2, 3, 4};
  image.FlipRows();
  EXPECT_EQ(image.At(1, 2), (Rgba8{1, 2, 3, 4}));
  EXPECT_EQ(image.At(1, 0), Rgba8{});
}

TEST(Texture, ChangesBumpTheVersionAndIdsAreUnique) {
  Texture a(Image(4, 4)), b(Image(4, 4));
  EXPECT_NE(a.Id(), b.Id());
  uint64_t before = a.Version();
  a.Pixels().At(0, 0).a = 255;
  a.MarkChanged();
  EXPECT_GT(a.Version(), before);
  a.SetPixels(Image(8, 2));
  EXPECT_EQ(a.Width(), 8);
}

Mesh Quad() {
  Mesh mesh;
  mesh.name = "quad";
  mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  mesh.indices = {0, 3, 2, 0, 2, 1};
  mesh.submeshes = {{0, 6, 0}};
  return mesh;
}

// A picture from a file lets its CPU copy go after the upload and decodes it again for whoever
// reads it; one that was read, painted or replaced keeps its pixels.
TEST(Texture, AReloadablePictureLetsItsPixelsGoOnlyWhileNobodyReadsThem) {
  int decodes = 0;
  auto decode = [&decodes] {
    ++decodes;
    return Image(4, 2, Rgba8{10, 20, 30, 255});
  };
  Texture texture(decode(), "sprite");
  texture.SetReloadable(decode);
  texture.UploadDone();
  EXPECT_FALSE(texture.PixelsHeld());
  EXPECT_EQ(texture.Width(), 4);
  EXPECT_EQ(texture.PixelsToUpload().Width(), 4);  // an evicted upload decodes again
  texture.UploadDone();
  EXPECT_FALSE(texture.PixelsHeld());
  EXPECT_EQ(texture.Pixels().At(3, 1).g, 20);
  texture.UploadDone();
  EXPECT_TRUE(texture.PixelsHeld());  // read on the CPU: kept from now on
  EXPECT_EQ(decodes, 3);

  Texture painted(decode(), "painted");
  painted.SetReloadable(decode);
  painted.SetPixels(Image(4, 2, Rgba8{1, 1, 1, 255}));
  painted.UploadDone();
  EXPECT_TRUE(painted.PixelsHeld());

  Texture resized(decode(), "resized");
  resized.SetReloadable([] { return Image(8, 8); });  // the file changed under the game
  resized.UploadDone();
  EXPECT_TRUE(resized.Pixels().Empty());
}

TEST(Mesh, NormalsFollowOurWindingAndValidateCatchesFaults) {
  Mesh mesh = Quad();
  mesh.RecalculateNormals();
  EXPECT_EQ(mesh.normals[0], Vec3(0, 1, 0));  // clockwise seen from above faces up
  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.bounds.max, Vec3(1, 0, 1));
  EXPECT_NO_THROW(mesh.Validate());
  mesh.uv0 = {{0, 0}};
  EXPECT_THROW(mesh.Validate(), std::runtime_error);
  mesh.uv0.clear();
  mesh.indices.push_back(9);
  EXPECT_THROW(mesh.Validate(), std::runtime_error);
}

TEST(NullRenderer, CountsWhatTheCamerasMasksLetThrough) {
  Mesh mesh = Quad();
  Material material;
  FrameData frame;
  frame.width = 64;
  frame.height = 32;
  frame.cameras.resize(2);
  frame.cameras[1].cullingMask = 1u << 5;
  DrawItem item;
  item.mesh = &mesh;
  item.material = &material;
  frame.items.push_back(item);
  item.layer = 5;
  frame.items.push_back(item);
  frame.overlay.resize(3);
  NullRenderer renderer;
  renderer.Render(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 4);  // two, one, and the overlay
  EXPECT_EQ(renderer.Stats().triangles, 3 * 2 + 3 * 2);
  EXPECT_EQ(renderer.ReadPixels().Width(), 64);
}

}  // namespace
}  // namespace kw
