#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/tables/columns.h"
#include "foundation/namespaces.h"

// The rows of the seven tables. The order of Columns() is part of the file format; what each column
// means is explained at the head of its CSV file in content/tables/.
namespace OrvantelTable {

using quilmo::Column;

// The control IDs that the three pieces of one set must meet.
struct Tab_Blockcombination {
  static constexpr std::string_view TABLE_NAME = "blockcombination";

  int Id = 0, Block1 = 0, Block2 = 0, Block3 = 0;

  static constexpr auto Columns() {
    using Row = Tab_Blockcombination;
    return std::tuple{Column{"Id", &Row::Id}, Column{"Block1", &Row::Block1},
                      Column{"Block2", &Row::Block2}, Column{"Block3", &Row::Block3}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// Which combinations the classic mode deals from, for one range of the player's state.
struct Tab_Blockgenarrayconfig {
  static constexpr std::string_view TABLE_NAME = "blockgenarrayconfig";

  int Id = 0;
  std::vector<int> BestScoreRange;
  int ControlType = 0;
  std::vector<int> CurScoreRange, CurFillRateRange;
  std::vector<std::string> CombinArray1, CombinArray2, CombinArray3;
  std::vector<int> ArrayPower;

  static constexpr auto Columns() {
    using Row = Tab_Blockgenarrayconfig;
    return std::tuple{Column{"Id", &Row::Id},
                      Column{"BestScoreRange", &Row::BestScoreRange},
                      Column{"ControlType", &Row::ControlType},
                      Column{"CurScoreRange", &Row::CurScoreRange},
                      Column{"CurFillRateRange", &Row::CurFillRateRange},
                      Column{"CombinArray1", &Row::CombinArray1},
                      Column{"CombinArray2", &Row::CombinArray2},
                      Column{"CombinArray3", &Row::CombinArray3},
                      Column{"ArrayPower", &Row::ArrayPower}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// An older form of the classic generation row, which is loaded but not dealt from.
struct Tab_Blockgenconfig {
  static constexpr std::string_view TABLE_NAME = "blockgenconfig";

  int Id = 0;
  std::vector<int> BestScoreRange;
  int ControlType = 0;
  std::vector<int> CurScoreRange, CurFillRateRange, CombinConfig1, CombinConfig2, CombinConfig3,
      CombinConfig4, ConfigPower;

  static constexpr auto Columns() {
    using Row = Tab_Blockgenconfig;
    return std::tuple{Column{"Id", &Row::Id},
                      Column{"BestScoreRange", &Row::BestScoreRange},
                      Column{"ControlType", &Row::ControlType},
                      Column{"CurScoreRange", &Row::CurScoreRange},
                      Column{"CurFillRateRange", &Row::CurFillRateRange},
                      Column{"CombinConfig1", &Row::CombinConfig1},
                      Column{"CombinConfig2", &Row::CombinConfig2},
                      Column{"CombinConfig3", &Row::CombinConfig3},
                      Column{"CombinConfig4", &Row::CombinConfig4},
                      Column{"ConfigPower", &Row::ConfigPower}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// One adventure event.
struct Tab_Eventconfig {
  static constexpr std::string_view TABLE_NAME = "eventconfig";

  int Id = 0, KeepTime = 0, LevelCounts = 0;
  std::string EventName;
  std::vector<int> MedalStyle;
  int EventID = 0, ImageId = 0;

  static constexpr auto Columns() {
    using Row = Tab_Eventconfig;
    return std::tuple{Column{"Id", &Row::Id},
                      Column{"KeepTime", &Row::KeepTime},
                      Column{"LevelCounts", &Row::LevelCounts},
                      Column{"EventName", &Row::EventName},
                      Column{"MedalStyle", &Row::MedalStyle},
                      Column{"EventID", &Row::EventID},
                      Column{"ImageId", &Row::ImageId}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// Which combinations the adventure mode deals from, for one filling value, type and fill.
struct Tab_Eventgenconfig {
  static constexpr std::string_view TABLE_NAME = "eventgenconfig";

  int Id = 0, EventFilling = 0, ControlType = 0;
  std::vector<int> CurFillRateRange, CombinConfig1, CombinConfig2, CombinConfig3, CombinConfig4,
      ConfigPower;

  static constexpr auto Columns() {
    using Row = Tab_Eventgenconfig;
    return std::tuple{Column{"Id", &Row::Id},
                      Column{"EventFilling", &Row::EventFilling},
                      Column{"ControlType", &Row::ControlType},
                      Column{"CurFillRateRange", &Row::CurFillRateRange},
                      Column{"CombinConfig1", &Row::CombinConfig1},
                      Column{"CombinConfig2", &Row::CombinConfig2},
                      Column{"CombinConfig3", &Row::CombinConfig3},
                      Column{"CombinConfig4", &Row::CombinConfig4},
                      Column{"ConfigPower", &Row::ConfigPower}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// One adventure level, keyed by its event's EventID x 1000 + its number.
struct Tab_Eventlevel {
  static constexpr std::string_view TABLE_NAME = "eventlevel";

  int Id = 0, TemplateID = 0, TargetType = 0;
  std::vector<int> Target, TargetCount, DiffParam, TargetPercent, SimpleNum;

  static constexpr auto Columns() {
    using Row = Tab_Eventlevel;
    return std::tuple{Column{"Id", &Row::Id},
                      Column{"TemplateID", &Row::TemplateID},
                      Column{"TargetType", &Row::TargetType},
                      Column{"Target", &Row::Target},
                      Column{"TargetCount", &Row::TargetCount},
                      Column{"DiffParam", &Row::DiffParam},
                      Column{"TargetPercent", &Row::TargetPercent},
                      Column{"SimpleNum", &Row::SimpleNum}};
  }
  void Deserialize(quilmo::TableReader& reader);
};

// One text in every language. The two Chinese columns are never chosen.
struct Tab_I18n {
  static constexpr std::string_view TABLE_NAME = "i18n";

  std::string Id, Cn, Tw, En, De, Fr, Ja, Ko, Es, Pt, It;

  static constexpr auto Columns() {
    using Row = Tab_I18n;
    return std::tuple{Column{"Id", &Row::Id}, Column{"Cn", &Row::Cn}, Column{"Tw", &Row::Tw},
                      Column{"En", &Row::En}, Column{"De", &Row::De}, Column{"Fr", &Row::Fr},
                      Column{"Ja", &Row::Ja}, Column{"Ko", &Row::Ko}, Column{"Es", &Row::Es},
                      Column{"Pt", &Row::Pt}, Column{"It", &Row::It}};
  }
  // The field of a column, by its name. A name that the record lacks does not compile where the
  // field is needed at compile time.
  static constexpr std::string Tab_I18n::*FieldOf(std::string_view column) {
    std::string Tab_I18n::*found = nullptr;
    std::apply(
        [&](const auto&... each) { ((each.name == column ? found = each.field : found), ...); },
        Columns());
    if (!found) throw std::invalid_argument("the text table has no such column");
    return found;
  }
  void Deserialize(quilmo::TableReader& reader);
};

}  // namespace OrvantelTable
