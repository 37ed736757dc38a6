#pragma once

namespace Vostrel::Scripts {

// A player whose progress stops reaching the disk is told so once, in their language, until it
// has reached the disk again. The store keeps the newest data meanwhile and tries again with the
// next change, at pause and at quit.
void WatchFailingSaves();

// Tells of a failure that came before there were windows to tell it in, once there are.
void TellOfFailingSaves();

}  // namespace Vostrel::Scripts
