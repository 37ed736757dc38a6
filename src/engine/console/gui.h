#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace engine {

// In screen pixels. Unlike everywhere else, y is measured down from the top.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float fontSize = 28;
  Color textColor = WHITE;
  Color background = CLEAR;
};

// A developer's overlay, declared anew in each pass. It lies above every sorting layer, and its
// node may be anywhere in the scene.
class GuiComponent : public Component {
 public:
  // Without a font only the backgrounds are drawn.
  FontPtr font;

 protected:
  // Once a frame. What a pass does not declare is not shown.
  virtual void OnGui() = 0;

  // The text is not cut to the rectangle.
  void GuiLabel(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});

  // Takes the touches on its rectangle; true in the pass after a click.
  bool GuiButton(const GuiRect& rect, std::string_view caption = {}, const GuiStyle& style = {});

  // An override must call these.
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  class Widget;

  Widget& Declare(const GuiRect& rect, std::string_view text, const GuiStyle& style);
  void HideUndeclared();

  Handle<Node> mCanvas;
  std::vector<Widget*> mWidgets;
  std::size_t mDeclared = 0;
};

}  // namespace engine
