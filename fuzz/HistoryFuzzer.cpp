// Publishes arbitrary messages on a few topics, and checks that the history service answers each topic with the chat
// messages among them, the newest hundred, oldest first. Each message is a byte for its topic, two for its length,
// and its payload.

#include "net/thrift/ChatRecords.h"
#include "sandbox/ChatHistory.h"
#include "sandbox/ChatTopics.h"
#include "sandbox/Sandbox.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdlib>
#include <deque>

namespace {

using namespace marnavo;
using namespace marnavo::sandbox;

const std::string topics[] = {"unity/marnavo/tribe12", "unity/marnavo/harbor7", "unity/marnavo/user12",
                              "unity/marnavo/tribe12/x"};

// Ends the process by abort rather than by assert, so a broken rule still counts as a crash in
// builds that define NDEBUG.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::string FromBase64(const std::string& text) {
    Require(text.size() % 4 == 0);
    std::string bytes(text.size(), '\0');
    // EVP_DecodeBlock writes three bytes for every four characters and counts the padding as zero
    // bytes, so the '=' signs must be taken off the result: "QQ==" gives 3, less 2, which leaves
    // the one byte "A".
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    Require(size >= 0);
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    bytes.resize(size - padding);
    return bytes;
}

// Decoding is the whole test, and the record itself is dropped. Only WireError means "not chat";
// another exception escapes and fails the run.
bool IsChat(std::string_view payload) {
    try {
        [[maybe_unused]] const auto message = Decode<ChatMessageData>(payload, Protocol::compact, Reading::exact);
        return true;
    } catch (const WireError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Database database("");
    database.Migrate(SchemaSteps());
    ChatHistory history(database);
    std::map<std::string, std::deque<std::string>> expected;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at + 3 <= input.size();) {
        const std::string& topic = topics[static_cast<std::uint8_t>(input[at]) % std::size(topics)];
        // The length is big-endian: bytes 1 and 2 make 1 << 8 | 2 = 258. It may promise more than
        // is left; substr then cuts the payload short, and the step past the end stops the loop.
        const std::size_t length =
            static_cast<std::uint8_t>(input[at + 1]) << 8 | static_cast<std::uint8_t>(input[at + 2]);
        const std::string payload(input.substr(at + 3, length));
        at += 3 + length;
        history.Record({topic, payload});
        // Every message goes to the history, but the model keeps only what both tests accept. One
        // message is added at a time, so dropping one from the front is enough to hold the limit.
        if (IsChatTopic(topic) && IsChat(payload)) {
            expected[topic].push_back(payload);
            if (expected[topic].size() > ChatHistory::kept)
                expected[topic].pop_front();
        }
    }
    for (const std::string& topic : topics) {
        const auto answer = nlohmann::json::parse(history.Answer(topic));
        // A topic without accepted messages gets an empty deque here from operator[], so its
        // answer must be an empty array, not null or an error.
        Require(answer.is_array() && answer.size() == expected[topic].size());
        for (std::size_t index = 0; index < answer.size(); ++index)
            Require(FromBase64(answer[index].get<std::string>()) == expected[topic][index]);
    }
    return 0;
}
