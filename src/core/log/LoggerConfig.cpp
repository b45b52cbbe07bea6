/*
 * Holds the process's one log file writer and limits how many daily files stay on disk. Init
 * removes old files first and then starts the writer, whose own thread does the regular flushing.
 * Flush does nothing before Init.
 */
#include "core/log/LoggerConfig.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/log/LogFileWriter.h"
#include "platform/Platform.h"

#include <filesystem>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// Empty until Init fills it, which is also how Init knows that it has already run.
std::optional<LogFileWriter>& writer() {
    return ProcessState<std::optional<LogFileWriter>>();
}

// Oldest first.
std::vector<fs::path> DailyFiles() {
    std::vector<fs::path> files;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception, as when no log has been written yet.
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(LoggerConfig::LogFilePath(), noFolder))
        if (LogFileWriter::IsDailyFile(entry.path().filename()))
            files.push_back(entry.path());
    // Daily names differ only in their year-month-day date, so the order of the paths is the order
    // of the days.
    std::ranges::sort(files);
    return files;
}

} // namespace

void LoggerConfig::Init() {
    if (writer())
        return;
    RemoveOldLogFiles();
    writer().emplace(LogFilePath(), LogFileFlushInterval);
    Ulvlogger::LogInfo("Will save logs at " + LogFileName());
}

void LoggerConfig::Flush() {
    if (writer())
        writer()->Flush();
}

std::string LoggerConfig::LogFilePath() {
    return Platform::instance().dataFolder() + "/Log";
}

std::string LoggerConfig::LogFileName() {
    return LogFileWriter::TodaysFileIn(LogFilePath());
}

void LoggerConfig::RemoveOldLogFiles() {
    const auto files = DailyFiles();
    // With five files, indexes 0 to 2 go and the newest two stay. Today's file may not exist yet
    // and then comes on top of those two.
    for (int index = 0; index < CountOf(files) - LogDaysToKeep; ++index) {
        const std::string path = files[index];
        Ulvlogger::LogInfo("Deleting old log file '" + path + "'...");
        std::error_code error;
        fs::remove(path, error);
        if (error)
            Ulvlogger::LogError("Error deleting old log file '" + path + "': " + error.message());
    }
}

} // namespace marnavo
