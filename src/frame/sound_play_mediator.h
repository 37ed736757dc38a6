#pragma once

#include "engine/mvc/mediator.h"
#include "resources/sound_manager.h"

namespace Vostrel::Scripts::Sound {

// Turns the sound notifications into plays, as far as the player's two switches allow.
class SoundPlayMediator final : public Mediator {
 public:
  static constexpr std::string_view NAME = "SoundManager";

  explicit SoundPlayMediator(SoundManager& manager) : Mediator(NAME), mManager(manager) {}

  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;

 private:
  void PlayEffect(std::string_view path, bool once, SoundCallback then);
  void HandleMusic(const Notification& notification);

  Handle<SoundManager> mManager;
};

}  // namespace Vostrel::Scripts::Sound
