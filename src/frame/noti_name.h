#pragma once

#include <string_view>

// The notifications that set off a command.
namespace Vostrel::Scripts::Commands {

inline constexpr std::string_view START_UP = "start.up";
inline constexpr std::string_view INIT_PROXIES = "init.proxies";

}  // namespace Vostrel::Scripts::Commands

// The notifications that mediators listen to.
namespace Vostrel::Scripts::NotiName {

inline constexpr std::string_view LOADING_COMPLETED = "loading.completed";
inline constexpr std::string_view STOP_SOUND = "stop.sound";
inline constexpr std::string_view PLAY_HOME_BG_MUSIC = "play.home.bg.music";
inline constexpr std::string_view PLAY_GAME_BG_MUSIC = "play.game.bg.music";
inline constexpr std::string_view FADE_IN_GAME_BG_MUSIC = "fade.in.game.bg.music";
inline constexpr std::string_view PAUSE_BG_MUSIC = "pause.bg.music";
inline constexpr std::string_view INIT_NEW_GAME = "init.new.game";
inline constexpr std::string_view PLAY_SCORE_ANIM = "play_score_anim";
inline constexpr std::string_view UPDATE_DAILY_BONUS_DOUBLE = "update.daily.bonus.double";
inline constexpr std::string_view JUST_RECEIVE_BY_CHAP_REWARD = "just.receove.by.chap.reward";
inline constexpr std::string_view PLAY_ADD_BTN_ANIM = "play.add.btn.anim";
inline constexpr std::string_view UPDATE_COMBO_STATE = "update.combo.state";
inline constexpr std::string_view RESET_SCORE_TEXT = "reset.score";
inline constexpr std::string_view UPDATE_AWARD_RED_TIP = "update.award.red.tip";
inline constexpr std::string_view REFRESH_GAME_UI_WHEN_RESTART = "refresh.game.ui.when.restart";
inline constexpr std::string_view UPDATE_CLEARABLE_PAIRS = "update.clearable.pairs";
inline constexpr std::string_view UPDATE_COIN_VIEW = "update.coin.view";
inline constexpr std::string_view REFRESH_BANNER = "refresh.banner";
inline constexpr std::string_view GENERATE_SHAPES_CHECK = "generate.shapes.check";
inline constexpr std::string_view GAME_REVIVE = "game.revive";
inline constexpr std::string_view COMBO_TIPS_IDLE = "combo.tips.idle";
inline constexpr std::string_view COMBO_TIPS_EXP = "combo.tips.exp";
inline constexpr std::string_view COMBO_TIPS_HIDE = "combo.tips.hide";
inline constexpr std::string_view SHOW_EVENT_LEVEL_COMPLETE_BAR = "show.event.level.complete.bar";
inline constexpr std::string_view CONTINUE_TIMER = "continue.timer";
inline constexpr std::string_view SET_SCORE_DIRECTLY = "set.score.directly";
inline constexpr std::string_view STOP_GUIDE_HAND = "stop.guide.hand";
inline constexpr std::string_view GUIDE_STEP_1 = "guide.step.1";
inline constexpr std::string_view GUIDE_STEP_2 = "guide.step.2";
inline constexpr std::string_view GUIDE_STEP_3 = "guide.step.3";

// The rest carry a body.

// float: an increment of progress.
inline constexpr std::string_view LOADING_PROGRESS_UPDATE = "loading.progress.update";

// std::string_view: the path of the clip.
inline constexpr std::string_view PLAY_SOUND = "play.sound";

// SoundParam.
inline constexpr std::string_view PLAY_SOUND_ONCE = "play.sound.once";

// float: the volume to reach.
inline constexpr std::string_view FADE_OUT_GAME_BG_MUSIC = "fade.out.game.bg.music";

// int: the points to add.
inline constexpr std::string_view UPDATE_SCORE_TEXT = "update.score.text";

// bool.
inline constexpr std::string_view SET_GAME_BOTTOM_VISIBLE = "set.game.bottom.vivisble";

// int: the tray slot of the placed piece.
inline constexpr std::string_view REMOVE_PUTED_SHAPE_INDEX = "remove.puted.shape.index";

// The saved pieces of the current mode's record.
inline constexpr std::string_view PUT_SHAPE_FROM_LOCAL_DATA = "put.shape.from.local.data";

// GridType: the collected gem.
inline constexpr std::string_view UPDATE_DIAMOND_TARGET_VIEW = "update.diamond.target.view";

// bool.
inline constexpr std::string_view PLAY_START_FLASH_SCREEN = "play.start.flash.screen";

// Action: what follows the flash.
inline constexpr std::string_view PLAY_FLASH_SCREEN_FROM_FAILED =
    "play.start.flash.screen.from.failed";

}  // namespace Vostrel::Scripts::NotiName
