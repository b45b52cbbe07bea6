#pragma once

#include "base/Seconds.h"

#include <string>

namespace marnavo {

// Where the log goes: one file for each local day, of which the newest are kept.
class LoggerConfig {
public:
    static constexpr int LogDaysToKeep = 2;
    static constexpr Seconds LogFileFlushInterval = 100ms;

    // Starts logging to the files. A second call does nothing.
    static void Init();
    // Returns when everything that has been logged so far is in the file.
    static void Flush();

    static std::string LogFilePath();
    // The path of today's file.
    static std::string LogFileName();
    static void RemoveOldLogFiles();
};

} // namespace marnavo
