#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/font_material.h"

struct FT_FaceRec_;

namespace engine {

// A typeface at no particular size. Its measures are in em.
class Font final : public Asset, public std::enable_shared_from_this<Font> {
 public:
  struct Glyph {
    std::uint32_t id;       // 0 for a character that the font lacks.
    std::uint32_t cluster;  // The index of the first character that it stands for.
    float advance;
    Vec2 offset;
  };

  // Takes the bytes of a TrueType or OpenType file; throws std::runtime_error if they are not one.
  Font(std::string name, std::string file, FontMaterialPtr material);
  ~Font() override;

  const std::string& Name() const { return mName; }

  // The plain face, which a label has until it is given another material.
  const FontMaterialPtr& Material() const { return mMaterial; }

  float CapHeight() const { return mCapHeight; }

  // Whether the character leaves ink, or is meant to leave none. Some fonts list characters that
  // they have no outline for.
  bool Draws(char32_t character) const;

  // Replaces `glyphs` by those of the text, kerned, from left to right.
  void Shape(std::u32string_view text, std::vector<Glyph>& glyphs) const;

  // For the glyph atlas. No two fonts ever have the same serial.
  FT_FaceRec_& Face() const;
  int Serial() const { return mSerial; }

 private:
  struct Libraries;

  std::string mName;
  std::string mFile;
  FontMaterialPtr mMaterial;
  std::unique_ptr<Libraries> mLibraries;
  float mCapHeight = 0;
  int mSerial;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace engine
