/*
 * Counts how the rating window fares and runs the store's review flow. Init loads the stored
 * values before it subscribes, so the handlers go on from what was last saved. Events then change
 * the counters, and mNeedCheck stops the saved ones from changing once it is false. The review
 * runs apart from this, as one coroutine that requests it and a second that launches it.
 */
#include "services/rate_controller.h"

#include "engine/storage/save_store.h"
#include "foundation/common_utils.h"
#include "foundation/time_tool.h"
#include "frame/game_events.h"
#include "frame/game_facade.h"

namespace Vostrel::Scripts::Rate {
namespace {

// A player who has closed the window more often than this is no longer tracked.
constexpr int MAX_CLOSE_COUNT = 3;

}  // namespace

void RateController::Init() {
  mCurWinCountInGameSession = 0;
  LoadData();
  // Compared only here, after loading: 3 closes leave checking on, and a fourth turns it off at
  // the next Init, not at once.
  if (mCurCloseCount > MAX_CLOSE_COUNT) mNeedCheck = false;
  mReviewManager = &ReviewService::Current();
  SubscribeToEvents();
}

void RateController::SubscribeToEvents() {
  EventManager::Register<GameEvents::RateClose>().Subscribe([this](const auto&) {
    if (!mNeedCheck) return;
    ++mCurCloseCount;
    SaveData();
  });
  EventManager::Register<GameEvents::RecordRateOpen>().Subscribe([this](const auto&) {
    if (!mNeedCheck) return;
    mLastOpenRateTime = TimeTool::GetCurTimeStamp();
    SaveData();
  });
  EventManager::Register<GameEvents::RecordRateWinCount>().Subscribe(
      [this](const auto&) { ++mCurWinCountInGameSession; });
  EventManager::Register<GameEvents::RecordHasRate>().Subscribe([this](const auto&) {
    mNeedCheck = false;
    SaveData();
  });
}

Routine RateController::GetReviewInfo() {
  const auto request = mReviewManager->RequestReviewFlow();
  while (!request->isDone) co_await Timer::NextFrame();
  if (request->errorCode != 0) {
    mReviewInfo.reset();
    co_return;
  }
  // Set before StartupReview starts, because that coroutine launches nothing while mReviewInfo is
  // empty.
  mReviewInfo = request->result;
  CommonUtils::StartCoroutine(StartupReview());
  co_await Timer::NextFrame();
}

Routine RateController::StartupReview() {
  if (mReviewInfo) {
    const auto launch = mReviewManager->LaunchReviewFlow(*mReviewInfo);
    while (!launch->isDone) co_await Timer::NextFrame();
    // The info serves one launch, whether it succeeds or not, so another launch needs a new
    // request.
    mReviewInfo.reset();
    if (launch->errorCode != 0) co_return;
  }
  co_await Timer::NextFrame();
}

void RateController::PreparePlayerReivewInfo() { CommonUtils::StartCoroutine(GetReviewInfo()); }

void RateController::OpenGoogleInAppReview() { CommonUtils::StartCoroutine(GetReviewInfo()); }

bool RateController::CheckRateOpen(Action callback) {
  mAfterRateCloseCallback = callback;
  // PopRate is asked only when there is a callback and checking is on. If it answers true, the
  // callback is merely kept; otherwise it runs at once.
  if (callback && !(mNeedCheck && User().PopRate())) callback();
  return false;
}

void RateController::LoadData() {
  Saves().Load(LAST_OPEN_RATE_TIME, mLastOpenRateTime);
  Saves().Load(CUR_CLOSE_COUNT, mCurCloseCount);
  // The key holds mNeedCheck as it stands, so false, not true, marks a player who has rated.
  Saves().Load(RECORD_HAS_RATE, mNeedCheck);
}

void RateController::SaveData() const {
  Saves().Save(LAST_OPEN_RATE_TIME, mLastOpenRateTime);
  Saves().Save(CUR_CLOSE_COUNT, mCurCloseCount);
  Saves().Save(RECORD_HAS_RATE, mNeedCheck);
}

}  // namespace Vostrel::Scripts::Rate
