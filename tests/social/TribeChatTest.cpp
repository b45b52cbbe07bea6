/*
 * Tests the tribe's chat from the kind of a single message up to donations, event markers, history
 * and reconnection. The fixture answers the tribe's requests from records that a test can change
 * while the game runs, and Deliver puts lines on the tribe's topic as if others had sent them. A
 * test usually delivers or sends something, lets the game run with Step, Skip or Play, and then
 * looks at the chat list, the published payloads or the number of requests. The last tests turn to
 * the layers beneath: subscriptions, the history's format, and leaving a topic or replacing the
 * client.
 */
#include "core/Toolbox.h"
#include "core/net/HttpStatus.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "social/chat/ChatHistoryHelper.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/DataChatController.h"
#include "social/chat/DonationRequestManager.h"
#include "social/chat/TribeChatController.h"
#include "social/coop/CoopManager.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/SandboxTransport.h"

namespace marnavo {
namespace {

using Type = TribeChatController::ChatMessageType;

constexpr std::int32_t memberId = 101;
// OwnRequest and Donation both carry this id, so that a donation refers to the request which the
// chat already holds.
constexpr std::int64_t requestId = 77;

std::shared_ptr<PlayerRecord> Member(std::int32_t id, const std::string& name) {
    const auto record = std::make_shared<PlayerRecord>();
    record->id = id;
    record->name = name;
    record->level = 12;
    return record;
}

// The timestamp is 1000 for each line, so a test that depends on time has to set its own. An empty
// id leaves the message's id untouched, which is how a record without one is made.
std::shared_ptr<ChatMessageData> Line(std::shared_ptr<PlayerRecord> sender, const std::string& text,
                                      const std::string& id) {
    const auto message = std::make_shared<ChatMessageData>(std::move(sender), text, 1000);
    if (!id.empty())
        message->id = id;
    return message;
}

// The text is judged before the attached request: a known marker stays a marker even with a
// request. Brackets at both ends around an unknown word give none, while an opening bracket alone
// is ordinary text. An empty text is a message without a request and a donation with one.
TEST(TribeChatMessageTypeTest, MarkersDonationsAndBracketedTexts) {
    const auto request = std::make_shared<DonationRequest>(1, 0, 10, 0, Member(1, "a"));
    const struct {
        std::string text;
        bool withRequest;
        Type type;
    } cases[] = {
        {"[COOP_SHOUTED]", false, Type::coopShoutNotification},
        {"[TRIBE_MEMBER_LEFT]", true, Type::tribeMemberLeftNotification},
        {"[SOMETHING_ELSE]", false, Type::none},
        {"[not closed", false, Type::message},
        {"", false, Type::message},
        {"salaam", false, Type::message},
        {"Notification3", true, Type::donationNotification},
        {"", true, Type::donation},
    };
    for (const auto& each : cases) {
        ChatMessageData message(Member(1, "a"), each.text, 0);
        if (each.withRequest)
            message.donationRequest = request;
        EXPECT_EQ(TribeChatController::GetMessageType(message), each.type) << each.text;
    }
}

// The count must be digits to the very end, so a trailing space spoils it, and at least 1. The
// largest 32-bit value, 2147483647, already falls outside the range and counts as one.
TEST(TribeChatMessageTypeTest, ANoticeWithoutAWholeCountInRangeCountsOne) {
    const std::pair<std::string, int> cases[] = {
        {"Notification3", 3},           {"Notification", 1},           {"NotificationX", 1},  {"Notification-4", 1},
        {"Notification99999999999", 1}, {"Notification2147483647", 1}, {"Notification2 ", 1}, {"Notification0", 1},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(TribeChatController::NotificationCount(text), count) << text;
}

// What holds a text back is being empty or having brackets at both ends, whether or not the marker
// is a known one. A bracket at one end does no harm.
TEST(ChatTextTest, TextsThatEveryReceiverDropsAreNotSent) {
    EXPECT_TRUE(ChatController::IsSendable("salaam"));
    EXPECT_TRUE(ChatController::IsSendable("[not closed"));
    EXPECT_TRUE(ChatController::IsSendable("not opened]"));
    EXPECT_FALSE(ChatController::IsSendable("[COOP_EVENT_IS_CLOSING]"));
    EXPECT_FALSE(ChatController::IsSendable("[anything]"));
    EXPECT_FALSE(ChatController::IsSendable(""));
}

// The player in tribe 12, whose server answers as the test says.
class TribeChatTest : public PlaytestFixture {
protected:
    void SetUp() override {
        activeRequests.donationRequests = {};
        tribe.id = 12;
        tribe.name = "Simorgh";
        tribe.description = "";
        tribe.members.push_back(Member(memberId, "Sara"));
        // Set before Start, so that the game's first requests already get these answers. The
        // lambda reads the fixture's fields at the time of each request, so a change to tribe or
        // inTribe shows in the next answer. The two fixed paths are looked at before the map, so
        // an entry in answers for either of them would have no effect.
        network().intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            const std::string path = SandboxTransport::PathOf(request);
            if (path == "tribe/getmytribe")
                return inTribe ? HttpResponse{.code = 200, .body = tribe.Write()} : HttpResponse{.code = 404};
            if (path == "donation/getMyTribeActiveDonationRequests")
                return HttpResponse{.code = 200, .body = activeRequests.Write()};
            if (const auto answer = answers.find(path); answer != answers.end())
                return answer->second(request);
            return std::nullopt;
        };
        Start();
        // The membership needs the player's id, which is why it is stored after Start and not with
        // the rest of the setup.
        StoreMembership(server().database(), tribe.id, Player::instance()->id());
        WaitUntil("the tribe's topic", [&] { return chat().IsSubscribeToChatChannel(); });
    }

    static TribeChatController& chat() { return *TribeChatController::instance(); }
    static DonationRequestManager& donations() { return *DonationRequestManager::instance(); }

    // Reads each message's text without a check, so every line in the list must have one. A
    // donation request has an empty text, which shows as "" in the expected lists.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& each : chat().GetChatList())
            texts.push_back(*each->message);
        return texts;
    }

    // A request for product 1 that stands at current of max. It takes createdAt from the fixture,
    // which is 0 unless the test sets it, so tests that need a fresh request set the field before
    // calling this.
    std::shared_ptr<ChatMessageData> OwnRequest(int current, int max = 10) {
        const auto own = Member(static_cast<std::int32_t>(Player::instance()->id()), "me");
        const auto message = Line(own, "", "request");
        message->donationRequest = std::make_shared<DonationRequest>(1, current, max, createdAt, own);
        message->donationRequest->id = requestId;
        return message;
    }

    // The record that a donor publishes: the request still belongs to the player and only the
    // sender is another. The number is the request's new total and not the amount given, so
    // Donation(3, "d3") says that it now stands at 3.
    std::shared_ptr<ChatMessageData> Donation(int current, const std::string& id, int max = 10) {
        const auto message = OwnRequest(current, max);
        message->player = Member(memberId, "Sara");
        message->id = id;
        return message;
    }

    // The 12 has to agree with the tribe id given in SetUp, or the lines delivered here would go
    // to a topic that the player's chat does not follow.
    const std::string topic = GetChannelTopic(SubChannelType::TribeChat, "12");
    TribeData tribe;
    bool inTribe = true;
    DonationRequestList activeRequests;
    // Keyed by the path that PathOf returns. A test can add its entry after SetUp, as the map is
    // searched anew for each request.
    std::map<std::string, std::function<HttpResponse(const HttpRequest&)>> answers;
    int createdAt = 0;
};

TEST_F(TribeChatTest, AMembersLineAndThePlayersOwnArriveAndComeBackFromTheHistoryAfterARestart) {
    Deliver(topic, *Line(Member(memberId, "Sara"), "Salaam", "m1"));
    Step();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Salaam"});

    chat().SendChatMessage("Dorood", true);
    // Checked before the next Step, while the broker's echo is still to come. After it the list
    // must still hold two lines and not three.
    ASSERT_EQ(chat().GetChatList().size(), 2);
    EXPECT_TRUE(chat().GetChatList().back()->NotDeliveredYet) << "shown at once, as not delivered yet";
    ASSERT_EQ(Published(topic).size(), 1);
    Step();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Salaam", "Dorood"}));
    EXPECT_FALSE(chat().GetChatList().back()->NotDeliveredYet) << "the echo takes the copy's place";

    Restart();
    WaitUntil("the history", [&] { return chat().GetChatList().size() == 2; });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Salaam", "Dorood"}));
}

TEST_F(TribeChatTest, ATypedMarkerIsNeitherShownNorSent) {
    for (const std::string text : {"[COOP_EVENT_IS_CLOSING]", "[TRIBE_CHANGE_NOTIFICATION]", "[hello]"})
        chat().SendChatMessage(text, true);
    Step();
    EXPECT_TRUE(chat().GetChatList().empty());
    EXPECT_TRUE(Published(topic).empty());
}

// The second round fetches "one" again together with "two". With no ids, and with sender and
// timestamp alike, the records differ in their text alone; the first must be recognised as already
// held and the second must not be mistaken for it.
TEST_F(TribeChatTest, HistoryMessagesWithoutIdsAreKeptApartByTheirKeys) {
    for (const std::string text : {"one", "two"}) {
        server().chatHistory().Record({topic, Line(Member(memberId, "Sara"), text, "")->Write()});
        const Task<> merged = chat().RequestToUpdateChatHistory();
        WaitUntil("the history", [&] { return merged.done(); });
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TribeChatTest, AHistoryAnswerForAChannelLeftMeanwhileIsDropped) {
    // Gives the history something to answer with. An empty history would leave the list empty even
    // if the late answer were merged.
    chat().SendChatMessage("Dorood", false);
    Step();
    chat().ClearChatlist();
    const Task<> merged = chat().RequestToUpdateChatHistory();
    // The tribe changes after the history was asked for and before its answer is handled, so the
    // answer belongs to a channel that is no longer the player's.
    Player::instance()->tribe->tribeData->id = 13;
    WaitUntil("the history", [&] { return merged.done(); });
    EXPECT_TRUE(chat().GetChatList().empty());
}

TEST_F(TribeChatTest, AnExpulsionLeavesTheTribesTopic) {
    // From here on the tribe's request is answered with 404, which the client takes as no longer
    // being in a tribe.
    inTribe = false;
    Player::instance()->tribe->RequestTribeData();
    WaitUntil("the tribe to go", [&] { return !Player::instance()->tribe->tribeData; });
    EXPECT_FALSE(ChatWatchdogHandler::instance()->IsSubscribeToChatChannel(topic));
    EXPECT_TRUE(chat().GetChatList().empty());
}

TEST_F(TribeChatTest, DonationsToTheOwnRequestMergeIntoOneNoticePerDonorWithinAMinute) {
    createdAt = TimeManagerCore::UtcNowTimestamp();
    Deliver(topic, *OwnRequest(0));
    Step();
    // The three donations arrive at about 0, 30 and 50 s, and the loop ends at about 70 s. All
    // fall within a minute of the first, so they share one notice that counts three.
    for (int given = 1; given <= 3; ++given) {
        Deliver(topic, *Donation(given, "d" + std::to_string(given)));
        Step();
        Skip(given == 1 ? 30s : 20s);
    }
    ASSERT_EQ(Texts(), (std::vector<std::string>{"", "Notification3"}));
    EXPECT_EQ(chat().GetChatList()[0]->donationRequest->currentValue, 3);

    // The fourth donation comes about 90 s after the first but only 40 s after the third, and
    // still gets a notice of its own. The minute therefore runs from the notice's beginning and is
    // not prolonged by later donations.
    Skip(20s);
    Deliver(topic, *Donation(4, "d4"));
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "Notification3", "Notification1"}));
    EXPECT_EQ(chat().GetChatList()[0]->donationRequest->currentValue, 4);
}

// The request's entry takes the newest count without sharing it with the donor's line, so that collecting the
// request takes the entry away and leaves every donor's line.
TEST_F(TribeChatTest, CollectingTheOwnRequestLeavesTheLinesOfEveryDonor) {
    createdAt = TimeManagerCore::UtcNowTimestamp();
    Deliver(topic, *OwnRequest(0, 2));
    Step();
    Deliver(topic, *Donation(1, "d1", 2));
    Step();
    const auto second = Donation(2, "d2", 2);
    // A second donor, because two donations from the same one within a minute would be merged into
    // a single notice, and the test needs two lines.
    second->player = Member(memberId + 1, "Omid");
    Deliver(topic, *second);
    Step();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"", "Notification1", "Notification1"}));

    const auto collected = OwnRequest(2, 2);
    // The record gets a message id of its own so that it does not repeat the line "request". What
    // ties it to the entry to be removed is the donation request's id, which is the same in both.
    collected->id = "collected";
    collected->donationRequest->isCollected = true;
    Deliver(topic, *collected);
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Notification1", "Notification1"}));
}

TEST_F(TribeChatTest, ADonationRecordThatIsNotTheHeldRequestIsIgnored) {
    createdAt = TimeManagerCore::UtcNowTimestamp();
    Deliver(topic, *OwnRequest(0));
    Step();
    // Each of the three carries the held request's id and breaks one condition: another product, a
    // maximum of 100 where the held one has 10, or a total of 11 out of 10. Matching the id alone
    // would let them all change the entry.
    const auto otherProduct = Donation(5, "forged1");
    otherProduct->donationRequest->product = 2;
    const auto largerRequest = Donation(50, "forged2", 100);
    const auto beyondItsMaximum = Donation(11, "forged3");
    for (const auto& forged : {otherProduct, largerRequest, beyondItsMaximum}) {
        Deliver(topic, *forged);
        Step();
    }
    const auto& request = *chat().GetChatList().at(0)->donationRequest;
    EXPECT_EQ(request.currentValue, 0);
    EXPECT_EQ(request.maxValue, 10);
    EXPECT_EQ(request.product, 1);
}

TEST_F(TribeChatTest, TheTribesOpenRequestsKeepTheirEntriesIdsFromLoadToLoad) {
    createdAt = TimeManagerCore::UtcNowTimestamp();
    const auto request = OwnRequest(2)->donationRequest;
    request->owner = Member(memberId, "Sara");
    activeRequests.donationRequests.push_back(request);
    // Returns the id of the single entry after a load. The size check also shows that the second
    // load does not add the same request again.
    const auto load = [&] {
        const Task<> loaded = chat().GetMyTribeDonationRequestsAndRefreshChatList();
        WaitUntil("the requests", [&] { return loaded.done(); });
        EXPECT_EQ(chat().GetChatList().size(), 1);
        return *chat().GetChatList().at(0)->id;
    };
    EXPECT_EQ(load(), load());
}

TEST_F(TribeChatTest, AskingForAProductSendsTheRequestAsItsOwnerAndRemembersTheServersId) {
    // Sends the received record back with an id added, so that the id remembered at the end can
    // only come from the answer.
    answers["donation/requestForDonation"] = [](const HttpRequest& request) {
        const auto record = Decode<ChatMessageData>(request.body);
        record->donationRequest->id = requestId;
        return HttpResponse{.code = 200, .body = record->Write()};
    };
    const Task<> asked = donations().SendDonationRequst(Requirement("wheat", 10));
    WaitUntil("the answer", [&] { return asked.done(); });
    ASSERT_EQ(network().CountRequests("donation/requestForDonation"), 1);
    const auto request = std::ranges::find(network().requests, "donation/requestForDonation", SandboxTransport::PathOf);
    const auto sent = Decode<ChatMessageData>(request->body);
    EXPECT_EQ(sent->donationRequest->currentValue, 0);
    EXPECT_EQ(sent->donationRequest->maxValue, 10);
    // The request carries its own time and owner besides those of the message around it, and the
    // two pairs have to agree.
    EXPECT_EQ(sent->donationRequest->createdAt, sent->timestamp);
    EXPECT_EQ(sent->donationRequest->owner->id, sent->player->id);
    ASSERT_TRUE(donations().lastDoantionRequestOfCurrentPlayer);
    EXPECT_EQ(*donations().lastDoantionRequestOfCurrentPlayer->id, requestId);
}

TEST_F(TribeChatTest, ACollectionAddsTheServersCountOnceHoweverOftenItIsAsked) {
    // The server reports 4 collected while the line in the chat claims 9. The stock must grow by
    // 4, which shows whose number is used.
    answers["donation/collectById"] = [](const HttpRequest&) {
        DonationRequest collected(1, 4, 10, 0, Member(1, "me"));
        collected.id = requestId;
        collected.isCollected = true;
        return HttpResponse{.code = 200, .body = collected.Write()};
    };
    const auto product = std::make_shared<Product>(1);
    const int before = product->numAvailables();
    // What the chat shows may have been published by anyone.
    const auto shown = OwnRequest(9);
    // The three taps are started before the first has been answered, and a fourth follows once all
    // are done. This covers a collection under way as well as one already finished; together they
    // may make one request.
    std::vector<Task<>> taps;
    for (int tap = 0; tap < 3; ++tap)
        taps.push_back(donations().TryToCollectDonation(shown, {}));
    WaitUntil("the collection", [&] { return std::ranges::all_of(taps, &Task<>::done); });
    donations().TryToCollectDonation(shown, {});
    Play(1s);
    EXPECT_EQ(network().CountRequests("donation/collectById"), 1);
    EXPECT_EQ(product->numAvailables(), before + 4);
}

TEST_F(TribeChatTest, ADonationThatDoesNotSucceedAnswersFalseWhateverTheWayItEnds) {
    AllowError("BadGateway");
    int code = 200;
    answers["donation/donateOneItem"] = [&](const HttpRequest&) { return HttpResponse{.code = code}; };
    // The stub holds code by reference, so each call is answered with the status just set. The
    // conflict of 409 and the gateway failure of 502 must both reach the caller as a plain false.
    const auto donate = [&](int answer) {
        code = answer;
        const Task<bool> donated = donations().SendDonation(Donation(1, "d"));
        WaitUntil("the answer", [&] { return donated.done(); }, 120s);
        return donated.result();
    };
    EXPECT_TRUE(donate(200));
    EXPECT_FALSE(donate(409));
    EXPECT_FALSE(donate(502));
}

TEST_F(TribeChatTest, AMembershipMarkerAsksForTheTribeAgain) {
    const int before = network().CountRequests("tribe/getmytribe");
    // Gets past the delay that holds back requests for the tribe made in quick succession, so that
    // the marker is acted on within the half second played below.
    Skip(3s);
    Deliver(topic, *Line(Member(memberId, "Sara"), "[TRIBE_MEMBER_LEFT]", "left"));
    Play(0.5s);
    EXPECT_EQ(network().CountRequests("tribe/getmytribe"), before + 1);
    EXPECT_TRUE(chat().GetChatList().back()->message == "[TRIBE_MEMBER_LEFT]") << "shown as a notice";
}

// Two members join within the delay: the first notice's answer may be made before the second joined, so the second
// notice asks once more when the delay ends, and the member list has both.
TEST_F(TribeChatTest, AChangeToldWithinTheDelayIsAskedForWhenTheDelayEnds) {
    Skip(3s);
    const int before = network().CountRequests("tribe/getmytribe");
    // The server's member list grows before the notice is delivered, so an answer made after the
    // second join names both newcomers.
    const auto join = [&](std::int32_t id, const std::string& name) {
        tribe.members.push_back(Member(id, name));
        Deliver(topic, *Line(Member(id, name), "[TRIBE_CHANGE_NOTIFICATION]", name));
        Play(0.5s);
    };
    join(102, "Kaveh");
    join(103, "Shirin");
    // The second notice came half a second after the first and is still waiting, so one request
    // has been made for two notices.
    EXPECT_EQ(network().CountRequests("tribe/getmytribe"), before + 1);
    Play(2s);
    EXPECT_EQ(network().CountRequests("tribe/getmytribe"), before + 2);
    // Sara from SetUp, Kaveh and Shirin. An answer made between the two joins would have held two
    // members.
    EXPECT_EQ(Player::instance()->tribe->tribeData->members.size(), 3u);
    // A further pause shows that the held notice is used up by one request and does not go on
    // asking.
    Play(3s);
    EXPECT_EQ(network().CountRequests("tribe/getmytribe"), before + 2);
}

// Anyone who got past the broker could post the markers: the server's record says whether the event has closed or
// ended, and a closing marker while its time runs on is not believed.
TEST_F(TribeChatTest, TheCoopMarkersCloseOrEndTheEventOnlyWhenTheServersRecordSaysSo) {
    // The event is closed to players below this level, so without it the markers would be tested
    // against a player whom they do not concern.
    ASSERT_GE(Player::instance()->level(), CoopManager::GetUnlockLevel());
    CoopData current;
    current.startTime = TimeManagerCore::UtcNowTimestamp() - 60;
    answers["coop/current"] = [&](const HttpRequest&) { return HttpResponse{.code = 200, .body = current.Write()}; };
    int ended = 0;
    int closing = 0;
    chat().OnCoopEventEndedNotificationReceived.Add(&chat(), [&] { ++ended; });
    chat().OnCoopEventClosingNotificationReceived.Add(&chat(), [&] { ++closing; });
    struct Case {
        const char* what;
        int id;
        int endsIn;
        const char* marker;
        bool closes;
        bool ends;
    };
    // The event's id and its remaining seconds decide, and the marker only prompts the question.
    // With id 5 and 0 s left a closing marker closes; 5 s past the end an end marker still ends
    // nothing, because the record is there. With id 0 there is no event any more, and either
    // marker ends it.
    const Case cases[] = {
        {"running: an end", 5, 3600, "[COOP_EVENT_ENDED]", false, false},
        {"running: a closing", 5, 3600, "[COOP_EVENT_IS_CLOSING]", false, false},
        {"its time up: a closing", 5, 0, "[COOP_EVENT_IS_CLOSING]", true, false},
        {"closed, not over: an end", 5, -5, "[COOP_EVENT_ENDED]", false, false},
        {"gone: an end", 0, 0, "[COOP_EVENT_ENDED]", false, true},
        {"gone: a closing", 0, 0, "[COOP_EVENT_IS_CLOSING]", false, true},
    };
    int line = 0;
    for (const Case& each : cases) {
        current.id = each.id;
        current.endTime = TimeManagerCore::UtcNowTimestamp() + each.endsIn;
        ended = closing = 0;
        const int asked = network().CountRequests("coop/current");
        Deliver(topic, *Line(Member(memberId, "Sara"), each.marker, "m" + std::to_string(++line)));
        Play(0.5s);
        // Whatever the outcome, the marker must have led to a new question to the server, so a
        // case in which nothing happens cannot pass merely because the line was overlooked.
        EXPECT_GT(network().CountRequests("coop/current"), asked) << each.what;
        EXPECT_EQ(closing > 0, each.closes) << each.what;
        EXPECT_EQ(ended > 0, each.ends) << each.what;
    }
}

TEST_F(TribeChatTest, TheOldestOfOneHundredAndOneLinesGoesAndTheHistoryDoesNotBringItBack) {
    for (int line = 0; line <= 100; ++line)
        Deliver(topic, *Line(Member(memberId, "Sara"), "line " + std::to_string(line), "l" + std::to_string(line)));
    Step();
    ASSERT_EQ(chat().GetChatList().size(), 100);
    EXPECT_EQ(*chat().GetChatList().front()->message, "line 1");
    const Task<> merged = chat().RequestToUpdateChatHistory();
    WaitUntil("the history", [&] { return merged.done(); });
    // The limit is checked once more after a merge and a refresh, since either could put the
    // dropped line back at the front.
    chat().ChatListRefresh();
    EXPECT_EQ(chat().GetChatList().size(), 100);
    EXPECT_EQ(*chat().GetChatList().front()->message, "line 1");
}

TEST_F(TribeChatTest, WhatWasSaidWhileTheConnectionWasDownComesFromTheHistoryWhenItIsBack) {
    server().broker().DropConnections();
    // The server heard it; the player's client did not.
    server().chatHistory().Record({topic, Line(Member(memberId, "Sara"), "meanwhile", "m")->Write()});
    // The test does not ask for the history itself: the client has to fetch it on its own when the
    // connection is back.
    WaitUntil("the line", [&] { return Texts() == std::vector<std::string>{"meanwhile"}; });
}

// A member joined while the connection was down, and a line followed: the history tells of the change, and the
// tribe's screen counts the new member as the server does.
TEST_F(TribeChatTest, AMemberWhoJoinedWhileTheConnectionWasDownIsCountedOnceItIsBack) {
    Skip(3s);
    const int before = network().CountRequests("tribe/getmytribe");
    // Writes straight to the server's history and past the broker, so the line can reach the
    // client only through a later fetch. The id joins name and text, which keeps Kaveh's two
    // records apart although their times are equal.
    const auto said = [&](std::int32_t id, const std::string& name, const std::string& text, int when) {
        const auto line = Line(Member(id, name), text, name + text);
        line->timestamp = when;
        server().chatHistory().Record({topic, line->Write()});
    };
    server().broker().DropConnections();
    tribe.members.push_back(Member(102, "Kaveh"));
    tribe.memberCount = 2;
    const int now = TimeManagerCore::UtcNowTimestamp();
    said(102, "Kaveh", "[TRIBE_CHANGE_NOTIFICATION]", now);
    said(102, "Kaveh", "hello all", now);
    WaitUntil("the line", [&] { return !Texts().empty() && Texts().back() == "hello all"; });
    Play(0.5s);
    // The marker came by way of the history and not as a live line, and must still lead to exactly
    // one request for the tribe.
    EXPECT_EQ(network().CountRequests("tribe/getmytribe"), before + 1);
    EXPECT_EQ(Player::instance()->tribe->tribeData->memberCount, 2);
    EXPECT_EQ(Player::instance()->tribe->tribeData->members.size(), 2u);
}

TEST_F(TribeChatTest, LinesSentWhileTheBrokerIsAwayGoOutInTheirOrderOnceItIsBack) {
    server().broker().DropConnections();
    for (const std::string text : {"first", "second", "third"})
        chat().SendChatMessage(text, true);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second", "third"})) << "shown at once";
    WaitUntil("the lines to go out", [&] { return Published(topic).size() == 3; });
    std::vector<std::string> published;
    for (const std::string& payload : Published(topic))
        published.push_back(*Decode<ChatMessageData>(payload)->message);
    EXPECT_EQ(published, (std::vector<std::string>{"first", "second", "third"}));
    // Each echo has to find its own copy and replace it; otherwise the list would hold more than
    // three lines or keep one marked as not delivered.
    WaitUntil("the echoes",
              [&] { return std::ranges::none_of(chat().GetChatList(), &ChatMessageData::NotDeliveredYet); });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TribeChatTest, ASecondSubscriptionOfATopicAnswersFalseWhileTheFirstTries) {
    const std::string refused = GetChannelTopic(SubChannelType::TribeChat, "99");
    server().broker().RefuseSubscriptions(refused);
    ChatWatchdogHandler& watchdog = *ChatWatchdogHandler::instance();
    const Task<bool> first = watchdog.RequestToSubscribe(refused);
    const Task<bool> second = watchdog.RequestToSubscribe(refused);
    // The second call is answered at once, without joining the first series of tries or starting
    // one beside it.
    ASSERT_TRUE(second.done());
    EXPECT_FALSE(second.result());
    // With tries at about 0, 5 and 10 s, the last is given up at about 15 s. The series is
    // therefore still running at 14 s and over at 16 s.
    Skip(14s);
    EXPECT_FALSE(first.done()) << "three tries, 5 s apart";
    Skip(2s);
    ASSERT_TRUE(first.done());
    EXPECT_FALSE(first.result());
    // Once the series has failed the topic is free again, so this call is not answered at once as
    // the second one was.
    EXPECT_FALSE(watchdog.RequestToSubscribe(refused).done()) << "a new series of tries";
}

TEST_F(TribeChatTest, TheHistoryIsAnArrayOfRecordsAndAnythingElseIsNoAnswer) {
    AllowError("Loading chat history failed");
    std::string body;
    std::string asked;
    int code = 200;
    answers["api/v1/history/"] = [&](const HttpRequest& request) {
        asked = request.url;
        return HttpResponse{.code = code, .body = body};
    };
    // The result keeps two things apart: no value means that there was no usable answer, while an
    // empty list is an answer with nothing in it. That is why some checks look at the result
    // itself and others at its content.
    const auto history = [&](std::string answer) {
        body = std::move(answer);
        const auto fetched = ChatHistoryHelper::TryGetChatHistoryAsync(topic);
        WaitUntil("the answer", [&] { return fetched.done(); });
        return fetched.result();
    };
    const std::string record = Toolbox::Base64Encode(Line(Member(memberId, "Sara"), "salaam", "s")->Write());
    ASSERT_TRUE(history("[]"));
    EXPECT_TRUE(history("[]")->empty());
    EXPECT_TRUE(asked.ends_with("/api/v1/history/?topic=unity/marnavo/tribe12")) << asked;
    ASSERT_TRUE(history("[\"" + record + "\"]"));
    EXPECT_EQ(*history("[\"" + record + "\"]")->at(0)->message, "salaam");
    EXPECT_FALSE(history("{}"));
    // One element that cannot be decoded discards the whole answer, including the good record
    // before it.
    EXPECT_FALSE(history("[\"" + record + "\", \"not base64!\"]")) << "no partial list";
    EXPECT_FALSE(history(""));
    // A chat that the player has left is answered, with nothing in it, rather than asked for again and again.
    code = HttpStatus::Forbidden;
    ASSERT_TRUE(history(""));
    EXPECT_TRUE(history("")->empty());
}

// A channel made of a kind and an id, as the harbor's are.
class ShipChat : public ChatController {
public:
    std::string GetChatTopic() override { return GetChannelTopic(SubChannelType::HarborChat, ToString(validChatID)); }
    // Hands out the base's field by reference, so that the test can change the id while the old
    // topic is still being left.
    int& id() { return validChatID; }
};

TEST_F(TribeChatTest, AnIdGivenWhileTheOldTopicIsLeftIsKept) {
    auto& ship = Player::instance()->node().AddChild("ship").Add<ShipChat>();
    ship.id() = 5;
    // Leaving has begun for id 5 and takes time, and the id becomes 6 before it is done. When it
    // finishes it must not clear the new id.
    const Task<> left = ship.UnsubscribeFromChat();
    ship.id() = 6;
    DataChatController data(SubChannelType::ShipData);
    data.chatId = 5;
    const Task<> dataLeft = data.UnsubscribeFromChatTopic();
    data.chatId = 6;
    Skip(20s);
    ASSERT_TRUE(left.done() && dataLeft.done());
    EXPECT_EQ(ship.id(), 6);
    EXPECT_EQ(data.chatId, 6);

    // This time no new id is given in between, so the finished leave resets the id to 0.
    const Task<> leftAgain = data.UnsubscribeFromChatTopic();
    Skip(20s);
    EXPECT_EQ(data.chatId, 0);
}

TEST_F(TribeChatTest, ASecondLoadStopsTheOldClientAtOnceEvenBeforeItHasConnected) {
    ChatWatchdogHandler& watchdog = *ChatWatchdogHandler::instance();
    watchdog.InitializeMqttManager();
    // A Ref turns empty when its object is disposed, which lets the test see the first client's
    // end without keeping it alive.
    const Ref<MQTTManager> connecting = &watchdog.mqttManager();
    watchdog.InitializeMqttManager();
    EXPECT_FALSE(connecting) << "disposed without waiting for its connection";
    // The topic is requested from the watchdog after the replacement, so success shows that the
    // second client took over and could connect.
    const Task<bool> subscribed = watchdog.RequestToSubscribe(topic);
    WaitUntil("the new client", [&] { return subscribed.done(); });
    EXPECT_TRUE(subscribed.result());
}

} // namespace
} // namespace marnavo
