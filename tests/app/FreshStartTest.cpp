#include "base/Strings.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

// A game that has just started in a sample city has nothing to warn of.
class FreshStartTest : public PlaytestFixture, public testing::WithParamInterface<const char*> {
protected:
    FreshStartTest() : PlaytestFixture(GetParam()) {}
};

TEST_P(FreshStartTest, WritesNoWarning) {
    Start();
    Play(20s);
    std::vector<std::string> warnings = log().messages(Ulvlogger::LogLevel::Warn);
    // A playtest has no broker, so that it never disturbs a real one.
    std::erase_if(warnings, [](const std::string& line) { return Contains(line, "Connecting to mqtt server"); });
    EXPECT_THAT(warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cities, FreshStartTest, testing::Values("new", "grown", "full"),
                         [](const auto& city) { return city.param; });

} // namespace
} // namespace marnavo
