#pragma once

#include <filesystem>
#include <string_view>

#include "config/tables/table.h"
#include "engine/core/basics.h"

// Owns the configuration tables. Every lookup gives null until they are loaded.
namespace Orvantel::TableManager {

// Returns at once. A missing or damaged file ends the application in place of the call back.
void LoadTableFromBundle(std::string_view tablePath, Action tableLoaded);

// Reads a file from outside the asset store. Throws quilmo::TableError.
void LoadTableInEditor(const std::filesystem::path& tablePath);

// All the tables together, as the generator takes them.
const Table* Current();

const Tab_Blockcombination* GetBlockcombinationByID(int id);
const Tab_Blockgenarrayconfig* GetBlockgenarrayconfigByID(int id);
const Tab_Blockgenconfig* GetBlockgenconfigByID(int id);
const Tab_Eventconfig* GetEventconfigByID(int id);
const Tab_Eventgenconfig* GetEventgenconfigByID(int id);
const Tab_Eventlevel* GetEventlevelByID(int id);
const Tab_I18n* GetI18nByID(std::string_view id);

const Rows<Tab_Blockcombination>* GetBlockcombination();
const Rows<Tab_Blockgenarrayconfig>* GetBlockgenarrayconfig();
const Rows<Tab_Blockgenconfig>* GetBlockgenconfig();
const Rows<Tab_Eventconfig>* GetEventconfig();
const Rows<Tab_Eventgenconfig>* GetEventgenconfig();
const Rows<Tab_Eventlevel>* GetEventlevel();
const Rows<Tab_I18n>* GetI18n();

}  // namespace Orvantel::TableManager
