#pragma once

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "platform/headless/asset_archive.h"
#include "platform/headless/headless_host.h"
#include "support/temp_folder.h"

// A running engine on a headless host. Unless told otherwise, it has the cooked assets and an empty
// data folder of its own. Positions are in screen space.
class TestEngine {
 public:
  static constexpr engine::Seconds FRAME{1.0 / 60};

  // The cooked assets: the asset folder, or the archive of it that KELVADRA_ASSET_ARCHIVE names,
  // as a phone would keep them.
  static std::unique_ptr<platform::AssetSource> CookedAssets() {
    if (const char* archive = std::getenv("KELVADRA_ASSET_ARCHIVE")) {
      return std::make_unique<platform::AssetArchive>(archive);
    }
    return std::make_unique<platform::AssetFolder>(KELVADRA_ASSETS);
  }

  // One of them; throws when it is missing.
  static std::string CookedAsset(const std::filesystem::path& path) {
    std::optional<std::string> bytes = CookedAssets()->Read(path);
    if (!bytes) throw std::runtime_error(path.string() + " is not among the cooked assets");
    return std::move(*bytes);
  }

  explicit TestEngine(engine::DeviceFacts facts = {},
                      std::unique_ptr<platform::AssetSource> assets = CookedAssets())
      : host(Completed(std::move(facts)), std::move(assets)) {}
  TestEngine(engine::DeviceFacts facts, const std::filesystem::path& assetFolder)
      : TestEngine(std::move(facts), std::make_unique<platform::AssetFolder>(assetFolder)) {}

  void Frames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
      host.AdvanceClock(FRAME);
      runFrame();
    }
  }

  // In whole frames, as few as cover the time.
  void Advance(engine::Seconds time) { Frames(static_cast<int>(std::ceil(time / FRAME - 1e-6))); }

  // Each of these runs one frame for every event that it sends.
  void Send(engine::HostEvent event) {
    host.Send(std::move(event));
    Frames();
  }
  void Press(engine::Vec2 position) { Point(engine::PointerEvent::Kind::Down, position); }
  void MoveTo(engine::Vec2 position) { Point(engine::PointerEvent::Kind::Move, position); }
  void Release(engine::Vec2 position) { Point(engine::PointerEvent::Kind::Up, position); }
  void Release() { Release(mPointer); }
  void Tap(engine::Vec2 position) {
    Press(position);
    Release();
  }
  void Hit(engine::Key key) {
    Send(engine::KeyEvent{key, true});
    Send(engine::KeyEvent{key, false});
  }
  void Back() { Hit(engine::Key::Back); }
  void Type(std::string text) { Send(engine::TextEvent{std::move(text)}); }
  void Pause() { Send(engine::LifeEvent::Pause); }
  void Resume() { Send(engine::LifeEvent::Resume); }
  void Quit() { Send(engine::LifeEvent::Quit); }

  TempFolder folder;
  platform::HeadlessHost host;
  engine::Engine loop{host};

  // Every frame goes through this, so that a benchmark can measure it.
  engine::Action runFrame = [this] { loop.Frame(); };

 private:
  engine::DeviceFacts Completed(engine::DeviceFacts facts) const {
    if (facts.dataFolder.empty()) facts.dataFolder = folder.Path();
    if (facts.deviceId.empty()) facts.deviceId = "test-device";
    // Tests read the disk right after a pause, as a phone's system may end the process then, so
    // they wait for it as such a device does, however busy the machine.
    facts.longestPauseSave = std::chrono::minutes(1);
    return facts;
  }

  void Point(engine::PointerEvent::Kind kind, engine::Vec2 position) {
    mPointer = position;
    Send(engine::PointerEvent{kind, position});
  }

  engine::Vec2 mPointer{};
};
