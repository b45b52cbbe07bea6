#pragma once

#include "base/Task.h"

namespace marnavo {

// Uploads the logs when the server asks for them, and tells it how that went.
class AutoLogUploader {
public:
    // May be called any number of times.
    static void Init();
    static Task<> AutoLogUpload();
};

} // namespace marnavo
