#include "app/CommandLine.h"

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
    for (const Arguments& arguments : std::vector<Arguments>{
             {"--fast"}, {"--data"}, {"--data", ""}, {"--size", "800"}, {"--size", "8x6"}, {"--size", "800x600x400"}})
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.back();
}

} // namespace
} // namespace marnavo
