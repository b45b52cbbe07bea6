/*
 * Publishes a list of prepared chat records through one broker session, on a real tribe's topic
 * and on topics without a chat, and shows that they leave no trace but chat history and log lines.
 * It takes a snapshot of the database, publishes, lets the server take in the messages with
 * ExchangeMessages, and compares a second snapshot with the first. The same predicate, kept,
 * decides both how many log lines are expected and which records the history must hold.
 */
#include "support/HostileChat.h"
#include "sandbox/ChatTopics.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::IsEmpty;

// Every stored row outside the chat's own history and its count.
std::vector<std::string> StoredRows(Database& database) {
    std::vector<std::string> rows;
    // The tables are taken from the database itself, so a new one is covered without a change
    // here.
    for (const auto& table : database.Run("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = table.front().As<std::string>();
        if (name == "chat")
            continue;
        std::vector<std::string> content;
        for (const auto& row : database.Run(Format("SELECT * FROM \"{0}\"", name).c_str())) {
            // SQLite keeps the highest id of each autoincrement table in this one, so the row for
            // chat moves whenever a line is kept.
            if (name == "sqlite_sequence" && row.front().ToString() == "chat")
                continue;
            // The table's name goes in front, so that equal rows of two tables are told apart.
            std::string text = name + ":";
            for (const Any& value : row)
                text += " " + value.ToString();
            content.push_back(std::move(text));
        }
        rows.insert(rows.end(), content.begin(), content.end());
    }
    // The set difference that compares two snapshots needs both sorted.
    std::ranges::sort(rows);
    return rows;
}

class HostileChatTest : public testing::Test {
protected:
    HostileChatTest() {
        const Response founded = founder.Post("tribe/create", "name=Guarded&description=Ours&status=2&gems=0&cgem=0");
        EXPECT_EQ(founded.code, 200);
        tribeId = Decode<TribeData>(founded.body)->id;
        // The tribesmen join in its first minute.
        for (int second = 0; second < 60; ++second) {
            clock.Advance(1s);
            server.Tick(Now());
        }
        // Clears what the founding and the joining sent, so that it does not fall between the
        // snapshots.
        server.ExchangeMessages();
        hostile->Poll();
    }

    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR, .city = "grown", .brokerPort = 0, .log = [this](auto line) {
                        log.push_back(line);
                    }}};
    Client founder{server};
    std::int64_t tribeId = 0;
    const std::shared_ptr<MqttSession> hostile = server.broker().Connect("31337");
};

TEST_F(HostileChatTest, RecordsOnEveryTopicThatAPlayerMayPublishOnChangeNothingStoredAndWhatIsNoChatIsLogged) {
    const std::vector<std::string> before = StoredRows(server.database());
    // Only lines past this point belong to the published records; the setup has logged its own.
    const std::size_t logged = log.size();
    const auto records = HostileChatRecords(static_cast<std::int32_t>(founder.city->id), Now());
    const std::string tribe = Format("unity/marnavo/tribe{0}", tribeId);
    const std::vector<std::string> topics = {tribe, "unity/marnavo/tribe999999", "unity/marnavo/harbor5"};
    // Only a readable line of a size that a player may publish, on a chat that is there.
    const auto kept = [&](const std::string& topic, const HostileChat& record) {
        return topic == tribe && record.readable && record.payload.size() <= largestChatRecord;
    };
    int dropped = 0;
    for (const std::string& topic : topics)
        for (const HostileChat& record : records) {
            hostile->Publish({topic, record.payload}, MqttQos::AtLeastOnce);
            dropped += kept(topic, record) ? 0 : 1;
        }
    // And where only the server may publish, which the broker drops.
    for (const std::string& topic : {"unity/marnavo/user" + ToString(founder.city->id),
                                     std::string("unity/marnavo/coop1"), std::string("unity/marnavo/ship5")})
        hostile->Publish({topic, records.back().payload}, MqttQos::AtLeastOnce);
    hostile->Poll();
    server.ExchangeMessages();

    const std::vector<std::string> after = StoredRows(server.database());
    std::vector<std::string> changed;
    // Finds rows added and rows removed; a changed row appears twice, as it was and as it is.
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
    EXPECT_THAT(changed, IsEmpty());
    const std::vector newLines(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end());
    EXPECT_EQ(
        std::ranges::count_if(newLines, [](const std::string& line) { return Contains(line, "no chat message"); }),
        dropped)
        << Join(newLines, "\n");
    for (const std::string& line : newLines)
        EXPECT_FALSE(Contains(line, "\n")) << "one line a message: " << line;

    // What was kept is in the history, as a player's line would be, and nothing else is.
    for (const std::string& topic : topics)
        for (const HostileChat& record : records)
            EXPECT_EQ(std::ranges::count(server.chatHistory().Recent(topic), record.payload),
                      kept(topic, record) ? 1 : 0)
                << record.what << " on " << topic;
}

} // namespace
} // namespace marnavo::sandbox
