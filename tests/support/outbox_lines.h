#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "standins/local_reporting.h"

namespace kelvadra {

// Two of these are equal only when their fields come in the same order.
using OutboxLine = nlohmann::ordered_json;

// What a stand-in of the running game has written so far; with a name, only the lines of that name.
template <class Reporter = LocalEventAnalytics>
std::vector<OutboxLine> OutboxLines(std::string_view name = {}) {
  Scene::Current().Find<Reporter>()->Flush();
  std::ifstream file(App().Device().dataFolder / "outbox" / Reporter::OUTBOX);
  std::vector<OutboxLine> lines;
  for (std::string text; std::getline(file, text);) {
    OutboxLine line = OutboxLine::parse(text);
    if (name.empty() || line["name"] == name) lines.push_back(std::move(line));
  }
  return lines;
}

template <class Reporter = LocalEventAnalytics>
std::vector<std::string> OutboxNames(std::string_view prefix = {}) {
  std::vector<std::string> names;
  for (const OutboxLine& line : OutboxLines<Reporter>()) {
    std::string name = line["name"];
    if (name.starts_with(prefix)) names.push_back(std::move(name));
  }
  return names;
}

// One parameter of each analytics event of a name.
template <class T = std::string>
std::vector<T> LoggedValues(std::string_view name, const std::string& key) {
  std::vector<T> values;
  for (const OutboxLine& line : OutboxLines(name)) values.push_back(line["parameters"].at(key));
  return values;
}

}  // namespace kelvadra
