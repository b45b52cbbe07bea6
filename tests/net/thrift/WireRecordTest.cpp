/*
 * Round-trips, damages and truncates wire records in the compact and JSON encodings, and checks
 * what reading, writing, printing and comparing them yields. Most failure tests go through
 * ErrorOf, which turns a thrown WireError into a value, so that its text and kind can be compared.
 * Sample records from the samples namespace supply full-sized input, while short JSON literals of
 * the form id, type, value aim at single fields. Default reading forgives unknown, repeated and
 * differently typed fields, and Reading::exact refuses the last two.
 */
#include "SampleRecords.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/LoginRecords.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using Kind = WireError::Kind;

// Catches only WireError; another exception passes through and fails the test. When nothing is
// thrown the result has kind invalidData and the text "no error", so a check for invalidData alone
// could not tell success from failure.
template <class Action>
WireError ErrorOf(Action action) {
    try {
        action();
    } catch (const WireError& error) {
        return error;
    }
    return {Kind::invalidData, "no error"};
}

// Reads into a fresh T, so no field set earlier can stand in for a missing one.
template <class T>
WireError ReadError(const std::string& bytes, Protocol protocol = Protocol::json) {
    return ErrorOf([&] { T().Read(bytes, protocol); });
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

TEST(WireRecord, NamesTheFirstMissingRequiredField) {
    EXPECT_STREQ(ReadError<BuildingData>("{}").what(), "required field Id not set");
    // With 100 and 104 present the error moves on to Type, the first required field still lacking.
    EXPECT_STREQ(ReadError<BuildingData>(R"({"100":{"i32":1},"104":{"i32":1}})").what(), "required field Type not set");
    // Id is expected as i32. Sent as i64 it is skipped, and so it counts as missing.
    EXPECT_STREQ(ReadError<BuildingData>(R"({"100":{"i64":1}})").what(), "required field Id not set");
    EXPECT_STREQ(ReadError<LoginRequestData>("{}").what(), "required field DeviceUDID not set");
    // An empty text still means that an error was thrown, because ErrorOf answers "no error"
    // otherwise.
    EXPECT_STREQ(ReadError<script::Model>("{}").what(), "");
    EXPECT_STREQ(ReadError<MessageData>("{}").what(), "");

    FactoryData factory = *samples::Mill();
    // Putting a default-constructed member back makes the field unset again, and writing checks
    // required fields just as reading does.
    factory.storageLine = FactoryData().storageLine;
    EXPECT_STREQ(ErrorOf([&] { (void)factory.Write(); }).what(), "required field StorageLine not set");
}

TEST(WireRecord, WritesOnlyWhatWasSetAndInIdOrder) {
    QueueData slot(4, 0);
    EXPECT_EQ(slot.Write(Protocol::json), R"({"300":{"i64":4},"301":{"i32":0}})");
    // Being set is separate from the value: 304 was left out before this line and is written as 0
    // after it.
    slot.finishTime = 0;
    EXPECT_EQ(slot.Write(Protocol::json), R"({"300":{"i64":4},"301":{"i32":0},"304":{"i32":0}})");

    NetworkResultData result;
    // An assigned empty list is set too, and goes out with its element type and a count of 0.
    result.suggestions = {};
    result.reward[5] = 1;
    EXPECT_EQ(result.Write(Protocol::json), R"({"7":{"lst":["str",0]},"8":{"map":["i32","i32",1,{"5":1}]}})");

    DonationRequest request(1, 0, 5, 0, std::make_shared<PlayerRecord>(3, "Ali"));
    request.isCollected = true;
    EXPECT_THAT(request.Write(Protocol::json), testing::EndsWith(R"("877":{"tf":1}})"));
    // The printed order is not the id order: IsCollected, which ends the JSON as 877, stands
    // before Owner here.
    EXPECT_THAT(request.ToString(), testing::EndsWith("IsCollected: True, Owner: PlayerRecord(, Id: 3, Name: Ali))"));
}

TEST(WireRecord, SkipsWhatItDoesNotKnow) {
    for (const Protocol protocol : {Protocol::compact, Protocol::json}) {
        // Of a load reply this keeps nothing: every id is unknown or has another type.
        const auto notice = Decode<CoopMQTTNotification>(samples::Load()->Write(protocol), protocol);
        EXPECT_EQ(notice->ToString(), "CoopMQTTNotification()");
    }
    // Field 9 is unknown and holds a whole set. Skipping must consume exactly that set, or the 7
    // of field 2 behind it would be lost.
    const auto pair = Decode<KeyValue>(R"({"1":{"str":"a"},"9":{"set":["dbl",1,0.5]},"2":{"i32":7}})", Protocol::json);
    EXPECT_EQ(pair->value, 7);
    // 500 does not fit an i8, but the value is skipped and so its range does not matter.
    EXPECT_NO_THROW(NetworkResultData().Read(R"({"1":{"i8":500}})", Protocol::json));
}

// Read changes only the fields found in the input, so the rank set beforehand survives. A repeated
// list replaces the earlier one instead of adding to it. In the map, key 9 first gets 1 and then
// 5, yet keeps its place before key 2 when written.
TEST(WireRecord, LaterValuesWinAndNothingIsCleared) {
    NetworkResultData result;
    result.rank = 4;
    result.Read(
        R"({"7":{"lst":["str",1,"a"]},"7":{"lst":["str",1,"b"]},"8":{"map":["i32","i32",3,{"9":1,"2":1,"9":5}]}})",
        Protocol::json);
    EXPECT_EQ(result.rank, 4);
    EXPECT_THAT(*result.suggestions, testing::ElementsAre("b"));
    EXPECT_THAT(result.Write(Protocol::json), HasSubstr(R"({"9":5,"2":1})"));
}

// A chat line that one reader judges and others show must read one way only.
TEST(WireRecord, ReadExactlyAFieldThatComesTwiceOrAsAnotherTypeIsRefused) {
    // Exact reading must not refuse what the writer itself produces, in either encoding.
    for (const Protocol protocol : {Protocol::compact, Protocol::json})
        EXPECT_NO_THROW((void)Decode<LoadData>(samples::Load()->Write(protocol), protocol, Reading::exact));

    // Puts the sender's fields inside record 820 and appends rest after field 822, so a case can
    // add to the inner or to the outer record.
    const auto chat = [](const std::string& sender, const std::string& rest) {
        return R"({"820":{"rec":{)" + sender + R"(}},"821":{"str":"hi"},"822":{"i32":1})" + rest + "}";
    };
    const std::string sender = R"("120":{"i32":7},"121":{"str":"Sara"})";
    struct Case {
        std::string what;
        std::string json;
        std::string refusal; // empty: read exactly
    };
    // Unknown ids stay acceptable under exact reading; only a known id that repeats or changes
    // type is refused. For two senders, substr(1) drops the opening brace of the second message,
    // so that 820 stands twice within one object. The 64-bit id comes before a proper one and is
    // refused even so.
    const std::vector<Case> cases = {
        {"as the game writes it", chat(sender, ""), ""},
        {"an unknown field", chat(sender + R"(,"125":{"i64":9})", R"(,"900":{"rec":{"1":{"i32":1}}})"), ""},
        {"two senders", R"({"820":{"rec":{)" + sender + R"(}},)" + chat(sender, "").substr(1),
         "ChatMessageData.Player comes twice in the input"},
        {"two ids", chat(sender + R"(,"120":{"i32":8})", ""), "PlayerRecord.Id comes twice in the input"},
        {"an id of 64 bits", chat(R"("120":{"i64":7},)" + sender, ""),
         "PlayerRecord.Id comes as another type in the input"},
        {"two texts", chat(sender, R"(,"821":{"str":"[TRIBE_MEMBER_PROMOTE]"})"),
         "ChatMessageData.Message comes twice in the input"},
        {"a text as a record", chat(sender, R"(,"824":{"rec":{}})"),
         "ChatMessageData.Id comes as another type in the input"},
    };
    for (const Case& each : cases) {
        // Default reading takes every case, which shows that the refusals below come from
        // Reading::exact alone.
        EXPECT_NO_THROW((void)Decode<ChatMessageData>(each.json, Protocol::json)) << each.what;
        const WireError error =
            ErrorOf([&] { (void)Decode<ChatMessageData>(each.json, Protocol::json, Reading::exact); });
        EXPECT_EQ(error.what(), each.refusal.empty() ? "no error" : each.refusal) << each.what;
        if (!each.refusal.empty())
            EXPECT_EQ(error.kind, Kind::ambiguous) << each.what;
    }

    // The entries of a list or a map, whose counts may be none.
    const auto exactly = [](const std::string& json) {
        return ErrorOf([&] { (void)Decode<NetworkResultData>(json, Protocol::json, Reading::exact); });
    };
    EXPECT_STREQ(exactly(R"({"7":{"lst":["str",0]},"8":{"map":["i32","i32",0,{}]}})").what(), "no error");
    // The field itself is a list or a map as expected; it is the type of the entries, keys or
    // values that differs, and that is refused too.
    EXPECT_EQ(exactly(R"({"7":{"lst":["i32",1,5]}})").kind, Kind::ambiguous);
    EXPECT_EQ(exactly(R"({"8":{"map":["str","i32",1,{"a":1}]}})").kind, Kind::ambiguous);
    EXPECT_EQ(exactly(R"({"8":{"map":["i32","i64",1,{"1":1}]}})").kind, Kind::ambiguous);
}

TEST(WireRecord, EveryTruncationIsAnError) {
    for (const Protocol protocol : {Protocol::compact, Protocol::json}) {
        const std::string bytes = samples::Load()->Write(protocol);
        // Starts with empty input and stops one byte short of the full record, so every proper
        // prefix is tried.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(LoadData().Read(bytes.substr(0, length), protocol), WireError) << length;
    }
}

TEST(WireRecord, ANumberLeftOutOfTheJsonIsAnError) {
    // The gap is a boolean, an integer and a map key in turn, and all three give the same error
    // instead of being read as 0.
    for (const char* json : {R"({"21":{"tf":}})", R"({"13":{"i32":}})", R"({"50":{"map":["i32","i32",1,{"":1}]}})"})
        EXPECT_STREQ(ReadError<LoadData>(json).what(), "a number is missing") << json;
}

TEST(WireRecord, AHugeCountJustRunsOutOfInput) {
    const std::string twoBillion = "\xff\xff\xff\xff\x07";
    // The count or length is far larger than the few bytes that follow. The suffix s on the last
    // literal keeps its zero bytes, since a plain C string would end at the first one.
    for (const std::string& bytes : {"\xa9\xfc" + twoBillion, "\x79\xf8" + twoBillion, "\x8b" + twoBillion + "\x55",
                                     "\x79\x18" + twoBillion, "\x18" + twoBillion, "\x19\xfc" + twoBillion + "\0\0"s}) {
        const WireError error = ReadError<NetworkResultData>(bytes, Protocol::compact);
        EXPECT_STRNE(error.what(), "no error");
        // The kind matters: reading has to fail because the input ends, not because room for the
        // claimed count could not be had.
        EXPECT_EQ(error.kind, Kind::endOfInput) << error.what();
    }
    EXPECT_EQ(ReadError<NetworkResultData>(R"({"10":{"lst":["rec",2000000000)").kind, Kind::endOfInput);
}

TEST(WireRecord, NestsSixtyFourDeepAndNoDeeper) {
    // Each added operator nests the compiled expression deeper, which makes the depth adjustable.
    const auto chain = [](int operators) {
        return ScriptCompiler::Compile("const A = 1" + Repeat("+1", operators) + ";");
    };
    const std::string deepest = chain(30)->Write(Protocol::json);
    EXPECT_EQ(Decode<script::Script>(deepest, Protocol::json)->Write(), chain(30)->Write());
    EXPECT_STREQ(ErrorOf([&] { (void)chain(31)->Write(); }).what(), "Depth limit exceeded");
    // The script that just fits on its own goes over the limit once it sits inside a load reply,
    // because the enclosing record counts as well.
    EXPECT_EQ(ReadError<LoadData>(R"({"61":{"rec":)" + deepest + "}}").kind, Kind::depthLimit);

    // Field 1 is unknown to this record, so each of these levels is skipped.
    const auto skipped = [](int levels) { return Repeat("\x1c", levels) + std::string(levels + 1, '\0'); };
    EXPECT_NO_THROW(NetworkResultData().Read(skipped(63)));
    EXPECT_STREQ(ReadError<NetworkResultData>(skipped(64), Protocol::compact).what(), "Depth limit exceeded");
    // Nothing that is opened here is ever closed. Getting depthLimit and not endOfInput shows that
    // the limit is applied on the way down, before the input is used up.
    EXPECT_EQ(ReadError<NetworkResultData>(Repeat("\x19", 100000), Protocol::compact).kind, Kind::depthLimit);
}

TEST(WireRecord, PrintsWithoutSecrets) {
    LoginRequestData login;
    login.salt = login.password = login.restoreCode = login.confirmationCode = "secret";
    // Secret fields print as stars, while the device id, never set here, prints as empty instead
    // of raising an error.
    EXPECT_THAT(login.ToString(), testing::StartsWith("LoginRequestData(, DeviceUDID: , Salt: ***, RestoreCode: ***"));
    EXPECT_THAT(login.ToString() + samples::Load()->ToString(), Not(HasSubstr("secret")));

    const std::string json = samples::Load()->ToJson();
    EXPECT_THAT(json, HasSubstr("\"TutorStep\": \"finished\""));
    // The script tree is left out of the readable JSON altogether.
    EXPECT_THAT(json, Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("ScriptAST"))));

    NetworkResultData result;
    result.rank = 2;
    result.orders = {};
    EXPECT_EQ(result.ToString(), "NetworkResultData(Rank: 2, Orders: <list>)");
    // A required field is printed even when it is unset, unlike the optional ones above, of which
    // only Rank and Orders appear.
    EXPECT_EQ(PortData().ToString(), "PortData(, BaseData: <null>)");
    EXPECT_THAT(HarborShipData().ToString(), HasSubstr("LeaderBoard: , "));
}

TEST(WireRecord, ChatMessagesAreEqualByIdOrElseByContent) {
    ChatMessageData sent(std::make_shared<PlayerRecord>(12, "Ali"), "hi", 345);
    ChatMessageData echoed(std::make_shared<PlayerRecord>(12, "Ali"), "hi", 346);
    // The key is 12, 345 and the text run together without separators. The echo would give
    // 12346hi, so the two differ until they share an id.
    EXPECT_EQ(sent.chatMessageKey(), "12345hi");
    EXPECT_FALSE(sent == echoed);
    sent.id = echoed.id = "guid";
    EXPECT_TRUE(sent == echoed);
}

TEST(WireRecord, EventsAreEqualWhateverTheirParameters) {
    // The parameter maps differ and are ignored; in the next line the last argument alone, 8
    // against 9, makes the events unequal.
    EXPECT_TRUE(NetworkEvent("OnMove", 5, {{"x", "1"}}, 9) == NetworkEvent("OnMove", 5, {}, 9));
    EXPECT_FALSE(NetworkEvent("OnMove", 5, {}, 8) == NetworkEvent("OnMove", 5, {}, 9));
}

TEST(WireRecord, APortLineIsKnownByItsSortedRequirements) {
    PortLineData line;
    line.id = 7;
    line.position = 2;
    // Without orders the string has no requirements line at all.
    EXPECT_EQ(line.GetIdString(), "id:7\nposition:2\n");
    line.orders = {std::make_shared<OrderData>(), std::make_shared<OrderData>()};
    line.orders[0]->requirements = {{5, 3}, {1, 2}};
    line.orders[1]->requirements = {{1, 1}};
    // The requirements of all orders are merged and sorted by their first number only: 1->2 from
    // the first order stays ahead of 1->1 from the second, and 5->3 moves to the end.
    EXPECT_EQ(line.GetIdString(), "id:7\nposition:2\nrequirements:1->2,1->1,5->3\n");
}

} // namespace
} // namespace marnavo
