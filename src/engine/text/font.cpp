/*
 * Opens a typeface from memory with both FreeType and HarfBuzz and gives its measures in em.
 * FreeType supplies the metrics behind the cap height and the test for ink, while HarfBuzz turns
 * text into placed glyphs. Both read the bytes that the Font owns. Shaping reuses one buffer and
 * InkOf one glyph slot, so a font serves one thread at a time.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <hb.h>

namespace engine {
namespace {

// The shaper makes the fixed spaces from the plain one where a font lacks them.
constexpr std::u32string_view BLANKS = U" \t\r\n\u00A0\u2009\u200B\u202F\u3000";

// Joined letters would close up under an outline and could not follow an arch.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

// In its full square this mark would stand apart from the outline of its headline.
constexpr char32_t WIDE_EXCLAMATION_MARK = U'！';

int NextSerial() {
  static int last = 0;
  return ++last;
}

// The metrics are in font units and lie in the face's glyph slot, which the next load overwrites.
// Null also stands for a glyph that loads but has no height.
const FT_Glyph_Metrics* InkOf(FT_Face face, char32_t character) {
  const FT_UInt glyph = FT_Get_Char_Index(face, character);
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return nullptr;
  return face->glyph->metrics.height > 0 ? &face->glyph->metrics : nullptr;
}

}  // namespace

struct Font::Libraries {
  ~Libraries() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    // Closing the library frees its faces too, so `face` needs no call of its own.
    FT_Done_FreeType(freeType);
  }

  bool Open(const std::string& file) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&freeType) != 0 ||
        FT_New_Memory_Face(freeType, bytes, std::ssize(file), 0, &face) != 0) {
      return false;
    }
    hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, {}, {});
    hb_face_t* tables = hb_face_create(blob, 0);
    shaper = hb_font_create(tables);
    // The shaper holds a reference to the face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return FT_IS_SCALABLE(face);
  }

  FT_Library freeType = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

Font::Font(std::string name, std::string file, FontMaterialPtr material)
    : mName(std::move(name)),
      mFile(std::move(file)),
      mMaterial(std::move(material)),
      mLibraries(std::make_unique<Libraries>()),
      mSerial(NextSerial()) {
  // Reads the member, as the parameter has been moved from. mFile is declared before mLibraries
  // and so outlives it.
  if (!mLibraries->Open(mFile)) throw std::runtime_error("not an outline font");
  const FT_Glyph_Metrics* capital = InkOf(&Face(), 'H');
  mCapHeight =
      static_cast<float>(capital ? capital->height : Face().ascender) / Face().units_per_EM;
}

Font::~Font() = default;

FT_FaceRec_& Font::Face() const { return *mLibraries->face; }

bool Font::Draws(char32_t character) const {
  return BLANKS.find(character) != BLANKS.npos || InkOf(&Face(), character);
}

void Font::Shape(std::u32string_view text, std::vector<Glyph>& glyphs) const {
  hb_buffer_t* buffer = mLibraries->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (std::uint32_t index = 0; index < text.size(); ++index) {
    hb_buffer_add(buffer, text[index], index);
  }
  // Set before the guess, which fills in only what is unset and could choose right to left from
  // the script.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(mLibraries->shaper, buffer, &NO_LIGATURES, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = Face().units_per_EM;
  glyphs.clear();
  for (unsigned index = 0; index < count; ++index) {
    const hb_glyph_position_t& place = places[index];
    glyphs.push_back({infos[index].codepoint, infos[index].cluster, place.x_advance / em,
                      Vec2(place.x_offset, place.y_offset) / em});
    if (Glyph& glyph = glyphs.back(); text[glyph.cluster] == WIDE_EXCLAMATION_MARK) {
      // An advance of 1 em becomes 0.5 and the glyph moves left by 0.25, so ink centred at 0.5
      // ends up at 0.25, the middle of the narrower space.
      glyph.advance /= 2;
      glyph.offset.x -= glyph.advance / 2;
    }
  }
}

}  // namespace engine
