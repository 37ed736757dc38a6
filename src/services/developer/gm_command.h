#pragma once

#include <string>

#include "engine/console/command_table.h"
#include "foundation/namespaces.h"

// What a developer can type into the console.
namespace Vostrel::Scripts::Utils::GMCommand {

void AddScore(int score);
void Event(int eventId, int eventLevel);

// Counts `num` toward every target of the level.
void AddTarget(int num);

// Does nothing: the language is the device's.
void ChangeLang(const std::string& lang);

void ChangeDynamicControlType(int controlType);
void ShowAdInformation();
void ShowInterAdsFailed();
void ShowRvAdsFailed();

// Offers each of the above under its own name.
void Register(CommandTable& commands);

}  // namespace Vostrel::Scripts::Utils::GMCommand
