#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reactive/routine.h"
#include "foundation/singleton.h"
#include "frame/stored_stamps.h"
#include "services/outside/review_service.h"

namespace Vostrel::Scripts::Rate {

// Runs the store's review flow for a player who agrees to rate the game, and keeps count of how
// the rating window has fared.
class RateController final : public Singleton<RateController> {
 public:
  static constexpr std::string_view LAST_OPEN_RATE_TIME = RATING_STAMP_KEY;
  static constexpr std::string_view CUR_CLOSE_COUNT = "cur.close.count";
  static constexpr std::string_view RECORD_HAS_RATE = "record.has.rate";

  void Init() override;

  // Asks for a review flow and launches it. A failure ends it without a word to the player.
  Routine GetReviewInfo();
  Routine StartupReview();

  // Both start GetReviewInfo.
  void PreparePlayerReivewInfo();
  void OpenGoogleInAppReview();

  // Never opens the window, so the answer is always false.
  bool CheckRateOpen(Action callback);

  const Action& AfterRateCloseCallback() const { return mAfterRateCloseCallback; }
  void SetAfterRateCloseCallback(Action callback) { mAfterRateCloseCallback = std::move(callback); }

  void LoadData();
  void SaveData() const;

 private:
  friend Singleton;

  RateController() = default;

  void SubscribeToEvents();

  std::int64_t mLastOpenRateTime = 0;
  int mCurCloseCount = 0;
  int mCurWinCountInGameSession = 0;
  bool mNeedCheck = true;
  Action mAfterRateCloseCallback;
  ReviewService* mReviewManager = nullptr;
  std::optional<ReviewInfo> mReviewInfo;
};

}  // namespace Vostrel::Scripts::Rate
