/*
 * Sets up the frame that windows share. SetUpWindow has to come first, since AddDialog hangs its
 * panel on the uiRoot made there.
 */
#include "templates/kit.h"

namespace kelvadra {

void SetUpWindow(UIWindowBase& window, UIType layer) {
  Node& root = window.GetNode();
  root.Stretch();
  root.Add<Canvas>();
  window.uiType = layer;
  window.uiRoot = AddStretched(root, "uiRoot");
}

Image& AddDimmer(UIWindowBase& window, float alpha) {
  Image& dimmer = Named("bgMask", AddShade(window, Palette::DIMMER.WithAlpha(alpha)));
  // The uiRoot is already a child of the window, so the dimmer is moved ahead of it to lie behind
  // the content.
  dimmer.GetNode().SetAsFirstSibling();
  window.bgMask = dimmer;
  return dimmer;
}

Node& AddDialog(UIWindowBase& window, std::string_view titleKey, Vec2 size, Vec2 at) {
  AddDimmer(window);
  Node& panel = AddPanel(window.uiRoot, at, size);
  // The ribbon's tails leave room for a close button.
  AddRibbon(panel, titleKey, {0, size.y / 2 + 8}, size.x - 360);
  return panel;
}

}  // namespace kelvadra
