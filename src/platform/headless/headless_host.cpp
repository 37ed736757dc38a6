/*
 * Plays a device on a clock that moves only in Wait, so a script of timed events runs without real
 * waiting. Send files events by their due time, Wait moves the clock towards the next one, and
 * PollEvent hands out what has come due. Present just remembers the list; drawing happens when a
 * picture is asked for, on a screen made at first need.
 */
#include "platform/headless/headless_host.h"

#include <fstream>

#include <glm/common.hpp>

#include "engine/render/png.h"
#include "platform/device_error.h"
#include "platform/headless/faulty_disk.h"
#include "platform/headless/offscreen_screen.h"

namespace platform {

using namespace engine;

namespace {

// Stands in until the first Present, so that Screenshot has a list to draw.
const DrawList NOTHING_DRAWN;

}  // namespace

HeadlessHost::HeadlessHost(DeviceFacts facts, std::unique_ptr<AssetSource> assets)
    : mFacts(std::move(facts)),
      mAssets(std::move(assets)),
      mDrawList(&NOTHING_DRAWN),
      mDisk(std::make_shared<FaultyDisk>()) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::SetDiskFault(std::error_code fault) { mDisk->SetFault(fault); }

void HeadlessHost::SetReadFault(std::error_code fault) { mDisk->SetReadFault(fault); }

// The same disk is shared with the caller, so a fault set later reaches those who already hold it.
std::shared_ptr<engine::FileOperations> HeadlessHost::Disk() { return mDisk; }

void HeadlessHost::Send(HostEvent event, Seconds delay) {
  mScript.emplace(mNow + delay, std::move(event));
}

std::optional<std::string> HeadlessHost::ReadAsset(const std::filesystem::path& path) {
  return mAssets ? mAssets->Read(path) : std::nullopt;
}

Bitmap HeadlessHost::Screenshot() {
  if (!mScreen) mScreen = std::make_unique<OffscreenScreen>(mTextureCeiling);
  const Vec2i size = glm::round(Vec2(mFacts.screenSize) * mPixelScale);
  return mScreen->Draw(*mDrawList, mFacts.screenSize, size);
}

Bitmap HeadlessHost::Screenshot(const std::filesystem::path& pngFile) {
  Bitmap picture = Screenshot();
  // The flush is part of the condition, since a write error may show up only when the buffer is
  // emptied.
  if (!(std::ofstream(pngFile, std::ios::binary) << EncodePng(picture) << std::flush)) {
    throw DeviceError("cannot write " + pngFile.string());
  }
  return picture;
}

void HeadlessHost::LoseContext() {
  // A phone has given up the old context before it makes the new one.
  const bool hadContext = mScreen != nullptr;
  mScreen.reset();
  if (hadContext) mScreen = std::make_unique<OffscreenScreen>(mTextureCeiling);
  Send(LifeEvent::ContextLost);
}

Bitmap HeadlessHost::Capture(const DrawList& list) {
  if (!mScreen) mScreen = std::make_unique<OffscreenScreen>(mTextureCeiling);
  return mScreen->Capture(list, mFacts.screenSize);
}

WallTime HeadlessHost::WallClock() const {
  return mWallStart + std::chrono::round<WallTime::duration>(mNow);
}

std::optional<HostEvent> HeadlessHost::PollEvent() {
  // An event due exactly now is handed out.
  if (mScript.empty() || mScript.begin()->first > mNow) return std::nullopt;
  return std::move(mScript.extract(mScript.begin()).mapped());
}

void HeadlessHost::Wait(Seconds earliest, std::optional<Seconds> latest) {
  // Taking the flag clears it, so one wake shortens one wait.
  if (mIsWoken.exchange(false)) latest = earliest;
  // With no time limit and no event to come, the wait would never end, so the script is given a
  // Quit.
  if (!latest && mScript.empty()) Send(LifeEvent::Quit);
  Seconds end = latest.value_or(Seconds::max());
  if (!mScript.empty()) end = std::min(end, mScript.begin()->first);
  // From 10 s, with earliest 11 and latest 15, an event at 13 stops the clock at 13, and an
  // overdue one at 9 stops it at 11. The clock never runs backwards.
  mNow = std::max({mNow, earliest, end});
}

void HeadlessHost::Present(const DrawList& list) {
  // Only the address is kept, so the list must live until the next Present or the last Screenshot.
  mDrawList = &list;
  ++mPresentCount;
  if (mReducedLeft > 0) --mReducedLeft;
}

}  // namespace platform
