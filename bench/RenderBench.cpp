// Frame time of a shadowed garden at 1280x720 in the GL ES renderer, at two triangle budgets,
// with the camera still (still scenery's shadows come from the cache) and panning (they do not).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Shapes.h"
#include "platform/Window.h"

namespace {

using namespace kw;

// A lawn with trees, bushes and fence posts up to about `triangles` triangles; every prop its own
// mesh, as the scene's unique models would be, so instancing does not hide the cost.
struct Garden {
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<MaterialPtr> materials;
  FrameData frame;

  explicit Garden(long long triangles) {
    auto paint = [&](Vec3 c) {
      auto m = std::make_shared<Material>(ShaderKind::Lit);
      m->SetColor("_Color", Vec4(c, 1.0f));
      materials.push_back(m);
      return m.get();
    };
    const Material* lawn = paint({0.46f, 0.72f, 0.3f});
    const Material* leaves = paint({0.3f, 0.62f, 0.28f});
    const Material* bark = paint({0.55f, 0.38f, 0.22f});
    const Material* flowers = paint({0.95f, 0.5f, 0.6f});
    Add(shapes::Disc(80.0f, 96), lawn, Mat4(1.0f), false);
    long long total = 0;
    for (int i = 0; total < triangles; ++i) {
      const float x = static_cast<float>((i % 12) - 6) * 3.0f,
                  z = static_cast<float>(i / 12) * 3.0f + 2.0f;
      const Mat4 at = glm::translate(Mat4(1.0f), Vec3(x, 0.0f, z));
      const Material* m = i % 3 == 0 ? flowers : leaves;
      total += Add(shapes::Sphere(0.8f, 40, 24), m, glm::translate(at, Vec3(0, 2.2f, 0)), true);
      total += Add(shapes::Cylinder(0.18f, 1.6f, 20), bark, at, true);
    }
    CameraData cam;
    cam.view = glm::lookAtLH(Vec3(0, 6, -10), Vec3(0, 1, 12), Vec3(0, 1, 0));
    cam.projection = glm::perspectiveLH_NO(glm::radians(50.0f), 1280.0f / 720.0f, 0.3f, 300.0f);
    frame.cameras.push_back(cam);
    frame.width = 1280;
    frame.height = 720;
  }

  long long Add(std::shared_ptr<Mesh> mesh, const Material* m, const Mat4& world, bool casts) {
    DrawItem item;
    item.mesh = mesh.get();
    item.material = m;
    item.world = world;
    item.castShadows = casts;
    frame.items.push_back(item);
    meshes.push_back(std::move(mesh));
    return static_cast<long long>(meshes.back()->TriangleCount());
  }
};

Window& SharedWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  static Window window([] {
    WindowSetup o;
    o.hidden = true;
    o.resizable = false;
    if (const char* v = std::getenv("KW_BENCH_MSAA")) o.renderer.msaaSamples = std::atoi(v);
    if (const char* v = std::getenv("KW_BENCH_QUALITY")) {
      o.renderer.quality = std::string(v) == "high" ? RenderQuality::High : RenderQuality::Low;
    }
    if (const char* v = std::getenv("KW_BENCH_SHADOW")) o.renderer.shadowMapSize = std::atoi(v);
    return o;
  }());
  return window;
}

void BM_ShadowedGarden(benchmark::State& state) {
  Window& window = SharedWindow();
  Garden garden(state.range(0));
  GlRenderer& renderer = window.Renderer();
  const bool cameraMoves = state.range(1) != 0;
  renderer.Render(garden.frame);  // uploads and shader builds stay out of the figure
  glFinish();
  float turn = 0.0f;
  for (auto _ : state) {
    if (cameraMoves) {
      // Panning makes the sun's view of the scenery new each frame: no cached shadow helps.
      turn += 0.01f;
      garden.frame.cameras[0].view =
          glm::lookAtLH(Vec3(0, 6, -10), Vec3(8.0f * std::sin(turn), 1, 12), Vec3(0, 1, 0));
    }
    renderer.Render(garden.frame);
    window.Present();
    glFinish();
  }
  state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
  state.counters["drawCalls"] = renderer.Stats().drawCalls;
  state.counters["shadowTriangles"] = static_cast<double>(renderer.ShadowStats().triangles);
  state.SetLabel(renderer.Description());
}

BENCHMARK(BM_ShadowedGarden)
    ->ArgNames({"triangles", "cameraMoves"})
    ->Args({60000, 0})
    ->Args({60000, 1})
    ->Args({150000, 0})
    ->Args({150000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
