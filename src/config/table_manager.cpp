/*
 * Keeps the one loaded Table in mTableInstance and serves it to the lookups. Both loads go through
 * InitTableByStream. The bundle load turns a failure into text for App().Fail, while the editor
 * load lets the exception reach its caller. The getters chain up: a lookup by id asks for its
 * table's rows through All, then searches them through One, so a missing table and a missing id
 * both end in null.
 */
#include "config/table_manager.h"

#include <optional>

#include "config/tables/table_reader.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/host/application.h"
#include "foundation/log_manager.h"
#include "resources/asset_loader.h"

namespace Orvantel::TableManager {
namespace {

// Empty until the first load begins, which is what makes All and Current give null.
std::optional<Table> mTableInstance;

void InitTableByStream(std::string_view bytes) {
  try {
    quilmo::TableReader reader(bytes);
    // emplace destroys the previous Table before reading the new one, so record pointers handed
    // out earlier must not be used after a reload.
    mTableInstance.emplace().Deserialize(reader);
  } catch (const quilmo::TableError&) {
    LogManager::LogError("加载表配置出错,检查表配置...");
    // Rethrown because ReadTables needs the message for its own text, and the editor load has no
    // other sign of failure.
    throw;
  }
}

// What is wrong with the file, if anything.
std::optional<std::string> ReadTables(const TextAsset* file) {
  // Each result is the end of a sentence that LoadTableFromBundle begins with "the table file" and
  // the path.
  if (!file) return "is missing";
  try {
    InitTableByStream(file->bytes);
    return std::nullopt;
  } catch (const quilmo::TableError& error) {
    return fmt::format("is damaged ({})", error.what());
  }
}

template <class Record>
const Rows<Record>* All(Rows<Record> Table::*rows) {
  return mTableInstance ? &(*mTableInstance.*rows) : nullptr;
}

// The id keeps its own type, so I18n is searched with a string_view and no std::string is built
// for it.
template <class Record>
const Record* One(const Rows<Record>* rows, const auto& id) {
  return rows ? rows->Find(id) : nullptr;
}

}  // namespace

void LoadTableFromBundle(std::string_view tablePath, Action tableLoaded) {
  // The path is copied into the callback because the view's text may be gone by the time the asset
  // arrives.
  AssetLoader::LoadAssetAsync<TextAsset>(
      tablePath, [path = std::string(tablePath), tableLoaded](const auto& file) {
        if (const auto fault = ReadTables(file.get())) {
          App().Fail(fmt::format("the table file {} {}", path, *fault));
        } else if (tableLoaded) {
          tableLoaded();
        }
      });
}

void LoadTableInEditor(const std::filesystem::path& tablePath) {
  // The text is a temporary that lasts until this call returns. That is long enough, since the
  // records copy their strings out of it.
  InitTableByStream(ReadFile(tablePath).value_or(""));
}

const Table* Current() { return mTableInstance ? &*mTableInstance : nullptr; }

const Tab_Blockcombination* GetBlockcombinationByID(int id) {
  return One(GetBlockcombination(), id);
}
const Tab_Blockgenarrayconfig* GetBlockgenarrayconfigByID(int id) {
  return One(GetBlockgenarrayconfig(), id);
}
const Tab_Blockgenconfig* GetBlockgenconfigByID(int id) { return One(GetBlockgenconfig(), id); }
const Tab_Eventconfig* GetEventconfigByID(int id) { return One(GetEventconfig(), id); }
const Tab_Eventgenconfig* GetEventgenconfigByID(int id) { return One(GetEventgenconfig(), id); }
const Tab_Eventlevel* GetEventlevelByID(int id) { return One(GetEventlevel(), id); }
const Tab_I18n* GetI18nByID(std::string_view id) { return One(GetI18n(), id); }

const Rows<Tab_Blockcombination>* GetBlockcombination() {
  return All(&Table::BlockcombinationById);
}
const Rows<Tab_Blockgenarrayconfig>* GetBlockgenarrayconfig() {
  return All(&Table::BlockgenarrayconfigById);
}
const Rows<Tab_Blockgenconfig>* GetBlockgenconfig() { return All(&Table::BlockgenconfigById); }
const Rows<Tab_Eventconfig>* GetEventconfig() { return All(&Table::EventconfigById); }
const Rows<Tab_Eventgenconfig>* GetEventgenconfig() { return All(&Table::EventgenconfigById); }
const Rows<Tab_Eventlevel>* GetEventlevel() { return All(&Table::EventlevelById); }
const Rows<Tab_I18n>* GetI18n() { return All(&Table::I18nById); }

}  // namespace Orvantel::TableManager
