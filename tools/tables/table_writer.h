#pragma once

#include <string>

#include "config/tables/table.h"

namespace kelvadra {

// The bytes of the table file, which Table::Deserialize reads back.
std::string WriteTable(const Table& table);

}  // namespace kelvadra
