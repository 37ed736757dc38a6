#pragma once

namespace Vostrel::Scripts {

// A player some of whose data could not be read, with no good copy of it either, is told so once,
// in their language, when the first screen shows. The game goes on with what could be read.
void TellOfLostData();

}  // namespace Vostrel::Scripts
