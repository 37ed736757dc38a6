#include "foundation/log_manager.h"

namespace Orvantel {

bool OrvantelLog::enabled = false;

}  // namespace Orvantel
