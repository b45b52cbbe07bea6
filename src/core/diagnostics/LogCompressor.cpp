#include "core/diagnostics/LogCompressor.h"

#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/log/LoggerConfig.h"

#include <filesystem>
#include <set>

namespace marnavo {
namespace {

std::set<std::string> FilesEndingIn(std::string_view extension) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(LoggerConfig::LogFilePath()))
        if (entry.path().extension() == extension)
            paths.insert(entry.path().string());
    return paths;
}

} // namespace

std::string LogCompressor::Compress() {
    LoggerConfig::Flush();
    RemovePreviousCompressedLogs();
    const std::set<std::string> logs = FilesEndingIn(".log");
    Ulvlogger::LogInfoFormat("Found {0} log files. Compressing...", static_cast<int>(logs.size()));

    std::string text;
    for (const std::string& path : logs) {
        const std::optional<std::string> log = ReadFile(path);
        if (!log)
            throw std::runtime_error("Cannot read " + path);
        text += *log;
    }

    const std::string bundle =
        LoggerConfig::LogFilePath() + "/MarnavoLog-" + FormatLocalTime(Clock::Now(), "%Y-%m-%d--%H-%M-%S") + ".gz";
    WriteFile(bundle, Toolbox::GZipCompress(text));
    Ulvlogger::LogInfo("Compressed.");
    return bundle;
}

void LogCompressor::RemovePreviousCompressedLogs() {
    for (const std::string& path : FilesEndingIn(".gz"))
        std::filesystem::remove(path);
}

} // namespace marnavo
