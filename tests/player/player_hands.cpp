/*
 * Turns what the player wants into pointer input at places on the screen. Taps by name and
 * pick-ups first wait until their target can be reached, while CloseCard acts at once or not at
 * all. A drag needs its order: the piece has to be caught before the finger's way to a cell can be
 * worked out.
 */
#include <fmt/format.h>

#include "config/i18n.h"
#include "engine/host/application.h"
#include "player/player.h"

namespace kelvadra {
namespace {

// Longer than any window takes to come in.
constexpr Seconds MOMENT = 3s;

}  // namespace

void Player::Tap(std::string_view name) {
  // A button of a window that is still growing would slip away between the press and the release.
  const auto standsStill = [&] {
    // Compares the spot before and after some frames: a button that slid by 2 meanwhile is not
    // tapped yet, one that moved by less than 1 is.
    const std::optional<Vec2> before = FreeSpotOn(name);
    if (before) Frames();
    const std::optional<Vec2> after = FreeSpotOn(name);
    return before && after && Length(*after - *before) < 1;
  };
  WaitUntil(standsStill, fmt::format("a chance to tap {}", name), MOMENT);
  Tap(*FreeSpotOn(name));
}

void Player::PickUp(Slot slot) {
  // Held by reference, so that a piece put into the slot during the wait is noticed.
  const Handle<Shape>& shape = GameManager::Instance().PutShapes().at(slot);
  WaitUntil([&] { return shape && IsFree(shape->GetNode(), OnScreen(shape)); },
            fmt::format("the piece of slot {}", slot), MOMENT);
  Press(OnScreen(shape));
}

void Player::HoldOver(Cell leftBottom) {
  if (!GameManager::Instance().CatchShape()) GiveUp("holds no piece");
  MoveTo(FingerFor(leftBottom));
}

Vec2 Player::FingerFor(Cell leftBottom) {
  const GameManager& game = GameManager::Instance();
  const Handle<Shape>& shape = game.CatchShape();
  // From the middle of the piece to the middle of its left bottom cell: a piece 3 wide and 2 high
  // gives -1 and -0.5 cell widths.
  const Vec2 corner = Vec2(1 - shape->shapeVector) * (ConstDefine::X_WID / 2.f);
  const Vec2 cell = OnScreen(game.GetGridMatrix().at(leftBottom.x).at(leftBottom.y));
  // Moves the finger by what the piece still lacks, so the distance between finger and piece is
  // kept.
  return Input::Current().PointerPosition() + cell - OnScreen(shape, corner);
}

void Player::Drag(Slot slot, Cell leftBottom) {
  PickUp(slot);
  HoldOver(leftBottom);
  Release();
}

// True only if a button was tapped; false means that no card was there or its button could not be
// reached yet.
bool Player::CloseCard() {
  if (!App().IsPaused() && !Sees("SampleConsent")) return false;
  const auto spot = FreeSpotOn(Sees("SampleInterstitial") ? "adClose" : "consentAllow");
  if (spot) Tap(*spot);
  return spot.has_value();
}

void Player::WatchVideo() {
  WaitUntil([this] { return Reads(I18N::T("UI_AD_REWARD_EARNED")); }, "a video's reward");
  Tap("adClose");
  WaitUntil([this] { return !Sees("SampleRewarded"); }, "the video to go");
}

}  // namespace kelvadra
