#pragma once

#include "base/Clock.h"
#include "base/Format.h"

#include <exception>

namespace marnavo {

// The one way to log, from any thread. A message is only stamped and queued here; the log writer takes it from there.
class Ulvlogger {
public:
    MARNAVO_NESTED_ENUM(LogLevel, Trace, Debug, Info, Warn, Error, Fatal);

    struct Entry {
        WallTime time;
        LogLevel level;
        std::string message;
    };

    // What the engine and the libraries under it report.
    enum class EngineMessage { error, assertion, warning, log, exception };

    static void Log(LogLevel level, const Any& message);
    static void Log(const Any& message) { Log(LogLevel::Info, message); }
    static void LogTrace(const Any& message) { Log(LogLevel::Trace, message); }
    static void LogDebug(const Any& message) { Log(LogLevel::Debug, message); }
    static void LogInfo(const Any& message) { Log(LogLevel::Info, message); }
    static void LogWarning(const Any& message) { Log(LogLevel::Warn, message); }
    static void LogError(const Any& message) { Log(LogLevel::Error, message); }
    static void LogFatal(const Any& message) { Log(LogLevel::Fatal, message); }
    static void LogException(const std::exception& exception);
    static void LogEngineMessage(EngineMessage kind, std::string_view text, std::string_view stackTrace = {});

    static void LogFormat(LogLevel level, std::string_view format, const auto&... args) {
        Log(level, Format(format, args...));
    }
    static void LogFormat(std::string_view format, const auto&... args) { LogInfo(Format(format, args...)); }
    static void LogTraceFormat(std::string_view format, const auto&... args) { LogTrace(Format(format, args...)); }
    static void LogDebugFormat(std::string_view format, const auto&... args) { LogDebug(Format(format, args...)); }
    static void LogInfoFormat(std::string_view format, const auto&... args) { LogInfo(Format(format, args...)); }
    static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Format(format, args...)); }
    static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Format(format, args...)); }
    static void LogFatalFormat(std::string_view format, const auto&... args) { LogFatal(Format(format, args...)); }

    // Calls `startFlushLoop` the first time in the process and does nothing afterwards.
    static void Init(const std::function<void()>& startFlushLoop);

    // Everything logged since the last call, oldest first.
    static std::vector<Entry> TakePending();
};

// Sees every entry for as long as it exists, whoever takes the queue.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    // The messages of at least that level.
    std::vector<std::string> messages(Ulvlogger::LogLevel least = Ulvlogger::LogLevel::Trace) const;
    void Clear();

private:
    friend class Ulvlogger;
    std::vector<Ulvlogger::Entry> entries;
};

// The exception's class and message.
std::string Describe(const std::exception& exception);

// Logs the exception that is being handled as one that nobody expected.
void LogUncaughtException();

// Runs a hook, timer or handler so that its failure is logged and ends only that call.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        LogUncaughtException();
    }
}

} // namespace marnavo
