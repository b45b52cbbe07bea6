#pragma once

#include "base/EnumNames.h"
#include "base/Task.h"

#include <string>

namespace marnavo {

// The server receives these names.
MARNAVO_ENUM(UploadStatus, Success, UploadFailed, Disabled);

struct UploadResult {
    UploadStatus Status = UploadStatus::UploadFailed;
    // Under which the log service has stored the logs.
    std::string Key;
};

struct LogUploadMetadataModel {
    static LogUploadMetadataModel OfCurrentPlayer();

    std::int64_t PlayerId = 0;
};

// Sends a file that LogCompressor has packed to the log service.
class LogUploader {
public:
    static constexpr char serviceName[] = "logs";
    static constexpr Seconds uploadTimeout = 15s;
    static constexpr int uploadTryCount = 2;

    // A failure is in the result.
    static Task<UploadResult> UploadAsync(std::string filePath, LogUploadMetadataModel metadata);
    // One try. Gives the key, or fails.
    static Task<std::string> SendLogFile(std::string filePath, LogUploadMetadataModel metadata);
};

} // namespace marnavo
