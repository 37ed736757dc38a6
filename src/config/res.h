/*
 * Gives names to the asset paths that other code asks for, as compile-time string views without
 * any logic. They run in groups: numbered shapes, interface pieces, board effects, sounds,
 * atlases, fonts with their materials, and last the configuration, the table and the manifest. The
 * views point at string literals, so they can be kept for the whole run without a copy. Nothing
 * here checks that a file exists: a misspelt path compiles and shows only when it is looked up.
 */
#pragma once

#include <string_view>

// The path of every asset that the game asks for by name. A constant is called after its file.
namespace VostrelConst::Res {

// A constant drops the folder and the extension and puts the rest in capitals, so files with one
// stem in two folders would clash over the name. The shapes run from 1 to 68 without a gap, and
// the number in a constant is the number in its path. Keep the two equal: a swapped pair would
// still compile and give the wrong prefab.
inline constexpr std::string_view PREFAB_SHAPE_1 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_1.prefab";
inline constexpr std::string_view PREFAB_SHAPE_2 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_2.prefab";
inline constexpr std::string_view PREFAB_SHAPE_3 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_3.prefab";
inline constexpr std::string_view PREFAB_SHAPE_4 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_4.prefab";
inline constexpr std::string_view PREFAB_SHAPE_5 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_5.prefab";
inline constexpr std::string_view PREFAB_SHAPE_6 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_6.prefab";
inline constexpr std::string_view PREFAB_SHAPE_7 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_7.prefab";
inline constexpr std::string_view PREFAB_SHAPE_8 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_8.prefab";
inline constexpr std::string_view PREFAB_SHAPE_9 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_9.prefab";
// The numbers carry no leading zero, so a path put together from a number takes it as plain
// decimal: 7 gives prefab_shape_7, and 07 would match nothing. Sorted as text, prefab_shape_10
// comes before prefab_shape_2, so a sorted list of these paths is not in the order of the numbers.
inline constexpr std::string_view PREFAB_SHAPE_10 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_10.prefab";
inline constexpr std::string_view PREFAB_SHAPE_11 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_11.prefab";
inline constexpr std::string_view PREFAB_SHAPE_12 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_12.prefab";
inline constexpr std::string_view PREFAB_SHAPE_13 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_13.prefab";
inline constexpr std::string_view PREFAB_SHAPE_14 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_14.prefab";
inline constexpr std::string_view PREFAB_SHAPE_15 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_15.prefab";
inline constexpr std::string_view PREFAB_SHAPE_16 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_16.prefab";
inline constexpr std::string_view PREFAB_SHAPE_17 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_17.prefab";
inline constexpr std::string_view PREFAB_SHAPE_18 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_18.prefab";
inline constexpr std::string_view PREFAB_SHAPE_19 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_19.prefab";
inline constexpr std::string_view PREFAB_SHAPE_20 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_20.prefab";
inline constexpr std::string_view PREFAB_SHAPE_21 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_21.prefab";
inline constexpr std::string_view PREFAB_SHAPE_22 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_22.prefab";
inline constexpr std::string_view PREFAB_SHAPE_23 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_23.prefab";
inline constexpr std::string_view PREFAB_SHAPE_24 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_24.prefab";
inline constexpr std::string_view PREFAB_SHAPE_25 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_25.prefab";
inline constexpr std::string_view PREFAB_SHAPE_26 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_26.prefab";
inline constexpr std::string_view PREFAB_SHAPE_27 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_27.prefab";
inline constexpr std::string_view PREFAB_SHAPE_28 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_28.prefab";
inline constexpr std::string_view PREFAB_SHAPE_29 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_29.prefab";
inline constexpr std::string_view PREFAB_SHAPE_30 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_30.prefab";
inline constexpr std::string_view PREFAB_SHAPE_31 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_31.prefab";
inline constexpr std::string_view PREFAB_SHAPE_32 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_32.prefab";
inline constexpr std::string_view PREFAB_SHAPE_33 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_33.prefab";
inline constexpr std::string_view PREFAB_SHAPE_34 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_34.prefab";
inline constexpr std::string_view PREFAB_SHAPE_35 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_35.prefab";
inline constexpr std::string_view PREFAB_SHAPE_36 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_36.prefab";
inline constexpr std::string_view PREFAB_SHAPE_37 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_37.prefab";
inline constexpr std::string_view PREFAB_SHAPE_38 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_38.prefab";
inline constexpr std::string_view PREFAB_SHAPE_39 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_39.prefab";
inline constexpr std::string_view PREFAB_SHAPE_40 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_40.prefab";
inline constexpr std::string_view PREFAB_SHAPE_41 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_41.prefab";
inline constexpr std::string_view PREFAB_SHAPE_42 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_42.prefab";
inline constexpr std::string_view PREFAB_SHAPE_43 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_43.prefab";
inline constexpr std::string_view PREFAB_SHAPE_44 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_44.prefab";
inline constexpr std::string_view PREFAB_SHAPE_45 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_45.prefab";
inline constexpr std::string_view PREFAB_SHAPE_46 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_46.prefab";
inline constexpr std::string_view PREFAB_SHAPE_47 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_47.prefab";
inline constexpr std::string_view PREFAB_SHAPE_48 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_48.prefab";
inline constexpr std::string_view PREFAB_SHAPE_49 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_49.prefab";
inline constexpr std::string_view PREFAB_SHAPE_50 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_50.prefab";
inline constexpr std::string_view PREFAB_SHAPE_51 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_51.prefab";
inline constexpr std::string_view PREFAB_SHAPE_52 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_52.prefab";
inline constexpr std::string_view PREFAB_SHAPE_53 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_53.prefab";
inline constexpr std::string_view PREFAB_SHAPE_54 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_54.prefab";
inline constexpr std::string_view PREFAB_SHAPE_55 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_55.prefab";
inline constexpr std::string_view PREFAB_SHAPE_56 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_56.prefab";
inline constexpr std::string_view PREFAB_SHAPE_57 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_57.prefab";
inline constexpr std::string_view PREFAB_SHAPE_58 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_58.prefab";
inline constexpr std::string_view PREFAB_SHAPE_59 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_59.prefab";
inline constexpr std::string_view PREFAB_SHAPE_60 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_60.prefab";
inline constexpr std::string_view PREFAB_SHAPE_61 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_61.prefab";
inline constexpr std::string_view PREFAB_SHAPE_62 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_62.prefab";
inline constexpr std::string_view PREFAB_SHAPE_63 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_63.prefab";
inline constexpr std::string_view PREFAB_SHAPE_64 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_64.prefab";
inline constexpr std::string_view PREFAB_SHAPE_65 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_65.prefab";
inline constexpr std::string_view PREFAB_SHAPE_66 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_66.prefab";
inline constexpr std::string_view PREFAB_SHAPE_67 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_67.prefab";
// The highest shape. No constant here holds the count, so code that goes through the shapes by
// number takes its limit from elsewhere, and a shape 69 added below does not raise that limit by
// itself.
inline constexpr std::string_view PREFAB_SHAPE_68 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_shape_68.prefab";

inline constexpr std::string_view PREFAB_COIN = "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab";
inline constexpr std::string_view PREFAB_MEDAL =
    "Assets/Game/GameRes/Prefabs/UI/prefab_medal.prefab";
inline constexpr std::string_view PREFAB_SCORE_ITEM =
    "Assets/Game/GameRes/Prefabs/UI/prefab_score_item.prefab";
inline constexpr std::string_view PREFAB_COMMON_FLOAT_TIPS =
    "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
// The five greetings from here on use the same words as the five SOUND_VOICE constants: good,
// great, awesome, excellent and unbelievable. The two groups stand in different orders, so pair a
// greeting with its voice by the word and not by the position.
inline constexpr std::string_view PREFAB_GREET_GOOD =
    "Assets/Game/GameRes/Prefabs/UI/prefab_greet_good.prefab";
inline constexpr std::string_view PREFAB_GREET_GREAT =
    "Assets/Game/GameRes/Prefabs/UI/prefab_greet_great.prefab";
inline constexpr std::string_view PREFAB_GREET_AWESOME =
    "Assets/Game/GameRes/Prefabs/UI/prefab_greet_awesome.prefab";
inline constexpr std::string_view PREFAB_GREET_EXCELLENT =
    "Assets/Game/GameRes/Prefabs/UI/prefab_greet_excellent.prefab";
inline constexpr std::string_view PREFAB_GREET_UNBELIEVABLE =
    "Assets/Game/GameRes/Prefabs/UI/prefab_greet_unbelievable.prefab";

// One effect for each of the seven colours of GridType, and none for gems or empty cells. The file
// names spell a colour as ColorName returns it, so "LightBlue" fits
// VFX_Eliminate_LightBlue.prefab, while the constant runs the words together. For a gem ColorName
// is empty, and a path made from it would end in "VFX_Eliminate_.prefab", which is none of these.
inline constexpr std::string_view VFX_ELIMINATE_RED =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_Red.prefab";
inline constexpr std::string_view VFX_ELIMINATE_YELLOW =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_Yellow.prefab";
inline constexpr std::string_view VFX_ELIMINATE_DARKBLUE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_DarkBlue.prefab";
inline constexpr std::string_view VFX_ELIMINATE_GREEN =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_Green.prefab";
// The order of the colours is not that of GridType: Orange has the number 1 there but stands fifth
// here. An array filled in this order must not be indexed by the enumeration's value.
inline constexpr std::string_view VFX_ELIMINATE_ORANGE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_Orange.prefab";
inline constexpr std::string_view VFX_ELIMINATE_LIGHTBLUE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_LightBlue.prefab";
inline constexpr std::string_view VFX_ELIMINATE_PURPLE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_Purple.prefab";
// A second set for the same seven colours in the same order, with "sq_" in lower case before the
// colour. String views compare by exact case, so "VFX_Eliminate_Sq_Red" would be a different path.
// A new colour needs an entry in this set and in the one above to be covered by both.
inline constexpr std::string_view VFX_ELIMINATE_SQ_RED =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_Red.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_YELLOW =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_Yellow.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_DARKBLUE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_DarkBlue.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_GREEN =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_Green.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_ORANGE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_Orange.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_LIGHTBLUE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_LightBlue.prefab";
inline constexpr std::string_view VFX_ELIMINATE_SQ_PURPLE =
    "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_Purple.prefab";

inline constexpr std::string_view PREFAB_COMBO =
    "Assets/Game/GameRes/Prefabs/Game/prefab_combo.prefab";
inline constexpr std::string_view PREFAB_BEST_SCORE_VFX =
    "Assets/Game/GameRes/Prefabs/Game/prefab_best_score_vfx.prefab";
inline constexpr std::string_view PREFAB_DIAMOND_TARGET_STAR =
    "Assets/Game/GameRes/Prefabs/Game/prefab_diamond_target_star.prefab";
// The five colours are those of ConstDefine::FIRE_WORKS_COLORS, which spells them in lower case as
// these file names do: "blue" fits prefab_firework_blue.prefab. That array starts with yellow and
// this group with blue, so an index into the array does not select the constant at the same place
// here.
inline constexpr std::string_view PREFAB_FIREWORK_BLUE =
    "Assets/Game/GameRes/Prefabs/Game/prefab_firework_blue.prefab";
inline constexpr std::string_view PREFAB_FIREWORK_PURPLE =
    "Assets/Game/GameRes/Prefabs/Game/prefab_firework_purple.prefab";
inline constexpr std::string_view PREFAB_FIREWORK_GREEN =
    "Assets/Game/GameRes/Prefabs/Game/prefab_firework_green.prefab";
inline constexpr std::string_view PREFAB_FIREWORK_YELLOW =
    "Assets/Game/GameRes/Prefabs/Game/prefab_firework_yellow.prefab";
inline constexpr std::string_view PREFAB_FIREWORK_RED =
    "Assets/Game/GameRes/Prefabs/Game/prefab_firework_red.prefab";
inline constexpr std::string_view PREFAB_MEDAL_GET_VFX =
    "Assets/Game/GameRes/Prefabs/Game/prefab_medal_get_vfx.prefab";
// In spite of the start of its name this is not one of the numbered shapes: it lies in
// Prefabs/Game, not in Prefabs/UI. A search for PREFAB_SHAPE_ therefore finds one constant more
// than the 68.
inline constexpr std::string_view PREFAB_SHAPE_COME_OUT =
    "Assets/Game/GameRes/Prefabs/Game/prefab_shape_come_out.prefab";
inline constexpr std::string_view PREFAB_TOUCH_VFX =
    "Assets/Game/GameRes/Prefabs/Game/prefab_touch_vfx.prefab";

// The extension is part of the path, and the sounds mix .mp3 and .wav. A sound converted from one
// format to the other needs its path changed here, although the constant's name stays the same.
inline constexpr std::string_view SND_BACKGROUND = "Assets/Game/GameRes/Audios/snd_background.mp3";
inline constexpr std::string_view SND_UI_CLICK = "Assets/Game/GameRes/Audios/snd_ui_click.mp3";
// Another asset than SND_UI_CLICK: only the start of the file name differs, "sound" against "snd".
// Putting one constant in place of the other makes the code ask for a different file.
inline constexpr std::string_view SOUND_UI_CLICK = "Assets/Game/GameRes/Audios/sound_ui_click.mp3";
inline constexpr std::string_view SOUND_UI_NEW_SCORE =
    "Assets/Game/GameRes/Audios/sound_ui_new_score.mp3";
inline constexpr std::string_view SOUND_UI_ITEM_APPEAR =
    "Assets/Game/GameRes/Audios/sound_ui_item_appear.mp3";
inline constexpr std::string_view SOUND_VOICE_UNBELIEVABLE =
    "Assets/Game/GameRes/Audios/sound_voice_unbelievable.wav";
inline constexpr std::string_view SOUND_VOICE_EXCELLENT =
    "Assets/Game/GameRes/Audios/sound_voice_excellent.wav";
inline constexpr std::string_view SOUND_VOICE_GREAT =
    "Assets/Game/GameRes/Audios/sound_voice_great.wav";
inline constexpr std::string_view SOUND_VOICE_GOOD =
    "Assets/Game/GameRes/Audios/sound_voice_good.wav";
inline constexpr std::string_view SOUND_VOICE_AWESOME =
    "Assets/Game/GameRes/Audios/sound_voice_awesome.wav";
// These are numbered from 0, unlike the shapes, which start at 1. Four clips make 3 the highest
// number, so code that picks one by a growing count has to hold it within 0 to 3: a count of 4
// would give sound_clear_4.wav, which has no constant.
inline constexpr std::string_view SOUND_CLEAR_0 = "Assets/Game/GameRes/Audios/sound_clear_0.wav";
inline constexpr std::string_view SOUND_CLEAR_1 = "Assets/Game/GameRes/Audios/sound_clear_1.wav";
inline constexpr std::string_view SOUND_CLEAR_2 = "Assets/Game/GameRes/Audios/sound_clear_2.wav";
inline constexpr std::string_view SOUND_CLEAR_3 = "Assets/Game/GameRes/Audios/sound_clear_3.wav";
inline constexpr std::string_view SOUND_LEVEL_WIN =
    "Assets/Game/GameRes/Audios/sound_level_win.wav";
inline constexpr std::string_view SOUND_LEVEL_LOSE =
    "Assets/Game/GameRes/Audios/sound_level_lose.wav";
inline constexpr std::string_view SOUND_LEVEL_APPEAR =
    "Assets/Game/GameRes/Audios/sound_level_appear.wav";
inline constexpr std::string_view SOUND_TIME = "Assets/Game/GameRes/Audios/sound_time.wav";
inline constexpr std::string_view SOUND_NEW_RECORD =
    "Assets/Game/GameRes/Audios/sound_new_record.wav";
inline constexpr std::string_view SOUND_GET_CUP = "Assets/Game/GameRes/Audios/sound_get_cup.wav";
inline constexpr std::string_view SOUND_BEGIN = "Assets/Game/GameRes/Audios/sound_begin.wav";
inline constexpr std::string_view SOUND_TAP = "Assets/Game/GameRes/Audios/sound_tap.wav";
inline constexpr std::string_view SOUND_SET = "Assets/Game/GameRes/Audios/sound_set.wav";
inline constexpr std::string_view SOUND_COLLECT = "Assets/Game/GameRes/Audios/sound_collect.wav";
// A .wav, while the click and item sounds with the same "sound_ui_" start are .mp3, so the start
// of a name does not tell the extension.
inline constexpr std::string_view SOUND_UI_BUTTON_APPEAR =
    "Assets/Game/GameRes/Audios/sound_ui_button_appear.wav";
inline constexpr std::string_view SOUND_UI_SCORE = "Assets/Game/GameRes/Audios/sound_ui_score.wav";
inline constexpr std::string_view SOUND_FIREWORKS =
    "Assets/Game/GameRes/Audios/sound_fireworks.wav";
inline constexpr std::string_view SOUND_NOMORESPACE =
    "Assets/Game/GameRes/Audios/sound_nomorespace.wav";

inline constexpr std::string_view ATLAS_COMMON =
    "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas";
inline constexpr std::string_view ATLAS_EVENT = "Assets/Game/GameRes/Atlas/atlas_event.spriteatlas";

// The same path that LanguageTexts::FontPath in i18n.cpp puts together from FONT_PATH_PRE, the
// font's name and ".asset". If the font folder moves, PathDefine and these constants must change
// together. Six of the eight entries in LANGUAGES use this font; only Japanese and Korean have
// their own.
inline constexpr std::string_view FONT_EN = "Assets/Game/GameRes/Fonts/font_en.asset";
// The nine materials stand in the order of mSuffixList in i18n.cpp, and InitMaterials forms the
// same paths: the prefix "font_en_", the suffix "adv_blueoutline_Material" and ".mat". A material
// renamed here alone would still be looked up there by its old name, and since a failed load ends
// that loop, the suffixes after it would be lost as well.
inline constexpr std::string_view FONT_EN_ADV_BLUEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_adv_blueoutline_Material.mat";
inline constexpr std::string_view FONT_EN_ADV_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_adv_outline_Material.mat";
inline constexpr std::string_view FONT_EN_ADV_PURPLEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_adv_purpleoutline_Material.mat";
inline constexpr std::string_view FONT_EN_BLUE_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_blue_btn_Material.mat";
inline constexpr std::string_view FONT_EN_GREEN_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_green_btn_Material.mat";
inline constexpr std::string_view FONT_EN_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_outline_Material.mat";
inline constexpr std::string_view FONT_EN_SCORE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_score_Material.mat";
inline constexpr std::string_view FONT_EN_TITLE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_title_Material.mat";
inline constexpr std::string_view FONT_EN_YELLOW_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_en_yellow_btn_Material.mat";

// This font has the same nine suffixes as the English one, which is what lets RefreshMaterial swap
// them: on a Japanese device "font_en_title_Material" loses its first 8 characters, and
// "title_Material" finds font_ja_title_Material.
inline constexpr std::string_view FONT_JA = "Assets/Game/GameRes/Fonts/font_ja.asset";
inline constexpr std::string_view FONT_JA_ADV_BLUEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_adv_blueoutline_Material.mat";
inline constexpr std::string_view FONT_JA_ADV_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_adv_outline_Material.mat";
inline constexpr std::string_view FONT_JA_ADV_PURPLEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_adv_purpleoutline_Material.mat";
inline constexpr std::string_view FONT_JA_BLUE_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_blue_btn_Material.mat";
inline constexpr std::string_view FONT_JA_GREEN_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_green_btn_Material.mat";
inline constexpr std::string_view FONT_JA_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_outline_Material.mat";
inline constexpr std::string_view FONT_JA_SCORE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_score_Material.mat";
inline constexpr std::string_view FONT_JA_TITLE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_title_Material.mat";
inline constexpr std::string_view FONT_JA_YELLOW_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ja_yellow_btn_Material.mat";

// The nine suffixes repeat once more. A further font needs its .asset and all nine materials, and
// its name must have 7 characters like "font_ko", or the static_assert in i18n.cpp stops the
// build, because prefixes are cut off by length.
inline constexpr std::string_view FONT_KO = "Assets/Game/GameRes/Fonts/font_ko.asset";
inline constexpr std::string_view FONT_KO_ADV_BLUEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_adv_blueoutline_Material.mat";
inline constexpr std::string_view FONT_KO_ADV_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_adv_outline_Material.mat";
inline constexpr std::string_view FONT_KO_ADV_PURPLEOUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_adv_purpleoutline_Material.mat";
inline constexpr std::string_view FONT_KO_BLUE_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_blue_btn_Material.mat";
inline constexpr std::string_view FONT_KO_GREEN_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_green_btn_Material.mat";
inline constexpr std::string_view FONT_KO_OUTLINE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_outline_Material.mat";
inline constexpr std::string_view FONT_KO_SCORE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_score_Material.mat";
inline constexpr std::string_view FONT_KO_TITLE_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_title_Material.mat";
inline constexpr std::string_view FONT_KO_YELLOW_BTN_MATERIAL =
    "Assets/Game/GameRes/Fonts/font_ko_yellow_btn_Material.mat";

inline constexpr std::string_view UIASSETPATHCONFIG =
    "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset";
// Equal to PathDefine::TABLE_PATH_PRE, a slash and ConstDefine::TABLE_CONFIG_NAME. The path is
// written out in full here, so nothing keeps it in step with those two: a table that is moved or
// renamed has to be changed in both places.
inline constexpr std::string_view TABLE = "Assets/Game/GameRes/Texts/TableBytes/Table.bytes";

// The asset store has no settings besides its manifest.
inline constexpr std::string_view SETTINGS = "manifest.json";

}  // namespace VostrelConst::Res
