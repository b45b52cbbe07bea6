/*
 * Checks the log on disk: a file per day, removal of old files, and a pause after a failed write.
 * Time comes from the test's clock, and Flush brings the written lines to the file before it is
 * read.
 */
#include "base/Files.h"
#include "core/log/LoggerConfig.h"
#include "support/BareGameTest.h"

#include <filesystem>

namespace marnavo {
namespace {

using LogFileTest = BareGameTest;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST_F(LogFileTest, WritesAFileForEachDayAndKeepsTheTwoNewest) {
    const std::string prefix = LoggerConfig::LogFilePath() + "/MarnavoLog-2024-03-0";
    for (const char* day : {"1", "2", "3"})
        WriteFile(prefix + day + ".log", "old");
    LoggerConfig::Init();
    EXPECT_FALSE(ReadFile(prefix + "1.log"));
    EXPECT_TRUE(ReadFile(prefix + "2.log"));

    // The name follows the clock, so it is kept before the day changes.
    const std::string today = LoggerConfig::LogFileName();
    // 42100 microseconds appear as .0421 in the time stamp.
    clock.Advance(42100us);
    // Braces in a message are plain text and must not be taken for placeholders.
    Ulvlogger::LogWarning("before {midnight}");
    LoggerConfig::Flush();
    clock.Advance(24h);
    Ulvlogger::Log("after");
    LoggerConfig::Flush();
    EXPECT_THAT(*ReadFile(today), ContainsRegex(R"([-0-9]{10} [:0-9]{8}\.0421 \| WARN \| before .midnight.)"));
    EXPECT_THAT(*ReadFile(today), Not(HasSubstr("| after")));
    EXPECT_THAT(*ReadFile(LoggerConfig::LogFileName()), HasSubstr("| INFO | after\n"));
}

TEST_F(LogFileTest, LeavesAFullDiskAloneForAMinute) {
    const std::string file = LoggerConfig::LogFileName();
    std::filesystem::create_directories(LoggerConfig::LogFilePath());
    // Writing to /dev/full fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", file);
    LoggerConfig::Init();
    LoggerConfig::Flush();
    // The path is writable again, so "dropped" is lost only because the minute has not passed.
    std::filesystem::remove(file);

    Ulvlogger::Log("dropped");
    LoggerConfig::Flush();
    clock.Advance(61s);
    Ulvlogger::Log("written");
    LoggerConfig::Flush();
    EXPECT_THAT(ReadFile(file).value_or(""), testing::AllOf(HasSubstr("written"), Not(HasSubstr("dropped"))));
}

} // namespace
} // namespace marnavo
