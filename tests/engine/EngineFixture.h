// A running engine on a fresh data folder and content folder, for tests that need one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace kw::test {

// A temporary folder removed at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("kw-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  // Writes a file below the folder, making its folders.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

 private:
  std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
 protected:
  // Starts the engine; `registerTypes` adds the test's component types.
  void StartEngine(std::function<void(TypeRegistry&)> registerTypes = nullptr) {
    EngineOptions options;
    options.dataFolder = data.Path();
    options.content = content.Path();
    options.registerTypes = std::move(registerTypes);
    engine = std::make_unique<Engine>(options);
  }
  void SetUp() override { StartEngine(); }
  void TearDown() override { engine.reset(); }

  Scene& S() { return engine->GetScene(); }
  // Runs frames of 1/60 s for that much real time.
  void Run(float seconds) {
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60.0f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }

  TempFolder data;
  TempFolder content;
  std::unique_ptr<Engine> engine;
};

}  // namespace kw::test
