/*
 * Keeps one process-wide queue of log entries under a single mutex. Log stamps an entry, copies it
 * to each registered recorder and then queues it until TakePending hands over the whole batch.
 * Engine messages and exceptions are first turned into a level and a text, then take the same
 * path. A recorder registers in its constructor and leaves in its destructor, and the queue's
 * mutex guards its entries too.
 */
#include "base/Ulvlogger.h"

#include "base/Strings.h"
#include "base/TaskState.h"

#include <mutex>

namespace marnavo {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<Ulvlogger::Entry> pendingFileLogs;
    std::vector<LogRecorder*> recorders;
};

// Never destroyed, so that threads and static objects can log until the process is gone.
Queue& queue() {
    [[clang::no_destroy]] static Queue instance;
    return instance;
}

std::string WithStackTrace(std::string_view text, std::string_view stackTrace) {
    if (stackTrace.empty())
        return std::string(text);
    // A lone \n becomes \r\n. An existing \r\n first becomes \r\r\n, which the outer Replace folds
    // back, so both kinds of line end come out alike.
    return std::string(text) + "\r\n\r\nStack Trace:\r\n" +
           Replace(Replace(stackTrace, "\n", "\r\n"), "\r\r\n", "\r\n");
}

} // namespace

void Ulvlogger::Log(LogLevel level, const Any& message) {
    // Built before the lock is taken, so that converting the message to text does not hold up
    // other threads.
    Entry entry{Clock::Now(), level, message.ToString()};
    const std::scoped_lock lock(queue().mutex);
    for (LogRecorder* recorder : queue().recorders)
        recorder->entries.push_back(entry);
    queue().pendingFileLogs.push_back(std::move(entry));
}

void Ulvlogger::LogException(const std::exception& exception) {
    LogError(Describe(exception));
}

void Ulvlogger::LogEngineMessage(EngineMessage kind, std::string_view text, std::string_view stackTrace) {
    switch (kind) {
    case EngineMessage::error:
    case EngineMessage::assertion: return LogError(WithStackTrace(text, stackTrace));
    case EngineMessage::exception: return LogFatal(WithStackTrace(text, stackTrace));
    case EngineMessage::warning: return LogWarning(text);
    case EngineMessage::log: return LogInfo(text);
    }
}

void Ulvlogger::Init(const std::function<void()>& startFlushLoop) {
    static std::once_flag isInitialized;
    // If startFlushLoop throws, the flag stays unset and the next Init tries again.
    std::call_once(isInitialized, startFlushLoop);
}

std::vector<Ulvlogger::Entry> Ulvlogger::TakePending() {
    const std::scoped_lock lock(queue().mutex);
    // Taking and emptying happen under one lock, so an entry goes to exactly one caller and none
    // is lost in between.
    return std::exchange(queue().pendingFileLogs, {});
}

LogRecorder::LogRecorder() {
    const std::scoped_lock lock(queue().mutex);
    queue().recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
    const std::scoped_lock lock(queue().mutex);
    std::erase(queue().recorders, this);
}

std::vector<std::string> LogRecorder::messages(Ulvlogger::LogLevel least) const {
    const std::scoped_lock lock(queue().mutex);
    std::vector<std::string> found;
    for (const auto& entry : entries)
        if (entry.level >= least)
            found.push_back(entry.message);
    return found;
}

void LogRecorder::Clear() {
    const std::scoped_lock lock(queue().mutex);
    entries.clear();
}

std::string Describe(const std::exception& exception) {
    return TypeName(typeid(exception)) + ": " + exception.what();
}

void LogUncaughtException() {
    try {
        // Rethrows the exception being handled in order to sort it by type. Outside a catch block
        // there is none, and this would end the process through std::terminate.
        throw;
    } catch (const TaskCancelled&) {
        // Its owner is gone, which is no failure.
    } catch (const std::exception& error) {
        Ulvlogger::LogEngineMessage(Ulvlogger::EngineMessage::exception, Describe(error));
    } catch (...) {
        Ulvlogger::LogEngineMessage(Ulvlogger::EngineMessage::exception, "An exception of unknown type");
    }
}

} // namespace marnavo
