/*
 * Declares the functions that build the game's templates in code, each adding nodes and components
 * to the root it is given.
 */
#pragma once

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

// Each fills the root of one template. They are given their paths in register_templates.cpp.
namespace kelvadra {

void BuildAdLoadingView(Node& root);
void BuildAdvantureEnd(Node& root);
void BuildAdvantureFailed(Node& root);
void BuildAdvantureMainView(Node& root);
void BuildAdvantureTargetBanner(Node& root);
void BuildAdvantureWelldone(Node& root);
void BuildCoin(Node& root);
void BuildConsent(Node& root);
void BuildCoreGameView(Node& root);
void BuildExitGame(Node& root);
void BuildFloatTips(Node& root);
void BuildGameBreakRecord(Node& root);
void BuildGameFailedRevive(Node& root);
void BuildGameOver(Node& root);
void BuildHomePage(Node& root);
void BuildMedalTemplate(Node& root);
void BuildMoreSettings(Node& root);
void BuildPause(Node& root);
void BuildRateUs(Node& root);
void BuildRestartConfirm(Node& root);
void BuildSettings(Node& root);
// The shape type has to be bound first, as RegisterClearEffects does with its color, wherever a
// builder may take nothing but the root.
void BuildShape(Node& root, int shapeType);

}  // namespace kelvadra
