/*
 * Opens one font file twice, with FreeType for bitmaps and with HarfBuzz for shaping, coverage and
 * line metrics. The load function fills an Impl and hands out a FontFace only when both have
 * opened, so the other methods use the handles without checks. Rasterising changes the size and
 * glyph slot of the FreeType face although it is const, so one FontFace must not rasterise on two
 * threads at once.
 */
#include "engine/text/FontFace.h"

#include "engine/text/detail/TextLog.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct FontDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;
using FontPtr = std::unique_ptr<hb_font_t, FontDeleter>;

LibraryPtr openLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    textLog("FreeType failed to start");
    return nullptr;
  }
  return LibraryPtr(library);
}

// HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face.
// Dropping the local references here leaves the returned font as the sole owner of the chain.
FontPtr openShapingFont(const std::string& path, int faceIndex) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  return FontPtr(font);
}

}  // namespace

struct FontFace::Impl {
  std::string path;
  int faceIndex = 0;
  std::string family;
  // Members are destroyed in reverse order, so the face closes before its library.
  // FT_Done_FreeType also frees any faces still open, and the other order would free the face
  // twice.
  LibraryPtr library;
  FacePtr face;
  FontPtr shaping;
  hb_font_extents_t extents{};
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(const std::string& path, int faceIndex) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->faceIndex = faceIndex;
  impl->library = openLibrary();
  if (!impl->library) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(impl->library.get(), path.c_str(), faceIndex, &face) != 0) {
    textLog("cannot open font " + path + " face " + std::to_string(faceIndex));
    return nullptr;
  }
  // Owned from here on, so the early returns below close the face.
  impl->face.reset(face);
  if (!FT_IS_SCALABLE(face)) {
    textLog("font " + path + " has no outlines, not used");
    return nullptr;
  }
  impl->shaping = openShapingFont(path, faceIndex);
  if (!impl->shaping) {
    textLog("cannot read font " + path + " for shaping");
    return nullptr;
  }
  // No scale was set on the font, so HarfBuzz reports the extents in font units.
  hb_font_get_h_extents(impl->shaping.get(), &impl->extents);
  impl->family = face->family_name ? face->family_name : "";
  // "Noto Sans" with style "Bold" becomes "Noto Sans Bold", while a Regular face keeps the bare
  // family name.
  if (face->style_name && std::strcmp(face->style_name, "Regular") != 0)
    impl->family += std::string(" ") + face->style_name;
  return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

std::vector<std::string> FontFace::familyNames(const std::string& path) {
  std::vector<std::string> names;
  LibraryPtr library = openLibrary();
  if (!library) return names;
  FT_Face first = nullptr;
  // Index -1 asks FreeType only how many faces the file holds.
  if (FT_New_Face(library.get(), path.c_str(), -1, &first) != 0) return names;
  const long count = first->num_faces;
  FT_Done_Face(first);
  for (long i = 0; i < count; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), i, &face) != 0) {
      // An empty name holds the place of an unreadable face, so positions in the list stay equal
      // to face indices.
      names.emplace_back();
      continue;
    }
    names.emplace_back(face->family_name ? face->family_name : "");
    FT_Done_Face(face);
  }
  return names;
}

const std::string& FontFace::path() const { return impl_->path; }
int FontFace::faceIndex() const { return impl_->faceIndex; }
const std::string& FontFace::familyName() const { return impl_->family; }

bool FontFace::hasCodepoint(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the missing-glyph box, so it does not count as coverage.
  return hb_font_get_nominal_glyph(impl_->shaping.get(), codepoint, &glyph) && glyph != 0;
}

int FontFace::unitsPerEm() const { return static_cast<int>(impl_->face->units_per_EM); }
int FontFace::ascender() const { return impl_->extents.ascender; }
int FontFace::descender() const { return impl_->extents.descender; }
int FontFace::lineGap() const { return impl_->extents.line_gap; }

std::optional<GlyphBitmap> FontFace::rasterise(std::uint32_t glyphId, int pixelSize) const {
  FT_Face face = impl_->face.get();
  // Zero and negative sizes become 1; a negative one would turn huge in the unsigned cast below.
  const int size = std::max(pixelSize, 1);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return std::nullopt;
  // Light hinting snaps only vertically, so the shaper's horizontal advances still hold.
  if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return std::nullopt;
  // The bitmap belongs to the face's glyph slot and is overwritten by the next load, hence the
  // copy into out.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;  // colour or mono glyphs: blank
  // Source rows may be padded, output rows are not: with width 5 and pitch 8, row 2 is read at
  // byte 16 and written at 10. An empty glyph such as a space has no rows to copy.
  for (int row = 0; row < out.height; ++row)
    std::memcpy(&out.pixels[static_cast<size_t>(row) * out.width],
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, static_cast<size_t>(out.width));
  return out;
}

// Still owned by this FontFace; callers must not destroy it or keep it longer.
hb_font_t* FontFace::shapingFont() const { return impl_->shaping.get(); }

}  // namespace engine
