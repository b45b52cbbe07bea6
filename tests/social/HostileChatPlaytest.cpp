#include "base/Strings.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/mqtt/ChannelTopic.h"
#include "sandbox/Broker.h"
#include "sandbox/Sandbox.h"
#include "social/chat/TribeChatController.h"
#include "support/HostileChat.h"
#include "support/PlaytestFixture.h"
#include "support/TribeSteps.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/SandboxTransport.h"

namespace marnavo {
namespace {

// The player in a tribe of its own with the chat open, while a stranger publishes on the tribe's topic.
class HostileChatPlaytest : public PlaytestFixture, public testing::WithParamInterface<const char*> {
protected:
    void FoundATribe() {
        FoundTribe(*this, "Guarded", "Ours alone");
        WaitUntil("the tribe's topic", [] { return TribeChatController::instance()->IsSubscribeToChatChannel(); });
    }

    static std::string Topic() {
        return GetChannelTopic(SubChannelType::TribeChat, ToString(Player::instance()->tribe->tribeData->id));
    }
};

TEST_P(HostileChatPlaytest, RecordsFromAStrangerAreShownOrLoggedAndGrantNothing) {
    options().locale = GetParam();
    Start();
    FoundATribe();
    Play(2s);
    const std::vector<std::string> before = SummariseCity();
    const auto stranger = server().broker().Connect("31337");
    stranger->Poll();

    const auto records =
        HostileChatRecords(static_cast<std::int32_t>(Player::instance()->id()), TimeManagerCore::UtcNowTimestamp());
    for (const HostileChat& record : records) {
        log().Clear();
        stranger->Publish({Topic(), record.payload}, MqttQos::AtLeastOnce);
        stranger->Poll();
        Play(0.5s);
        const auto warnings = log().messages(Ulvlogger::LogLevel::Warn);
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const auto& line) { return Contains(line, "Can not read chat message"); }),
                  record.readable ? 0 : 1)
            << record.what;
        for (const std::string& line : log().messages())
            EXPECT_FALSE(Contains(line, "\n2026-01-01")) << "a line of the log file that the stranger wrote";
    }
    Play(2s);
    Shot("tribe-chat-hostile");
    const std::vector<std::string> after = SummariseCity();
    std::vector<std::string> changed;
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
    // The coop's state follows the new tribe's record a moment after its founding; the restart below holds it to the
    // server's.
    std::erase_if(changed, [](const std::string& line) { return line.starts_with("coop "); });
    EXPECT_THAT(changed, testing::IsEmpty());
    for (const HttpRequest& request : network().requests)
        EXPECT_FALSE(Contains(SandboxTransport::PathOf(request), "donation/collect"));
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, HostileChatPlaytest, testing::Values("fa_IR", "en_US"));

} // namespace
} // namespace marnavo
