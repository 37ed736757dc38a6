/*
 * Measures and draws the frame rate: OnUpdate keeps a moving average of the frame time, and OnGui
 * shows its inverse and answers the corner buttons.
 */
#include "services/developer/fps.h"

#include <fmt/format.h>

#include "engine/host/application.h"
#include "services/developer/console_command.h"

namespace Vostrel::Scripts::Utils {
namespace {

constexpr float SMOOTHING = 0.1f;

}  // namespace

void FPS::OnUpdate() {
  // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
  // 0.021 s, so one slow frame hardly stirs the figure.
  deltaTime += (static_cast<float>(App().DeltaTime().count()) - deltaTime) * SMOOTHING;

  // A loop that rests has no rate to show.
  App().RequestFrame();
  GuiComponent::OnUpdate();
}

void FPS::OnGui() {
  const Vec2 screen(App().ScreenSize());
  const auto lineHeight = static_cast<float>(App().ScreenSize().y * 2 / 100);
  if (GuiButton({0, 0, 200, 70}) && console) console->ToggleHistory();
  if (GuiButton({screen.x - 200, screen.y - 70, 200, 70})) {
    ::Game::ConsoleCommand::Instance()->Active();
  }

  fmt::memory_buffer rate;
  // The average starts at 0, which must not be divided by.
  fmt::format_to(std::back_inserter(rate), "   FPS: {:.0f}", deltaTime > 0 ? 1 / deltaTime : 0);
  GuiLabel({5, 15, screen.x, lineHeight}, {rate.data(), rate.size()}, mStyle);
  GuiLabel({screen.x - 160, screen.y - 55, screen.x, lineHeight}, "Console", mStyle);
}

}  // namespace Vostrel::Scripts::Utils
