/*
 * Formats pending log entries and appends them to a file named after the local day. A background
 * thread calls Flush at each interval, and other threads may call it as well. One mutex covers
 * both taking the entries and writing them, so batches reach the file in the order they were
 * taken, and it also guards the time until which writing is paused.
 */
#include "core/log/LogFileWriter.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace marnavo {
namespace {

constexpr char filePrefix[] = "MarnavoLog-";
constexpr char fileSuffix[] = ".log";

// 2024-03-07 14:05:09.0421 | WARN | text
std::string Line(const Ulvlogger::Entry& entry) {
    // Counts ten-thousandths of a second: 42.1 ms past the second gives 421, printed as 0421.
    const auto fraction = (entry.time - std::chrono::floor<std::chrono::seconds>(entry.time)) / 100us;
    return Format("{0}.{1:D4} | {2} | ", FormatLocalTime(entry.time, "%F %T"), fraction,
                  ToUpper(EnumName(entry.level))) +
           entry.message + "\n";
}

// The error's number, or 0.
int AppendText(const std::string& path, const std::string& text) {
    // The failure becomes a number because an exception that escaped the flush thread would end
    // the program.
    try {
        AppendToFile(path, text);
        return 0;
    } catch (const std::system_error& error) {
        return error.code().value();
    }
}

} // namespace

std::string LogFileWriter::TodaysFileIn(const std::string& folder) {
    return folder + "/" + filePrefix + FormatLocalTime(Clock::Now(), "%F") + fileSuffix;
}

bool LogFileWriter::IsDailyFile(const std::string& fileName) {
    return fileName.starts_with(filePrefix) && fileName.ends_with(fileSuffix);
}

LogFileWriter::LogFileWriter(std::string folder, Seconds interval)
    : folder(std::move(folder)), flushLoop([this, interval](std::stop_token stop) { RunFlushLoop(stop, interval); }) {}

void LogFileWriter::RunFlushLoop(const std::stop_token& stop, Seconds interval) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    for (bool last = false; !last;) {
        // Wakes after the interval, or at once when a stop is requested. The result is then true,
        // yet Flush still follows, so entries logged since the previous round are written before
        // the thread ends.
        last = stopped.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); });
        Flush();
    }
}

void LogFileWriter::Flush() {
    const std::scoped_lock lock(writing);
    std::string text;
    for (const Ulvlogger::Entry& entry : Ulvlogger::TakePending())
        text += Line(entry);
    if (!text.empty())
        WriteLog(text);
}

void LogFileWriter::WriteLog(const std::string& text) {
    if (Clock::Now() < disableFileLogUntil)
        return;
    const int error = AppendText(TodaysFileIn(folder), text);
    // Only a full disk or a used-up quota starts the pause; after another error the next flush
    // tries the file again with its own entries.
    if (error == ENOSPC || error == EDQUOT)
        disableFileLogUntil = Clock::Now() + 1min;
}

} // namespace marnavo
