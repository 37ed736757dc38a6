/*
 * Reads and decodes a fixed set of pictures on construction, keeps them by path, and hands them to
 * the asset store when Register is called.
 */
#include "app/first_pictures.h"

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/picture.h"
#include "templates/kit.h"

namespace kelvadra {

FirstPictures::FirstPictures(const platform::AssetSource& assets) {
  const std::string atlas(Res::ATLAS_COMMON);
  for (const std::string& path :
       {std::string(HOME_BACKGROUND), atlas + ".png", atlas + ".tex_logo.png"}) {
    auto picture =
        MakePicture(path, assets.Read(path).value_or(""), Decoding::Ahead, RereadAsset(path));
    // A picture that could not be made gets no entry, so Register never passes on a null one.
    if (picture) mPictures[path] = std::move(picture);
  }
}

void FirstPictures::Register() const {
  for (const auto& [path, picture] : mPictures) Assets().Register(path, picture);
}

}  // namespace kelvadra
