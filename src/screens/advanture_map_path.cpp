/*
 * Draws the event's path: milestone pictures and labels, the bars between them, and the marker for
 * the current level. UpdateProgresses takes the current segment from EventActivityManager, lets
 * ShowMilestones settle all that lies before it, then sizes the current bar and puts the marker on
 * it. The scroll routines bring the matching part of the map into view.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "config/const_define.h"
#include "config/i18n.h"
#include "config/res.h"
#include "foundation/node_extensions.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "screens/advanture_main_view.h"
#include "ui/sorting_layers.h"
#include "ui/ui_helper.h"

namespace Orvantel::UI {
namespace {

// The map rests at one of these heights, and moves on to the next from each level of a list.
constexpr std::array SCROLL_STOPS{0.f, 0.185f, 0.44f, 0.667f, 0.91f, 1.f};
// Both lists must stay ascending for the search in StopFor, and hold one entry fewer than
// SCROLL_STOPS, as a level past the last entry uses the final stop.
constexpr std::array LEVELS_BY_48{13, 21, 24, 40, 48};
constexpr std::array LEVELS_BY_72{21, 35, 40, 65, 72};

// In the list for 48, level 12 gives stop 0, level 13 gives 0.185 because 21 is the first greater
// entry, and level 49 gives 1.
float StopFor(std::span<const int> levels) {
  return SCROLL_STOPS[std::ranges::upper_bound(levels, User().CurEventLevel()) - levels.begin()];
}

// At the end of the frame, when the content has its size.
Routine ScrollTo(Handle<ScrollView> view, float position) {
  co_await Timer::EndOfFrame();
  view->SetVerticalPosition(position);
}

void SetLength(Node& bar, float length) {
  bar.sizeDelta = {length, ConstDefine::ADVANTURE_PROGRESS_HGT};
}

// The marker stands on the upper edge of a level bar, and on the middle of an upright one.
float IndicatorOffset(float rotation) {
  constexpr float TOLERANCE = 0.01f;
  // Under a parent turned by 180 degrees the y axis points down, so -18 still lifts the marker on
  // the screen.
  if (std::abs(rotation - 180) < TOLERANCE) return -18;
  return std::abs(rotation - 270) < TOLERANCE ? 0 : 18;
}

}  // namespace

void AdvantureMainView::UpdateImages() {
  const int imageSet = EventActivityManager::Instance().GetImageId();
  for (int number = 1; const Handle<Image>& picture : mapImageList) {
    picture->sprite = UIHelper::GetEventMapSprite(imageSet, number++);
  }
}

void AdvantureMainView::UpdateLevelLabels() {
  const std::span<const int> milestones = EventActivityManager::Instance().GetEventLevelSegs();
  // There must be a label for each milestone.
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    levelLabelList[i]->SetText(std::to_string(milestones[i]));
  }
  // The marker is hidden on a milestone: with milestones 10 and 20, level 10 hides it and level 11
  // shows it.
  mapIndicator->SetActive(!std::ranges::binary_search(milestones, User().CurEventLevel()));
}

void AdvantureMainView::ResetProgresses() {
  for (const Handle<Node>& bar : progressImages) SetLength(*bar, 0);
}

void AdvantureMainView::UpdateProgresses() {
  const auto [segment, fraction] = EventActivityManager::Instance().GetPercentOfEvent();
  ShowMilestones(segment);
  // For segment 2 and fraction 0.5, bars 0 and 1 are full and bar 2 gets half its length. A
  // segment past the last bar has nothing to size.
  if (segment < std::ssize(progressImages)) {
    Node& bar = *progressImages[segment];
    SetLength(bar, fraction * ConstDefine::ADVANTURE_LEVEL_PROGRESS_LEN[segment]);
    PlaceIndicator(bar);
  }
  const std::string number = std::to_string(User().CurEventLevel());
  mapIndicatorText->SetText(number);
  levelText->SetText(I18N::T("UI_EVENT_LEVEL", number));
}

void AdvantureMainView::ShowFinishedPath() {
  // A current index one past the end makes every milestone count as passed and fills every bar
  // that has one.
  ShowMilestones(static_cast<int>(levelImageList.size()));
  mapIndicator->Hide();
}

// Also fills the bars that lead to the current one.
void AdvantureMainView::ShowMilestones(int current) {
  for (int i = 0; i < std::ssize(levelImageList); ++i) {
    const auto [sprite, color] =
        i < current    ? std::pair{"tex_adv_pass_level", ConstDefine::ADV_FONT_PASS_COLOR}
        : i == current ? std::pair{"tex_ads_cur_level", ConstDefine::ADV_FONT_CUR_COLOR}
                       : std::pair{"tex_adv_unlock_level", ConstDefine::ADV_FONT_UNLOCK_COLOR};
    SetSprite(*levelImageList[i], sprite, Res::ATLAS_COMMON);
    levelLabelList[i]->color = color;
    if (i < current && i < std::ssize(progressImages)) {
      SetLength(*progressImages[i], ConstDefine::ADVANTURE_LEVEL_PROGRESS_LEN[i]);
    }
  }
}

void AdvantureMainView::PlaceIndicator(Node& bar) {
  Node& marker = mapIndicator->GetNode();
  marker.SetParent(bar);
  SetLayer(GetComponentExt<Canvas>(marker), SortingLayer::TOP_BAR, 0);
  // The marker is a child of the bar and sits at its left end: a length of 60 gives x = -30. The
  // bar must therefore have its new length before this call.
  marker.position = {-0.5f * bar.sizeDelta.x, IndicatorOffset(bar.Parent()->rotation)};
}

Routine AdvantureMainView::ToBottom(Handle<ScrollView> view) { return ScrollTo(view, 0); }

Routine AdvantureMainView::ToTop(Handle<ScrollView> view) { return ScrollTo(view, 1); }

Routine AdvantureMainView::ToPosBy48(Handle<ScrollView> view) {
  return ScrollTo(view, StopFor(LEVELS_BY_48));
}

Routine AdvantureMainView::ToPosBy72(Handle<ScrollView> view) {
  return ScrollTo(view, StopFor(LEVELS_BY_72));
}

}  // namespace Orvantel::UI
