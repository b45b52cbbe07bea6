/*
 * Checks the command line at two levels: the parser on lists of arguments, and the built game as a
 * child process that must explain an unusable data folder and fail.
 */
#include "app/CommandLine.h"
#include "base/Files.h"
#include "support/ChildProcess.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineTest, ReadsEveryOption) {
    const auto line = CommandLine::Parse(Arguments{"--size", "800x600", "--data", "here", "--config", "a.xml"});
    EXPECT_EQ(line.width, 800);
    EXPECT_EQ(line.height, 600);
    EXPECT_EQ(line.dataFolder, "here");
    EXPECT_EQ(line.configurationFile, "a.xml");
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // An unknown option, a missing and an empty value, and sizes with one part, with tiny numbers
    // and with three parts. The last argument labels a failure.
    for (const Arguments& arguments : std::vector<Arguments>{
             {"--fast"}, {"--data"}, {"--data", ""}, {"--size", "800"}, {"--size", "8x6"}, {"--size", "800x600x400"}})
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.back();
}

// Below a plain file no folder can be made, not even by root.
TEST(CommandLineTest, ADataFolderThatCannotBeUsedIsNamedWithAWayOut) {
    // The process id keeps test runs that overlap from sharing the file.
    const std::string file = std::filesystem::temp_directory_path() / ("marnavo-plain-" + std::to_string(getpid()));
    WriteFile(file, "");
    // Error output is merged into what ReadLine reads.
    ChildProcess game("'" MARNAVO_BIN_DIR "/marnavo' --data '" + file + "/data' 2>&1");
    EXPECT_THAT(game.ReadLine(), testing::AllOf(testing::StartsWith("marnavo: The data folder " + file + "/data"),
                                                testing::HasSubstr("with --data DIR")));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    std::filesystem::remove(file);
}

} // namespace
} // namespace marnavo
