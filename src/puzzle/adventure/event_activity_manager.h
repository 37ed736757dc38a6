#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/game_types.h"
#include "engine/scene/node.h"
#include "foundation/singleton.h"
#include "puzzle/adventure/level_parser.h"

namespace OrvantelTable {
struct Tab_Eventconfig;
struct Tab_Eventlevel;
}  // namespace OrvantelTable

namespace Vostrel::Scripts::Game {

class AdvantureMedal;

// A place on an event's map: the milestone last reached, and how much of the way to the next.
struct EventPosition {
  int segment = 0;
  float fraction = 0;
};

// The adventure's rotation of events, and the level that the player has reached in the current one.
class EventActivityManager final : public Singleton<EventActivityManager> {
 public:
  void Init() override;

  // Moves on to the next event when this one has expired, and says whether it did.
  bool CheckInProgressEvent();

  std::int64_t GetEventEndTimeStamp() const;
  int GetMaxEventId() const;

  // -1 while no event is in use.
  int GetInProgressEventLevelCount() const;

  // The sixteen milestone levels.
  std::span<const int> GetEventLevelSegs() const;
  EventPosition GetPercentOfEvent() const;
  int GetImageId() const;
  std::string GetCurrentEventName() const;
  std::string GetLastEventName() const;

  // Belt, background and centre; empty when the event has no row.
  std::span<const int> GetMedalStyle() const;

  // The first shows no date, and gives null without a style. The caller returns the medal to the
  // pool of Res::PREFAB_MEDAL.
  static AdvantureMedal* BuildMedal(std::span<const int> style, NodeRef parent);
  static AdvantureMedal* BuildMedal(const MedalInfo& medal, NodeRef parent);

  // The current level, in event_levels.cpp.
  int CombineEventLevelId() const;
  std::optional<EventLevel> GetAdventureEventLevel() const;
  EventTargetType GetTargetType() const;
  bool IsGemTargetLevel() const;
  int GetTargetsTotalCount() const;

  // The range of losses in a row after which the level gets easier; empty without a row.
  std::span<const int> GetSimpleNum() const;

  // Empty when the level's row is missing or its targets are unusable.
  std::vector<TargetInfo> GetTargets() const;
  static std::vector<TargetInfo> TargetsOf(const Tab_Eventlevel& row);

  // Whether the level has both a layout and targets.
  bool IsLevelPlayable() const;

 private:
  friend Singleton;

  EventActivityManager() = default;

  void InitProgressEventId();
  const Tab_Eventconfig* EventRow() const;
  const Tab_Eventlevel* LevelRow() const;

  int mInProgressEventId = -1;
};

}  // namespace Vostrel::Scripts::Game
