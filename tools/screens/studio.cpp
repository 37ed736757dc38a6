#include "screens/studio.h"

#include <fmt/core.h>

namespace kelvadra {

void Studio::Shoot(TestEngine& game, std::string_view state) {
  const std::string name = fmt::format("{}-{}", tour, state);
  ++shots;
  if (!name.starts_with(wanted)) return;
  // Texts are rasterised for the scale, so a frame has to pass.
  game.host.SetPixelScale(scale);
  game.host.LimitTextures(textures);
  game.Frames();
  game.host.Screenshot(folder / fmt::format("{:02}-{}-{}.png", shots, name, facts.language));
}

}  // namespace kelvadra
