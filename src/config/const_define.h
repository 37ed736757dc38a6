#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "config/board_geometry.h"
#include "config/board_patterns.h"
#include "config/game_types.h"
#include "engine/core/geometry.h"

// The fixed numbers of the game. Lengths are in units of the 1080 x 1920 design.
namespace Vostrel::Scripts::ConstDefine {

inline constexpr int X_WID = 114;
inline constexpr int Y_HGT = 114;
inline constexpr int PUT_SHAPE_COUNT = 3;

// The lowest score at which a classic game offers the revive.
inline constexpr int FAILED_REVIVE_SCORE = 500;
inline constexpr int CLEAR_BOARD_SCORE = 300;
inline constexpr std::array GAME_REVIVE_SHAPES{1, 2, 3, 6, 7};

inline constexpr int BG_WIDTH = 1080;
inline constexpr int BG_HEIGHT = 1920;
inline constexpr int NOTCH_SCR_DOWN_SHIFT = 60;
inline constexpr int DRAG_SHAPE_Y_SHIFT = -450;

// The shortest gap between interstitials after the first week, in seconds.
inline constexpr int AD_SHOW_GAP_TIME = 15;
inline constexpr float IN_GAME_MUSIC_BG_VOL = 0.7f;
inline constexpr int LOCAL_NOTI_CONTENT_COUNT = 21;

inline constexpr std::string_view TABLE_CONFIG_NAME = "Table.bytes";
inline constexpr std::string_view TWICE_REWARD = "twice.reward.in.reward";
inline constexpr std::string_view ANDROID_CHANNEL_ID = "kv_android_callback_channel";

// Each column's (left, right) and each row's (upper, lower) edge, from the board's centre.
inline constexpr std::array<Vec2, X_NUM> GRID_X_BOUNDS{{
    {-523.5f, -408.5f},
    {-408.5f, -292},
    {-292, -175.5f},
    {-175.5f, -59},
    {-59, 57.5f},
    {57.5f, 174.5f},
    {174.5f, 290.5f},
    {290.5f, 407},
    {407, 523.5f},
}};
inline constexpr std::array<Vec2, Y_NUM> GRID_Y_BOUNDS{{
    {523.5f, 408.5f},
    {408.5f, 292},
    {292, 175.5f},
    {175.5f, 59},
    {59, -57.5f},
    {-57.5f, -174.5f},
    {-174.5f, -290.5f},
    {-290.5f, -407},
    {-407, -523.5f},
}};

// The edges are not evenly spaced, so they are given one by one. These checks catch an edge left
// out, and a board that no longer fits the design's width.
consteval bool AreEdgesInOrder(const auto& bounds, float direction) {
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const bool isContinued = i == 0 || bounds[i].x == bounds[i - 1].y;
    if (!isContinued || (bounds[i].y - bounds[i].x) * direction <= 0) return false;
  }
  return true;
}
static_assert(AreEdgesInOrder(GRID_X_BOUNDS, 1) && AreEdgesInOrder(GRID_Y_BOUNDS, -1));
static_assert(GRID_X_BOUNDS.back().y - GRID_X_BOUNDS.front().x <= BG_WIDTH);
static_assert(X_NUM * X_WID <= BG_WIDTH);

// The tray's slots, from its centre.
inline constexpr std::array<Vec2, PUT_SHAPE_COUNT> SHAPE_POSITIONS{{{-356, 0}, {0, 0}, {356, 0}}};

inline constexpr std::array GEN_SHAPE_COLORS{
    GridType::Green, GridType::Orange, GridType::DarkBlue, GridType::LightBlue,
    GridType::Red,   GridType::Yellow, GridType::Purple};

inline constexpr std::array<std::pair<GridType, Color>, 7> GRID_TYPE_COLORS{{
    {GridType::DarkBlue, {0.29f, 0.4f, 0.85f}},
    {GridType::LightBlue, {0.32f, 0.67f, 0.84f}},
    {GridType::Red, {0.73f, 0.25f, 0.24f}},
    {GridType::Yellow, {0.85f, 0.67f, 0.22f}},
    {GridType::Orange, {0.9f, 0.51f, 0.22f}},
    {GridType::Green, {0.36f, 0.73f, 0.28f}},
    {GridType::Purple, {0.65f, 0.26f, 0.73f}},
}};

// Gems and empty cells have no display colour.
constexpr std::optional<Color> GridTypeColor(GridType type) {
  for (const auto& [key, color] : GRID_TYPE_COLORS) {
    if (key == type) return color;
  }
  return std::nullopt;
}

inline constexpr Color ADV_TOGGLE_SELECTED_COLOR = WHITE;
inline constexpr Color ADV_TOGGLE_UNSELECTED_COLOR{0.22f, 0.34f, 0.65f};
inline constexpr Color ADV_FONT_PASS_COLOR{0.11f, 0.31f, 0.04f};
inline constexpr Color ADV_FONT_CUR_COLOR = WHITE;
inline constexpr Color ADV_FONT_UNLOCK_COLOR{0.67f, 0.54f, 0.87f};
inline constexpr Color ADV_TIMER_COLOR{0.93f, 0.78f, 0.22f};
inline constexpr Color ADV_UNLOCK_COLOR{0.77f, 0.28f, 0.23f};

// The milestone levels that bound the fifteen segments of an event's map.
inline constexpr std::array ADVANTURE_LEVEL_SEGS_48{1,  3,  6,  9,  12, 15, 18, 21,
                                                    24, 27, 30, 33, 36, 40, 44, 48};
inline constexpr std::array ADVANTURE_LEVEL_SEGS_72{1,  5,  10, 15, 20, 25, 30, 35,
                                                    40, 45, 50, 55, 60, 65, 70, 72};
inline constexpr std::array ADVANTURE_LEVEL_SEGS_120{1,  9,  17, 25, 33, 41,  49,  57,
                                                     65, 73, 81, 89, 97, 105, 113, 120};

// The drawn length of each segment.
inline constexpr std::array ADVANTURE_LEVEL_PROGRESS_LEN{300, 466, 300, 300, 466, 300, 300, 466,
                                                         300, 300, 466, 300, 300, 466, 300};
inline constexpr int ADVANTURE_PROGRESS_HGT = 36;

inline constexpr std::array<std::string_view, 5> FIRE_WORKS_COLORS{"yellow", "red", "blue", "green",
                                                                   "purple"};

// The spacing of the target icons, by their number.
inline constexpr std::array GAP_OF_TARGETS{90, 90, 170, 135, 110, 90};

}  // namespace Vostrel::Scripts::ConstDefine
