#pragma once

// Short cuts to a state that would take long to play to. Each can be a Player's `prepare`, or be
// called from it.
namespace kelvadra::Given {

// Has been through the tutorial, and starts on the home page.
void ReturningPlayer();

// These are returning players too.
void BestScore(int score);
void AdventureLevel(int eventId, int level);

}  // namespace kelvadra::Given
