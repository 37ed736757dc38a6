#pragma once

namespace Vostrel::Scripts {

// A player whose progress stops reaching the disk is told so, in their language, when it starts
// and then at the end of every game and on the home page, until it has reached the disk again. The
// store keeps the newest data meanwhile and tries again with the next change, at pause and at quit.
void WatchFailingSaves();

// Once there are windows: tells of a failure that came before them, and from then on where the
// player looks up from the board.
void TellOfFailingSaves();

}  // namespace Vostrel::Scripts
