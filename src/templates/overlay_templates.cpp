/*
 * Builds the loading and floating message windows and the coin, and hands each view the parts that
 * it keeps hold of.
 */
#include "screens/ad_loading_view.h"
#include "screens/common_float_tips_ui.h"
#include "templates/builders.h"
#include "templates/kit.h"

namespace kelvadra {

void BuildAdLoadingView(Node& root) {
  auto& view = AddWindow<AdLoadingView>(root, UIType::PopUp);
  AddDimmer(view, 0.93f);
  view.loadingIcon = AddSprite(view.uiRoot, "tex_spinner", {0, 70}, 1.5f);
  AddLabel(view.uiRoot, "UI_AD_LOADING", OUTLINED_TEXT.Sized(64), {0, -100}, 900);
}

void BuildFloatTips(Node& root) {
  auto& view = AddWindow<CommonFloatTipsUI>(root, UIType::PopUp);
  view.msgBg = AddBar(view.uiRoot, "tex_toast", {}, {1000, 124});
  // The text may be 910 wide on a bar of 1000, which leaves 45 at either end.
  view.msgText = AddLabel(view.uiRoot, "", PLAIN_TEXT.Sized(50), {}, 910);
}

void BuildCoin(Node& root) { AddSprite(root, "tex_coin"); }

}  // namespace kelvadra
