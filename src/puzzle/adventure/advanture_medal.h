#pragma once

#include <string_view>

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts::Game {

// The pooled medal of an event, stacked from three pictures.
class AdvantureMedal final : public Component {
 public:
  Handle<Image> backBelt;
  Handle<Image> centerBg;
  Handle<Image> centerStyle;
  Handle<Image> foreBelt;
  Handle<Node> shadow;
  Handle<Label> dateText;

  void InitStyle(int beltNum, int centerBgNum, int centerStyleNum, std::string_view dateStr,
                 bool hideDate);
};

}  // namespace Vostrel::Scripts::Game
