// Save files: one JSON file per record or list of records in the saves/ folder, named by the
// file name plus ".json" and rewritten whole. A record is the JSON of its described fields in
// declaration order; a list is {"Items":[...]}. A missing file, empty text or exactly {} reads
// as nothing saved; a damaged file is set aside as <name>.json.damaged and reads as nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace kw {

class FileHandler {
 public:
  // Writes the record. A failed write is reported and the old file stays.
  template <class T>
  static void SaveToJSON(const T& toSave, std::string_view filename) {
    Write(filename, Text(Traits<T>::ToJson(toSave)));
  }
  // Writes the list as {"Items":[...]}, logging the file's full path first.
  template <class T>
  static void SaveToJSON(const std::vector<T>& toSave, std::string_view filename) {
    Json wrapper = Json::object();
    wrapper["Items"] = Traits<std::vector<T>>::ToJson(toSave);
    std::string text = Text(wrapper);
    Log(PathOf(filename).string());
    Write(filename, text);
  }
  // The record, or nothing when none is saved (or the file was damaged and set aside).
  template <class T>
  static std::optional<T> ReadFromJSON(std::string_view filename) {
    std::optional<Json> json = ReadJson(filename);
    if (!json) return std::nullopt;
    T value{};
    if (!Decode(filename, *json,
                [&](const Json& j, Decoder& d) { Traits<T>::FromJson(value, j, d); }))
      return std::nullopt;
    return value;
  }
  // The list (empty when none is saved).
  template <class T>
  static std::vector<T> ReadListFromJSON(std::string_view filename) {
    std::optional<Json> json = ReadJson(filename);
    if (!json) return {};
    std::vector<T> items;
    bool ok = Decode(filename, *json, [&](const Json& j, Decoder& d) {
      if (!j.is_object()) ThrowShape("{\"Items\":[...]}", j);
      auto it = j.find("Items");
      if (it == j.end()) return;  // {} with blanks, or other keys: no items
      Traits<std::vector<T>>::FromJson(items, *it, d);
    });
    return ok ? items : std::vector<T>{};
  }
  // Deletes the file; a missing file is no error.
  static void Deletejson(std::string_view filename);
  // Deletes every ".json" file in saves/ and the folders below it, following no symbolic link.
  static void DeleteAllJSON();
  // The folder, "/" and the name, without the extension.
  static std::string GetPat1h(std::string_view filename);
  // The full path of a save file; throws for a name that would leave saves/.
  static std::filesystem::path PathOf(std::string_view filename);
  // Compact UTF-8 JSON; a broken byte in a string becomes U+FFFD rather than failing the save.
  static std::string Text(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
  }

 private:
  static void Write(std::string_view filename, const std::string& text);
  static std::optional<Json> ReadJson(std::string_view filename);
  template <class F>
  static bool Decode(std::string_view filename, const Json& json, F&& fill) {
    try {
      PlainDecoder decoder;
      fill(json, decoder);
      return true;
    } catch (const ContentError& e) {
      SetAside(filename, e.what());
      return false;
    }
  }
  static void SetAside(std::string_view filename, const std::string& why);
};

// Lists as the wrapper {"Items":[...]}.
class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Json wrapper = Json::object();
    wrapper["Items"] = Traits<std::vector<T>>::ToJson(array);
    return FileHandler::Text(wrapper, prettyPrint ? 4 : -1);
  }
  // Throws ContentError for text that is not such a wrapper.
  template <class T>
  static std::vector<T> FromJson(const std::string& json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw ContentError("not valid JSON");
    std::vector<T> items;
    if (!parsed.is_object()) ThrowShape("{\"Items\":[...]}", parsed);
    auto it = parsed.find("Items");
    if (it == parsed.end()) return items;
    PlainDecoder decoder;
    Traits<std::vector<T>>::FromJson(items, *it, decoder);
    return items;
  }
};

}  // namespace kw
