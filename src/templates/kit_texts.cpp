/*
 * Builds the labels of the templates. AddText makes a box one line high and applies the look;
 * AddLabel and AddNumber then tag it either with a text key or as something translation leaves
 * alone. Paragraphs, headlines and ribbons are labels with a few settings changed afterwards.
 */
#include "resources/asset_loader.h"
#include "templates/kit.h"
#include "ui/localize.h"

namespace kelvadra {
namespace {

Label& AddText(NodeRef parent, std::string_view name, const TextLook& look, Vec2 at, float width) {
  Node& node = AddNode(parent, name, at, {width, look.size * TextStyle().lineSpacing});
  Label& label = node.Add<Label>(AssetLoader::LoadAsset<Font>(Res::FONT_EN));
  if (!look.material.empty())
    label.SetMaterial(AssetLoader::LoadAsset<FontMaterial>(look.material));
  label.style.size = look.size;
  label.style.align = look.align;
  label.color = look.color;
  return label;
}

}  // namespace

Label& AddLabel(NodeRef parent, std::string_view key, const TextLook& look, Vec2 at, float width) {
  Label& label = AddText(parent, key, look, at, width);
  // The tag has to be there before Localize runs, which reads the key from it.
  label.GetNode().Add<I18NTextMeshPro>().i18nCode = key;
  // A window does this when it opens, but not every template is a window.
  Localize(label);
  return label;
}

Label& AddParagraph(NodeRef parent, std::string_view key, Vec2 at, Vec2 size,
                    const TextLook& look) {
  Label& label = AddLabel(parent, key, look, at, size.x);
  label.GetNode().sizeDelta = size;
  label.style.wraps = true;
  return label;
}

Label& AddNumber(NodeRef parent, std::string_view name, const TextLook& look, Vec2 at,
                 float width) {
  Label& label = AddText(parent, name, look, at, width);
  // Makes Localize keep the label's own font, and without a key it sets no text either.
  label.GetNode().Add<I18NTextMeshPro>().ignore = true;
  label.SetText("0");
  return label;
}

Label& AddHeadline(NodeRef parent, std::string_view key, Vec2 at, Color color) {
  Label& label = AddLabel(parent, key, HEADLINE_TEXT.Sized(184).Tinted(color), at, 920);
  label.style.arch = 25;
  return label;
}

Label& AddRibbon(NodeRef parent, std::string_view key, Vec2 at, float width) {
  const Image& ribbon = Named("ribbon", AddBar(parent, "tex_ribbon", at, {width, 128}));
  return AddLabel(ribbon, key, TITLE_TEXT, {0, 20}, width - 60);
}

Label& FitToText(Label& label) {
  label.fitsWidth = true;
  float& width = label.GetNode().sizeDelta.x;
  // `width` refers to the node's own size, so the limit has to be taken before the next step
  // shrinks it. A box of 340 round a text of 200 becomes 200 wide and may grow back to 340.
  label.maxWidth = width;
  // The label itself fits only when its text next changes.
  width = std::min(width, label.PreferredSize().x);
  return label;
}

}  // namespace kelvadra
