/*
 * Drives a whole sandbox through its broker and its history route, to check which chat messages
 * are stored and who may read them. The first server writes the tables, hands out a session and
 * takes in what one player publishes; it is destroyed, and a second server on the same folder
 * answers the questions. Answers travel as a JSON array of Base64 strings, which the helpers turn
 * back into message texts. The folder and the session cookie are what the two servers share, so
 * both are declared outside the first one's scope.
 */
#include "sandbox/Sandbox.h"

#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/ChatTopics.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>

namespace marnavo::sandbox {
namespace {

std::string ChatPayload(const std::string& text) {
    const auto sender = std::make_shared<PlayerRecord>();
    sender->name = "Sara";
    return ChatMessageData(sender, text, 1).Write();
}

// The texts of the messages that the answer holds.
std::vector<std::string> TextsOf(const std::string& answer) {
    std::vector<std::string> texts;
    for (const auto& item : nlohmann::json::parse(answer)) {
        const auto text = item.get<std::string>();
        // The buffer is as long as the Base64 text, which is more than enough, since four
        // characters decode to three bytes.
        std::string bytes(text.size(), '\0');
        const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                         reinterpret_cast<const unsigned char*>(text.data()), CountOf(text));
        // EVP_DecodeBlock counts the padding as decoded zero bytes, so one byte is dropped for
        // each '=' at the end. Eight characters ending in "==" give a size of 6; the last other
        // character is at 5, so 8 - 6 = 2 bytes go and 4 remain.
        bytes.resize(size - (text.size() - (text.find_last_not_of('=') + 1)));
        texts.push_back(*Decode<ChatMessageData>(bytes)->message);
    }
    return texts;
}

// What the history service answers a player for the topic.
Response Ask(Sandbox& server, const std::string& cookie, const std::string& topic) {
    return server.Handle({.path = "api/v1/history/", .cookies = cookie, .method = "GET", .query = "topic=" + topic});
}

// The texts that the history service answers for the topic.
std::vector<std::string> History(Sandbox& server, const std::string& cookie, const std::string& topic) {
    const Response reply = Ask(server, cookie, topic);
    EXPECT_EQ(reply.code, 200) << topic;
    // A refused request gives a list with one odd text rather than an empty one, so that a failure
    // cannot pass for an empty history.
    return reply.code == 200 ? TextsOf(reply.body) : std::vector<std::string>{"failed"};
}

TEST(ChatHistory, KeepsTheNewestHundredOfEachChatThatIsThereAcrossARestartForItsMembers) {
    std::string folder = std::filesystem::temp_directory_path() / "marnavo-history-XXXXXX";
    // mkdtemp replaces the six X in place, so the string must be writable, and it then holds the
    // real path.
    ASSERT_TRUE(mkdtemp(folder.data()));
    // Declared before both servers, so it runs after they are destroyed and have let go of the
    // database file.
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    // A folder from before the history, which has players but no chat.
    Database(folder + "/sandbox.db").Run("CREATE TABLE players (id INTEGER PRIMARY KEY, name BLOB UNIQUE, city BLOB)");

    const std::string tribe = "unity/marnavo/tribe12";
    const std::string harbor = "unity/marnavo/harbor7";
    std::string cookie;
    {
        Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder, .brokerPort = 0});
        // Player 1012 of tribe 12 sails on the ship whose chat is 7.
        Database& database = server.database();
        database.Run("INSERT INTO tribes (id, name, description, level, score, status, creator, createdAt, "
                     "changedAt) VALUES (12, 'Twelve', '', 1, 0, 0, 1012, 0, 0)");
        database.Run("INSERT INTO members (player, tribe, role, joinedAt) VALUES (1012, 12, 0, 0)");
        database.Run("INSERT INTO harborChats VALUES (1012, 7)");
        cookie = "session=" + server.players().Issue(Players::Token::session, 1012);
        const auto player = server.broker().Connect("1012");
        player->Poll();
        // Five more than are kept: the texts 0 to 4 must fall out, which leaves 5 to 104.
        for (int index = 0; index < 105; ++index)
            player->Publish({tribe, ChatPayload(std::to_string(index))}, MqttQos::AtLeastOnce);
        player->Publish({harbor, ChatPayload("ahoy")}, MqttQos::AtLeastOnce);
        player->Publish({tribe, "not a chat message"}, MqttQos::AtLeastOnce);
        // The text alone has the size of the largest record, so the record around it is over the
        // limit.
        player->Publish({tribe, ChatPayload(std::string(largestChatRecord, 'a'))}, MqttQos::AtLeastOnce);
        player->Publish({"unity/marnavo/user12", ChatPayload("private")}, MqttQos::AtLeastOnce);
        player->Publish({tribe + "/deeper", ChatPayload("below")}, MqttQos::AtLeastOnce);
        // Nothing is kept for a tribe or a ship that is not there, whose first members would read it.
        player->Publish({"unity/marnavo/tribe13", ChatPayload("first")}, MqttQos::AtLeastOnce);
        player->Publish({"unity/marnavo/harbor8", ChatPayload("first")}, MqttQos::AtLeastOnce);
        server.ExchangeMessages();
    }

    // Nothing but the folder carries over, so whatever this server answers was read from disk, and
    // the session issued earlier must hold here too.
    Sandbox restarted({.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder, .brokerPort = 0});
    const std::vector<std::string> texts = History(restarted, cookie, tribe);
    ASSERT_EQ(texts.size(), ChatHistory::kept);
    EXPECT_EQ(texts.front(), "5");
    EXPECT_EQ(texts.back(), "104");
    EXPECT_THAT(History(restarted, cookie, harbor), testing::ElementsAre("ahoy"));
    // Asked of the history itself, because the route would refuse these topics with 403 whether or
    // not something was stored.
    EXPECT_THAT(restarted.chatHistory().Recent("unity/marnavo/tribe13"), testing::IsEmpty());
    EXPECT_THAT(restarted.chatHistory().Recent("unity/marnavo/harbor8"), testing::IsEmpty());
    // A private topic, a level below the tribe's own, chats the player does not belong to and an
    // empty topic are all refused alike. The empty one is still a topic that was given, unlike the
    // request without a query below, which gets 400.
    for (const char* other :
         {"unity/marnavo/user12", "unity/marnavo/tribe12/deeper", "unity/marnavo/tribe99", "unity/marnavo/harbor8", ""})
        EXPECT_EQ(Ask(restarted, cookie, other).code, 403) << other;
    EXPECT_EQ(Ask(restarted, "", tribe).code, 401) << "no session";
    EXPECT_EQ(restarted.Handle({.path = "api/v1/history/", .cookies = cookie, .method = "GET"}).code, 400)
        << "no topic";
}

} // namespace
} // namespace marnavo::sandbox
