// Builds tiny glTF binary files in tests: a JSON document plus one binary chunk.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kw::test {

class GlbWriter {
 public:
  // Appends raw values to the binary chunk, 4-byte aligned; returns their byte offset.
  template <typename T>
  size_t Add(const std::vector<T>& values) {
    while (bin_.size() % 4) bin_.push_back(0);
    size_t at = bin_.size();
    bin_.resize(at + values.size() * sizeof(T));
    std::memcpy(bin_.data() + at, values.data(), values.size() * sizeof(T));
    return at;
  }
  size_t BinSize() const { return bin_.size(); }

  // The full file for the JSON `json`, whose buffer 0 must be declared with BinSize() bytes.
  std::vector<unsigned char> Bytes(const std::string& json) const {
    std::string text = json;
    while (text.size() % 4) text.push_back(' ');
    std::vector<unsigned char> bin = bin_;
    while (bin.size() % 4) bin.push_back(0);
    std::vector<unsigned char> out;
    out.reserve(28 + text.size() + bin.size());
    auto u32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    u32(0x46546C67);  // "glTF"
    u32(2);
    u32(static_cast<uint32_t>(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
    u32(static_cast<uint32_t>(text.size()));
    u32(0x4E4F534A);  // JSON
    out.insert(out.end(), text.begin(), text.end());
    if (!bin.empty()) {
      u32(static_cast<uint32_t>(bin.size()));
      u32(0x004E4942);  // BIN
      out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
  }

  static std::filesystem::path Write(const std::string& name,
                                     const std::vector<unsigned char>& bytes) {
    auto dir = std::filesystem::temp_directory_path() / "kw-gfx-tests";
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

 private:
  std::vector<unsigned char> bin_;
};

}  // namespace kw::test
