// FreeType faces, glyph caches per pixel size, and the table of installed fonts.
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kw {
namespace {

// Fonts come from the system's font packages; content names them, never gives a path.
struct InstalledFont {
  const char* name;
  const char* file;
};
constexpr InstalledFont kInstalledFonts[] = {
    {"Quicksand Bold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"Quicksand Medium", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
    {"Quicksand Regular", "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf"},
    {"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
};

// What a missing character shows as, in order of preference.
constexpr char32_t kMissingGlyphs[] = {0xFFFD, U'?'};

constexpr float kFromFixed = 1.0f / 64.0f;  // FreeType's 26.6 fixed point to pixels

// Started once, on first use, and shared by every face. It stays null if FreeType fails to start,
// which Load checks for. It is never shut down, so fonts destroyed late at exit can still release
// their faces.
FT_Library SharedLibrary() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// Packs size and character into one cache key, size in the upper 32 bits: 'A' (0x41) at 24 pixels
// gives 0x1800000041.
uint64_t Key(char32_t code, int pixelSize) {
  return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(code);
}

}  // namespace

struct Font::Impl {
  std::string name;
  FT_Face face = nullptr;
  // The size last set on the face; 0 means none yet.
  int currentSize = 0;
  // Colour emoji come as bitmaps of one size only; they are scaled to the size asked for.
  bool bitmapStrike = false;
  // Pixel size of the one strike, the divisor when scaling. Set only when bitmapStrike is.
  float strikePixels = 0.0f;
  FontPtr fallback;
  GlyphAtlas atlas;
  // Rasterise hands out pointers into this map. Its nodes don't move when it rehashes, so they
  // last until ClearGlyphs.
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> advances;
  std::map<int, FaceMetrics> metrics;

  ~Impl() {
    if (face) FT_Done_Face(face);
  }

  // The size is state of the face, shared by every caller, so whatever reads sized data must pass
  // through here first. Strike faces keep the size Load selected.
  void UseSize(int pixelSize) {
    if (bitmapStrike || pixelSize == currentSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    currentSize = pixelSize;
  }

  // The face's glyph for `code`, or the stand-in for a missing one.
  FT_UInt Index(char32_t code) {
    FT_UInt index = FT_Get_Char_Index(face, code);
    for (char32_t stand : kMissingGlyphs) {
      if (index != 0) break;
      index = FT_Get_Char_Index(face, stand);
    }
    return index;
  }

  bool LoadGlyph(char32_t code, int pixelSize, bool render) {
    if (bitmapStrike) return FT_Load_Glyph(face, Index(code), FT_LOAD_COLOR) == 0;
    UseSize(pixelSize);
    // Light hinting snaps the outlines to the pixel grid vertically only: crisp, yet true to the
    // rounded letter shapes.
    FT_Int32 flags = FT_LOAD_TARGET_LIGHT;
    // Measuring skips the rendering but keeps the same hinting, so Advance and Rasterise agree on
    // the pen's step.
    if (render) flags |= FT_LOAD_RENDER;
    return FT_Load_Glyph(face, Index(code), flags) == 0;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

FontPtr Font::Load(const std::string& path, std::string* error) {
  auto impl = std::make_unique<Impl>();
  FT_Library library = SharedLibrary();
  if (!library) {
    if (error) *error = "the font rasteriser failed to start";
    return nullptr;
  }
  if (FT_New_Face(library, path.c_str(), 0, &impl->face) != 0) {
    // Keeps ~Impl from releasing a face that was never opened.
    impl->face = nullptr;
    if (error) *error = "cannot open font '" + path + "'";
    return nullptr;
  }
  impl->name = std::string(impl->face->family_name ? impl->face->family_name : "") + " " +
               (impl->face->style_name ? impl->face->style_name : "");
  if (!FT_IS_SCALABLE(impl->face) && impl->face->num_fixed_sizes > 0) {
    impl->bitmapStrike = true;
    // Selected once here, because UseSize does nothing for strike faces.
    FT_Select_Size(impl->face, 0);
    impl->strikePixels = impl->face->available_sizes[0].y_ppem / 64.0f;
  }
  return FontPtr(new Font(std::move(impl)));
}

// Looks in the cache, then in the installed table, by exact name. A listed font whose file is
// missing or fails to load is cached as null, so the disk isn't tried again; a name not in the
// table returns null without being cached.
FontPtr Font::Named(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, FontPtr, std::less<>> loaded;
  std::unique_lock lock(mutex);
  if (auto found = loaded.find(name); found != loaded.end()) return found->second;
  for (const InstalledFont& font : kInstalledFonts) {
    if (name != font.name) continue;
    FontPtr made = std::filesystem::exists(font.file) ? Load(font.file) : nullptr;
    if (made) made->impl_->name = font.name;
    loaded.emplace(std::string(name), made);
    if (made && name != kIconName) {
      // The nested call takes the same mutex, which isn't recursive, so holding it here would
      // deadlock. The icon font skips this branch, which also ends the recursion.
      lock.unlock();
      made->SetFallback(Named(kIconName));
    }
    return made;
  }
  return nullptr;
}

const std::string& Font::Name() const { return impl_->name; }

FaceMetrics Font::Metrics(int pixelSize) {
  if (auto found = impl_->metrics.find(pixelSize); found != impl_->metrics.end()) {
    return found->second;
  }
  impl_->UseSize(pixelSize);
  const FT_Size_Metrics& m = impl_->face->size->metrics;
  // Each measure is rounded on its own to whole pixels, so lineHeight need not equal ascender
  // minus descender.
  FaceMetrics metrics{std::round(m.ascender * kFromFixed), std::round(m.descender * kFromFixed),
                      std::round(m.height * kFromFixed)};
  impl_->metrics.emplace(pixelSize, metrics);
  return metrics;
}

bool Font::Has(char32_t code) { return FT_Get_Char_Index(impl_->face, code) != 0; }

void Font::SetFallback(FontPtr fallback) {
  // A font that was its own fallback would recurse without end in Generation and ClearGlyphs, and
  // would keep itself alive.
  if (fallback.get() != this) impl_->fallback = std::move(fallback);
}

uint64_t Font::Generation() const {
  // Both counters only go up, so a change in either atlas changes the sum: 1 + 1 becomes 3 when
  // the fallback's atlas grows once.
  return impl_->atlas.Generation() + (impl_->fallback ? impl_->fallback->Generation() : 0);
}

float Font::Advance(char32_t code, int pixelSize) {
  if (!Has(code) && impl_->fallback && impl_->fallback->Has(code)) {
    return impl_->fallback->Advance(code, pixelSize);
  }
  const uint64_t key = Key(code, pixelSize);
  if (auto found = impl_->advances.find(key); found != impl_->advances.end()) {
    return found->second;
  }
  float advance = 0.0f;
  if (impl_->LoadGlyph(code, pixelSize, false)) {
    advance = impl_->face->glyph->advance.x * kFromFixed;
    // A strike's advance is in strike pixels: 120 on a 100-pixel strike becomes 30 at size 25.
    if (impl_->bitmapStrike) advance *= static_cast<float>(pixelSize) / impl_->strikePixels;
  }
  // A failed load is remembered as 0, so it isn't retried for every measurement.
  impl_->advances.emplace(key, advance);
  return advance;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
  if (!FT_HAS_KERNING(impl_->face) || !Has(left) || !Has(right)) return 0.0f;
  impl_->UseSize(pixelSize);
  FT_Vector delta{};
  FT_Get_Kerning(impl_->face, impl_->Index(left), impl_->Index(right), FT_KERNING_DEFAULT, &delta);
  return delta.x * kFromFixed;
}

const Glyph* Font::Rasterise(char32_t code, int pixelSize) {
  if (!Has(code) && impl_->fallback && impl_->fallback->Has(code)) {
    return impl_->fallback->Rasterise(code, pixelSize);
  }
  const uint64_t key = Key(code, pixelSize);
  if (auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) return &found->second;
  if (!impl_->LoadGlyph(code, pixelSize, true)) return nullptr;
  // Reads the slot LoadGlyph has just filled, so nothing may load another glyph on this face in
  // between.
  if (impl_->bitmapStrike) return RasteriseStrike(code, pixelSize);
  const FT_GlyphSlot slot = impl_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph;
  glyph.atlas = &impl_->atlas;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = slot->advance.x * kFromFixed;
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width > 0 && height > 0) {  // a space has no picture, only an advance
    // Nothing is cached when there is no room, so the same call after ClearGlyphs rasterises
    // afresh.
    if (!impl_->atlas.Reserve(width, height, glyph.rect)) return nullptr;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      impl_->atlas.Write(glyph.rect, bitmap.buffer, bitmap.pitch);
    } else {
      // Rare monochrome strikes: widen each bit to full coverage.
      std::vector<uint8_t> gray(static_cast<size_t>(width) * height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // Eight pixels to a byte, leftmost in the highest bit: x = 10 reads byte 1 with mask
          // 0x20.
          const uint8_t bits = bitmap.buffer[y * bitmap.pitch + x / 8];
          gray[y * width + x] = (bits & (0x80 >> (x % 8))) ? 255 : 0;
        }
      }
      impl_->atlas.Write(glyph.rect, gray.data(), width);
    }
  }
  return &impl_->glyphs.emplace(key, glyph).first->second;
}

// A colour bitmap glyph, scaled from its one strike to the size asked for by averaging the
// texels each new texel covers.
const Glyph* Font::RasteriseStrike(char32_t code, int pixelSize) {
  const FT_GlyphSlot slot = impl_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const float scale = static_cast<float>(pixelSize) / impl_->strikePixels;
  Glyph glyph;
  glyph.atlas = &impl_->atlas;
  glyph.colour = true;
  glyph.left = static_cast<int>(std::lround(slot->bitmap_left * scale));
  glyph.top = static_cast<int>(std::lround(slot->bitmap_top * scale));
  glyph.advance = slot->advance.x * kFromFixed * scale;
  const int sourceWidth = static_cast<int>(bitmap.width);
  const int sourceHeight = static_cast<int>(bitmap.rows);
  // At least one texel each way, so a tiny size neither loses the glyph nor divides by zero below.
  const int width = std::max(1, static_cast<int>(std::lround(sourceWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(sourceHeight * scale)));
  // A glyph without a colour picture is still cached, with an empty rectangle and its advance.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA && sourceWidth > 0 && sourceHeight > 0) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      const int y0 = y * sourceHeight / height;
      // Rows y0 up to but not including y1 feed this texel. Five rows shrunk to two split as 0-1
      // and 2-4; when enlarging, the max keeps at least one row, so count is never zero. Columns
      // work alike.
      const int y1 = std::max(y0 + 1, (y + 1) * sourceHeight / height);
      for (int x = 0; x < width; ++x) {
        const int x0 = x * sourceWidth / width;
        const int x1 = std::max(x0 + 1, (x + 1) * sourceWidth / width);
        float sum[4] = {0, 0, 0, 0};  // premultiplied blue, green, red, alpha
        for (int sy = y0; sy < y1; ++sy) {
          const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(sy) * bitmap.pitch;
          for (int sx = x0; sx < x1; ++sx) {
            // Summing premultiplied values weights each colour by its alpha, so clear texels don't
            // darken the edges.
            for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + c];
          }
        }
        const float count = static_cast<float>((y1 - y0) * (x1 - x0));
        const float alpha = sum[3] / count;
        uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // Back to straight alpha, the overlay's colours.
        const float unpremultiply = alpha > 0.0f ? 255.0f / alpha : 0.0f;
        // Swaps blue-first to red-first. A red average of 64 at alpha 128 comes out as 127; the
        // min stops float rounding from passing 255.
        out[0] = static_cast<uint8_t>(std::min(255.0f, sum[2] / count * unpremultiply));
        out[1] = static_cast<uint8_t>(std::min(255.0f, sum[1] / count * unpremultiply));
        out[2] = static_cast<uint8_t>(std::min(255.0f, sum[0] / count * unpremultiply));
        out[3] = static_cast<uint8_t>(alpha);
      }
    }
    if (!impl_->atlas.Reserve(width, height, glyph.rect)) return nullptr;
    impl_->atlas.WriteRgba(glyph.rect, rgba.data(), width * 4);
  }
  return &impl_->glyphs.emplace(Key(code, pixelSize), glyph).first->second;
}

// Holds this font's own glyphs only; one drawn by the fallback names its atlas in Glyph::atlas.
GlyphAtlas& Font::Atlas() { return impl_->atlas; }

// Glyph records go together with the texels they point at, and every pointer from Rasterise dies
// here. Advances and metrics don't depend on the atlas, so they stay. The fallback is cleared too,
// as its atlas may be the full one.
void Font::ClearGlyphs() {
  impl_->glyphs.clear();
  impl_->atlas.Clear();
  if (impl_->fallback) impl_->fallback->ClearGlyphs();
}

}  // namespace kw
