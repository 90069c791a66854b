// The shared parts of type descriptions: scalar conversions, records and name suggestions.
#include "engine/core/Type.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kw {

// Implements the parts of type descriptions that need no template: lookup by name, JSON conversion
// of the basic values, and the reading, writing and copying of whole records. The record functions
// walk a TypeInfo's fields and hand each one's address to the ValueOps of its type, which may lead
// back here for a nested record. A value of the wrong form ends in ThrowShape, and the
// ContentError gathers field names on its way out. Lookups scan in order, so the first entry of a
// name wins.
const FieldInfo* TypeInfo::Field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::Method(std::string_view methodName) const {
  for (const MethodInfo& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

std::vector<std::string> TypeInfo::FieldNames() const {
  std::vector<std::string> names;
  for (const FieldInfo& f : fields) names.push_back(f.name);
  return names;
}

std::vector<std::string> TypeInfo::MethodNames() const {
  std::vector<std::string> names;
  for (const MethodInfo& m : methods) names.push_back(m.name);
  return names;
}

namespace {

// Counts the insertions, deletions and substitutions between two words, ignoring case, with a
// single row of the usual table: "tme" to "time" is 1, "hide" to "Hide" is 0.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before being overwritten, because it is the diagonal neighbour of the next column.
      std::size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string Nearest(std::string_view word, const std::vector<std::string>& candidates) {
  std::string best;
  // One more than the largest distance accepted, since the test below is strict: a 5-letter word
  // allows 2 edits, a 12-letter word 4. On a tie the earlier candidate stays.
  std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
  for (const std::string& c : candidates) {
    std::size_t d = EditDistance(word, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
  std::string near = Nearest(word, candidates);
  return near.empty() ? "" : " (did you mean '" + near + "'?)";
}

// Phrased to follow "found" in ThrowShape's message, as in "expected a number, found a list".
std::string JsonKind(const Json& j) {
  if (j.is_null()) return "nothing";
  if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
  if (j.is_number()) return "the number " + j.dump();
  if (j.is_string()) return "the text \"" + j.get<std::string>() + "\"";
  if (j.is_array()) return "a list";
  return "a map";
}

// Never returns, which the readers rely on: they go on to use the value straight after their
// check.
void ThrowShape(std::string_view expected, const Json& got) {
  throw ContentError("expected " + std::string(expected) + ", found " + JsonKind(got));
}

Json FloatToJson(float value) {
  // JSON has no NaN or infinity; they would be printed as null, which the float reader refuses, so
  // zero is written instead.
  if (!std::isfinite(value)) return 0.0;
  char buffer[32];
  // to_chars adds no terminator, and strtod below needs one.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  // The shortest text that reads back to this float, held as the double of that text, so it
  // prints as written ("0.416", not "0.41600000858306885").
  double d = std::strtod(buffer, nullptr);
  return d;
}

void Traits<int>::FromJson(int& v, const Json& j, Decoder&) {
  if (j.is_number_integer()) {
    v = j.get<int>();
  } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    v = static_cast<int>(j.get<double>());
  } else {
    ThrowShape("a whole number", j);
  }
}

void Traits<float>::FromJson(float& v, const Json& j, Decoder&) {
  if (!j.is_number()) ThrowShape("a number", j);
  v = j.get<float>();
}

void Traits<double>::FromJson(double& v, const Json& j, Decoder&) {
  if (!j.is_number()) ThrowShape("a number", j);
  v = j.get<double>();
}

void Traits<std::string>::FromJson(std::string& v, const Json& j, Decoder& d) {
  if (j.is_string()) {
    v = j.get<std::string>();
  } else if (d.content && (j.is_number() || j.is_boolean())) {
    v = j.dump();
  } else if (d.content && j.is_null()) {
    v.clear();
  } else {
    ThrowShape("text", j);
  }
}

namespace {

// Fills N consecutive floats starting at out; callers pass the address of x, so the components
// must lie next to each other in order.
template <int N>
void ReadNumbers(const Json& j, float* out, std::string_view what) {
  if (!j.is_array() || j.size() != N) ThrowShape(what, j);
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) ThrowShape(what, j);
    out[i] = j[i].get<float>();
  }
}

}  // namespace

Json Traits<Vec2>::ToJson(Vec2 v) { return Json::array({FloatToJson(v.x), FloatToJson(v.y)}); }
void Traits<Vec2>::FromJson(Vec2& v, const Json& j, Decoder&) { ReadNumbers<2>(j, &v.x, "[x, y]"); }

Json Traits<Vec3>::ToJson(Vec3 v) {
  return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
}
void Traits<Vec3>::FromJson(Vec3& v, const Json& j, Decoder&) {
  ReadNumbers<3>(j, &v.x, "[x, y, z]");
}

Json Traits<Vec4>::ToJson(Vec4 v) {
  return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z), FloatToJson(v.w)});
}
void Traits<Vec4>::FromJson(Vec4& v, const Json& j, Decoder&) {
  ReadNumbers<4>(j, &v.x, "[x, y, z, w]");
}

Json Traits<Quat>::ToJson(Quat v) { return Traits<Vec3>::ToJson(EulerFromQuat(v)); }
void Traits<Quat>::FromJson(Quat& v, const Json& j, Decoder&) {
  Vec3 euler;
  ReadNumbers<3>(j, &euler.x, "Euler angles [x, y, z] in degrees");
  // Goes through Euler angles both ways, matching ToJson above.
  v = QuatFromEuler(euler);
}

Json Traits<Color>::ToJson(Color v) {
  return Json::array({FloatToJson(v.r), FloatToJson(v.g), FloatToJson(v.b), FloatToJson(v.a)});
}

void Traits<Color>::FromJson(Color& v, const Json& j, Decoder&) {
  constexpr std::string_view kWanted = "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"";
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') ThrowShape(kWanted, j);
    // Alpha stays 1 when only three parts are given, in either form.
    float parts[4] = {1, 1, 1, 1};
    // Each pass reads two hex digits: seven characters give three passes and nine give four.
    // "#ff8000" becomes 1, about 0.502 and 0.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      unsigned value = 0;
      auto r = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, value, 16);
      if (r.ec != std::errc()) ThrowShape(kWanted, j);
      parts[i] = static_cast<float>(value) / 255.0f;
    }
    v = {parts[0], parts[1], parts[2], parts[3]};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowShape(kWanted, j);
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) ThrowShape(kWanted, j);
    parts[i] = j[i].get<float>();
  }
  v = {parts[0], parts[1], parts[2], parts[3]};
}

Json RecordToJson(const TypeInfo& info, const void* self) {
  Json out = Json::object();
  for (const FieldInfo& f : info.fields) {
    // Static fields belong to the type and not to this object, so they are not saved with it.
    if (f.isStatic) continue;
    // The address function takes a mutable pointer, but toJson only reads through it.
    out[f.name] = f.ops->toJson(f.address(const_cast<void*>(self)));
  }
  return out;
}

void RecordFromJson(const TypeInfo& info, void* self, const Json& json, Decoder& decoder) {
  if (!json.is_object()) ThrowShape("a map of fields", json);
  // Walks the keys of the JSON and not the fields, so a field that isn't mentioned keeps the value
  // it had.
  for (auto it = json.begin(); it != json.end(); ++it) {
    const FieldInfo* f = info.Field(it.key());
    if (!f || f->isStatic) {
      if (!decoder.content) continue;  // save files keep working when a field goes away
      throw ContentError((info.name.empty() ? std::string("record") : info.name) +
                         " has no field '" + it.key() + "'" +
                         DidYouMean(it.key(), info.FieldNames()));
    }
    try {
      f->ops->fromJson(f->address(self), it.value(), decoder);
    } catch (const ContentError& e) {
      // Each level puts its field name in front, so a bad nested value reads "body: damping:
      // expected [x, y, z], found the number 3".
      throw ContentError(f->name + ": " + e.what());
    }
  }
}

void RecordCopy(const TypeInfo& info, void* dst, const void* src, const Remap& remap) {
  for (const FieldInfo& f : info.fields) {
    if (f.isStatic) continue;
    // Copied through the field's own operation, which receives the remap so that references inside
    // a copied tree can point at the copies.
    f.ops->copy(f.address(dst), f.address(const_cast<void*>(src)), remap);
  }
}

// Plain data has no loaded objects to resolve a path against, so a reference is an error at once
// and the assign callback is never called.
void PlainDecoder::Reference(const std::string& path, TypeKey, std::function<void(Referable*)>) {
  throw ContentError("a reference (\"" + path + "\") cannot be read here");
}

}  // namespace kw
