#include "screens/common_float_tips_ui.h"

#include <algorithm>

#include "config/i18n.h"
#include "config/res.h"
#include "engine/tween/motions.h"
#include "resources/pool_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

// Below the record ribbon, which crosses the middle of the board.
constexpr Vec2 LASTING_PLACE{0, -90};

// Between the plate and the edges of the room that a window gives it.
constexpr float CLEARANCE = 6;

// The headlines of the result windows begin below this, from the top of the screen.
constexpr float HEADLINE_TOP = 180;

// Time enough to read a sentence twice over.
constexpr Seconds LASTING_TIME = 3s;

}  // namespace

void CommonFloatTipsUI::Init(std::string_view message) {
  msgBg->color = msgText->color = WHITE;
  GetNode().SetLocalPosition({});
  GetNode().SetScale(1);
  msgText->SetFont(I18N::fontAsset);
  msgText->SetText(message);
}

void CommonFloatTipsUI::Show(Action callback) {
  Delay(0.2s, [this, callback = std::move(callback)] { Rise(callback); });
}

void CommonFloatTipsUI::Linger(Action callback) {
  Sequence(this)
      .Wait(LASTING_TIME)
      .Append(FadeTo(msgBg, 0, 0.8s).Ease(Ease::InQuad))
      .Join(FadeTo(msgText, 0, 0.8s).Ease(Ease::InQuad))
      .Call([this, callback = std::move(callback)] {
        PoolManager::Instance()->Return(Res::PREFAB_COMMON_FLOAT_TIPS, this);
        callback();
      });
}

// A room lower than the plate takes it smaller, text and all.
void CommonFloatTipsUI::Fit(const std::optional<Rect>& room) {
  Node& node = GetNode();
  const float height = msgBg->GetNode().Size().y;
  if (!room) {
    node.SetScale(1);
    return node.SetLocalPosition(LASTING_PLACE);
  }
  const Node& parent = *node.Parent();
  const float low = parent.WorldToLocal(room->min).y, high = parent.WorldToLocal(room->max).y;
  node.SetScale(std::min(1.f, (high - low - 2 * CLEARANCE) / height));
  node.SetLocalPosition({0, (low + high) / 2});
}

Rect AboveTheHeadline() {
  const Node& root = *UIManager::Instance()->uiRootNode;
  Rect room = UIManager::Instance()->ScreenRect();
  room.min.y = root.LocalToWorld({0, (1 - root.pivot.y) * root.Size().y - HEADLINE_TOP}).y;
  return room;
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
