/*
 * Stores, shows and awards the event's medals. The award tab lists the stored ones in
 * mAwardedMedals, while the map holds a single mEventMedal, shown at once for a finished event or
 * revealed at the end of the award sequence. Medals and fireworks go back to PoolManager, and
 * ClearEventMedal resets the map's medal before either way of showing it.
 */
#include <algorithm>

#include <fmt/core.h>

#include "config/const_define.h"
#include "config/res.h"
#include "engine/tween/motions.h"
#include "foundation/random_picks.h"
#include "foundation/time_tool.h"
#include "frame/custom_param.h"
#include "puzzle/adventure/advanture_medal.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "resources/pool_manager.h"
#include "screens/advanture_main_view.h"

namespace Orvantel::UI {
namespace {

// Tweens are killed first, so that none goes on scaling a medal that is back in the pool.
void ReturnMedal(const Handle<Component>& medal) {
  if (!medal) return;
  KillTweens(medal);
  PoolManager::Instance()->Return(Res::PREFAB_MEDAL, medal);
}

}  // namespace

void AdvantureMainView::ArchiveMedal() {
  const std::span<const int> style = EventActivityManager::Instance().GetMedalStyle();
  // A style without exactly three parts stores nothing.
  if (style.size() != 3) return;
  const MedalInfo medal{style[0], style[1], style[2], TimeTool::GetDate().ToString()};
  if (!HasMedals(medal)) User().AddMedal(medal);
}

bool AdvantureMainView::HasMedals(const MedalInfo& medal) {
  // Only the date is compared, so a medal of another style earned on the same day counts as a
  // match.
  return std::ranges::count(User().Medals(), medal.date, &MedalInfo::date) > 0;
}

void AdvantureMainView::ShowMedals() {
  // The list is emptied before the medals are returned, so a medal cannot be returned twice.
  for (const Handle<Component>& medal : std::exchange(mAwardedMedals, {})) ReturnMedal(medal);
  awardRect->content->SetActive(!User().Medals().empty());
  nonMedalTip->SetActive(User().Medals().empty());
  for (const MedalInfo& medal : User().Medals()) {
    mAwardedMedals.emplace_back(EventActivityManager::BuildMedal(medal, awardRect->content));
  }
}

void AdvantureMainView::ShowEventMedal() {
  medalProgress->sizeDelta.x = MEDAL_BAR_LENGTH;
  grayMedal->Hide();
  mEventMedal = EventActivityManager::BuildMedal(EventActivityManager::Instance().GetMedalStyle(),
                                                 medalParent);
  // Held in mAward so that ClearEventMedal can cancel it if the particles have not started yet.
  mAward = Sequence(this).Call([this] {
    medalGetParticle->Show();
    medalGetParticle->Play();
  });
}

// Every drawing of the map starts from the placeholder, so that no medal outlasts its event.
void AdvantureMainView::ClearEventMedal() {
  // The sequence must stop before the medal is returned, or a pending RevealMedal could put a new
  // one on the cleared map.
  mAward.Kill();
  ReturnMedal(std::exchange(mEventMedal, nullptr));
  medalProgress->sizeDelta.x = 0;
  medalGetParticle->Hide();
  grayMedal->Show();
}

void AdvantureMainView::PlayGetMedalAnim() {
  ClearEventMedal();
  StartRoutine(this, ToTop(mapRect));

  // Read now, because the event may roll over before its medal appears.
  const std::span<const int> style = EventActivityManager::Instance().GetMedalStyle();
  const Vec2 fullBar{MEDAL_BAR_LENGTH, ConstDefine::ADVANTURE_PROGRESS_HGT};
  // The bar fills from 0.1 to 0.9 seconds, fireworks go off at 0.9 and 1.4, the placeholder goes
  // at 1.8 and the medal appears at 1.9.
  mAward = Sequence(this)
               .Wait(0.1s)
               .Append(ResizeTo(medalProgress, fullBar, 0.8s).Ease(Ease::OutCirc))
               .Call([] { PlaySound(Res::SOUND_FIREWORKS); })
               .Call([this] { PlayFireworks(); })
               .Wait(0.5s)
               .Call([this] { PlayFireworks(); })
               .Wait(0.4s)
               .Call([this] { grayMedal->Hide(); })
               .Wait(0.1s)
               .Call([this, style] { RevealMedal(style); });
}

void AdvantureMainView::RevealMedal(std::span<const int> style) {
  medalGetParticle->Show();
  medalGetParticle->Play();
  PlaySound(Res::SOUND_GET_CUP);
  mEventMedal = EventActivityManager::BuildMedal(style, medalParent);
  // Without a medal there is nothing to scale, though the particles and the sound have already
  // played.
  if (!mEventMedal) return;
  mEventMedal->GetNode().SetScale(0);
  ScaleTo(mEventMedal, 1, 0.5s).Ease(CustomParam::Instance()->medalComeoutParam.AnimationCurve);
}

void AdvantureMainView::PlayFireworks() {
  for (const Handle<Node>& anchor : {fireworksParent1, fireworksParent2}) {
    const std::string path =
        fmt::format("Assets/Game/GameRes/Prefabs/Game/prefab_firework_{}.prefab",
                    GetRandom(ConstDefine::FIRE_WORKS_COLORS));
    const Handle<ParticleSystem> firework = PoolManager::Instance()->Take<ParticleSystem>(path);
    firework->GetNode().PlaceUnder(*anchor);
    firework->GetNode().SetScale(1);
    firework->Play();
    // The path is kept with the firework because its colour was picked at random, and it must go
    // back under the path it was taken from.
    Delay(5s, [path, firework] { PoolManager::Instance()->Return(path, firework); });
  }
}

}  // namespace Orvantel::UI
