#include "screens/common_float_tips_ui.h"

#include "config/i18n.h"
#include "config/res.h"
#include "engine/tween/motions.h"
#include "resources/pool_manager.h"

namespace Orvantel::UI {
namespace {

// Below the record ribbon, which crosses the middle of the board, and above the score of a result.
constexpr Vec2 LASTING_PLACE{0, -90};

// Time enough to read a sentence twice over.
constexpr Seconds LASTING_TIME = 3s;

}  // namespace

void CommonFloatTipsUI::Init(std::string_view message) {
  msgBg->color = msgText->color = WHITE;
  GetNode().SetLocalPosition({});
  msgText->SetFont(I18N::fontAsset);
  msgText->SetText(message);
}

void CommonFloatTipsUI::Show(Action callback) {
  Delay(0.2s, [this, callback = std::move(callback)] { Rise(callback); });
}

void CommonFloatTipsUI::Linger(Action callback) {
  GetNode().SetLocalPosition(LASTING_PLACE);
  Sequence(this)
      .Wait(LASTING_TIME)
      .Append(FadeTo(msgBg, 0, 0.8s).Ease(Ease::InQuad))
      .Join(FadeTo(msgText, 0, 0.8s).Ease(Ease::InQuad))
      .Call([this, callback = std::move(callback)] {
        PoolManager::Instance()->Return(Res::PREFAB_COMMON_FLOAT_TIPS, this);
        callback();
      });
}

// The fade starts slowly, or the message would be gone before it could be read.
void CommonFloatTipsUI::Rise(Action callback) {
  Sequence(this)
      .Append(MoveInWorldTo(this, GetNode().WorldPosition() + Vec2{0, 2}, 1.5s))
      .Join(FadeTo(msgBg, 0, 0.8s).Ease(Ease::InQuad))
      .Join(FadeTo(msgText, 0, 0.8s).Ease(Ease::InQuad))
      .Join(Sequence(this).Wait(0.2s).Call(std::move(callback)))
      .Call([this] { PoolManager::Instance()->Return(Res::PREFAB_COMMON_FLOAT_TIPS, this); });
}

}  // namespace Orvantel::UI
