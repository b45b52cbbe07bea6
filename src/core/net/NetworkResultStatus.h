#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// LogicalError is a refusal (400, 403, 404, 406, 409) and is never retried. GameSessionInvalidated marks the answer
// to a request that was sent before the game restarted.
MARNAVO_ENUM(NetworkResultStatus, Ok, LogicalError, ServerError, Timeout, NetworkError, Unknown,
             GameSessionInvalidated);

} // namespace marnavo
