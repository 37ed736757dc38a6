/*
 * Gives out a control's stream of clicks, with the click sound already attached.
 */
#include "ui/click_stream.h"

#include "config/res.h"
#include "engine/input/input.h"
#include "frame/game_facade.h"

namespace Orvantel {

Stream<> OrvantelAPIExtension::OnPointerWithSoundClickAsObservable(const Handle<Component>& control,
                                                                   std::string_view /*sfxPath*/) {
  if (!control) return {};
  // Repeated calls for one control share its trigger, and so the same stream.
  const Stream<>& clicks = control->GetNode().GetOrAdd<PointerTrigger>().clicks;
  clicks.Subscribe(control, [] { PlaySound(Res::SND_UI_CLICK); });
  return clicks;
}

}  // namespace Orvantel
