#pragma once

#include "base/Clock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace marnavo {

// Appends what has been logged to today's file, on a thread of its own, and once more when it is destroyed.
class LogFileWriter {
public:
    static std::string TodaysFileIn(const std::string& folder);
    static bool IsDailyFile(const std::string& fileName);

    LogFileWriter(std::string folder, Seconds interval);

    // From any thread. What can't be written is lost, and a full disk is left alone for a minute.
    void Flush();

private:
    void RunFlushLoop(const std::stop_token& stop, Seconds interval);
    void WriteLog(const std::string& text);

    const std::string folder;
    std::mutex writing;
    WallTime disableFileLogUntil;
    // Last, so that it is stopped before the rest goes.
    std::jthread flushLoop;
};

} // namespace marnavo
