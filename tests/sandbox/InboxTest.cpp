/*
 * Follows messages through a player's inbox: the ones a new player finds, gifts collected by
 * request or by event, and the invitations and join requests of tribes. A test posts or provokes a
 * message, finds it again by its kind in the listed inbox, answers it, and then checks the code,
 * the inbox and what the player gained. In these tests 404 means that the player has no such
 * message, and 409 mostly that the action is not allowed now. Listing is not a pure read: a
 * friend's gift that was collected leaves the inbox at the next list, so the order of calls
 * matters.
 */
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;

// What follows "tribeId=" in a message's url, as the client takes it.
std::string TribeIdIn(const std::string& url) {
    // Skips the 8 characters of "tribeId=" and takes all the rest: "?tribeId=42" gives "42". The
    // url must contain the name, with nothing after its value.
    return url.substr(url.find("tribeId=") + 8);
}

class InboxTest : public testing::Test {
protected:
    InboxTest()
        : server({.assetsFolder = MARNAVO_ASSETS_DIR, .city = "grown", .brokerPort = 0, .log = [this](auto line) {
                      log.push_back(line);
                  }}) {}

    // An error reply is noted and gives an empty list, since its body is no inbox record to
    // decode.
    std::vector<std::shared_ptr<InboxMessage>> Inbox(Client& who) {
        const Response reply = who.Post("inbox/list", "");
        EXPECT_EQ(reply.code, 200);
        return reply.code == 200 ? *Decode<InboxData>(reply.body)->messageList
                                 : std::vector<std::shared_ptr<InboxMessage>>{};
    }

    // Fetches the list anew on each call, with the effect that this has on collected gifts. Gives
    // the first message of the kind, or null, so callers check before they use it.
    std::shared_ptr<InboxMessage> OfKind(Client& who, InboxKind kind) {
        for (const auto& message : Inbox(who))
            if (message->type == static_cast<std::int16_t>(kind))
                return message;
        return nullptr;
    }

    // The notices on the player's own topic, by the kind of message that each tells of.
    std::vector<int> Notices(const Client& who) {
        // Goes through everything the broker has published since the start, so the list grows
        // during a test and its last entry is the newest.
        std::vector<int> kinds;
        for (const auto& publication : server.broker().published())
            if (publication.message.Topic == Format("unity/marnavo/user{0}", who.city->id)) {
                const auto notice = Decode<UserMQTTNotification>(publication.message.Payload);
                EXPECT_EQ(notice->type, 1);
                kinds.push_back(*notice->subType);
            }
        return kinds;
    }

    // What the client sends for a broadcast gift: the message's url as the form's url, and unescaped.
    Response CollectBroadcast(Client& who, const InboxMessage& message, std::int64_t id) {
        // Built by hand because the target is the message's own full url and not a path. The
        // cookie decides who collects, so a test can send one player's message as another.
        Request request;
        request.SetTarget(*message.url);
        request.body = Format("inboxMessageId={0}&url={1}", id, *message.url);
        request.cookies = who.cookie;
        return server.Handle(request);
    }

    // The clock and the log come first, then the server that uses them, then the client that needs
    // the server; members are built in this order.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server;
    Client player{server};
};

TEST_F(InboxTest, ANewPlayerFindsNewsAGiftAndANoteToVisitAndIsToldOfEach) {
    const auto messages = Inbox(player);
    // Ends the test if the count is wrong, as the entries are then taken by position.
    ASSERT_EQ(messages.size(), 3u);
    const auto& news = *messages[0];
    EXPECT_EQ(news.type, static_cast<int>(InboxKind::announcement));
    EXPECT_EQ(news.senderId, 1);
    EXPECT_EQ(*news.url, "marnavo://open?screen=settings&buttonType=inbox_button_settings&deleteMessage=true");
    EXPECT_EQ(*news.body, "inbox_welcome_announcement");
    const auto& gift = *messages[1];
    EXPECT_EQ(gift.type, static_cast<int>(InboxKind::broadcastGift));
    // The address is absolute and leads back to this server, so it has to carry the port in use.
    EXPECT_EQ(*gift.url, Format("http://127.0.0.1:{0}/inbox/broadcastGift?gift=welcomeGift", server.options().port));
    const auto& visit = *messages[2];
    EXPECT_EQ(visit.type, static_cast<int>(InboxKind::mapVisit));
    // The host must be one of the simulated players and be found by name, since the url gives the
    // client nothing but the name.
    const auto host = server.players().FindByName(*visit.senderName);
    ASSERT_TRUE(host);
    EXPECT_TRUE(OtherPlayers::IsOne(*host));
    EXPECT_EQ(*visit.url, "marnavo://mapvisit?playerName=" + EscapeValue(*visit.senderName) + "&deleteMessage=true");
    // Ids beyond 32 bits, each its own.
    EXPECT_GE(news.id, std::int64_t{1} << 32);
    // Ids rise in the order of the list, from the oldest message to the newest.
    EXPECT_LT(news.id, gift.id);
    EXPECT_THAT(Notices(player), ElementsAre(1, 13, 16));
}

TEST_F(InboxTest, APostedMessageEscapesEveryValueOfItsUrl) {
    // The values are handed over raw and escaped when the url is put together. A space becomes %20
    // and not a plus, and each byte of UTF-8 is written by itself, so the two bytes of the first
    // Persian letter give %D8%B3.
    PostToInbox(server, player.city->id,
                {.senderName = "Sara&Ali=Farm",
                 .kind = InboxKind::mapVisit,
                 .link = "marnavo://mapvisit",
                 .query = {{"playerName", "Sara&Ali=Farm ?#"}, {"note", "سلام/%"}}});
    const auto visits = Inbox(player);
    const std::string url = *visits.back()->url;
    EXPECT_EQ(url, "marnavo://mapvisit?playerName=Sara%26Ali%3DFarm%20%3F%23&note=%D8%B3%D9%84%D8%A7%D9%85%2F%25");
    // The name of the sender is shown as text and so stays unescaped.
    EXPECT_EQ(*visits.back()->senderName, "Sara&Ali=Farm");
}

TEST_F(InboxTest, OnlyThePlayersOwnMessageIsDeletedAndAGiftNotAtAll) {
    Client other(server);
    const auto news = OfKind(player, InboxKind::announcement);
    ASSERT_TRUE(news);
    EXPECT_EQ(other.Post("inbox/deleteMessage", Format("inboxMessageId={0}", news->id)).code, 404);
    EXPECT_EQ(Inbox(player).size(), 3u);
    // The first of a repeated name counts, as the client puts the message's own url after its fields.
    const auto gift = OfKind(player, InboxKind::broadcastGift);
    EXPECT_EQ(
        player.Post("inbox/deleteMessage", Format("inboxMessageId={0}&url=x?inboxMessageId={1}", news->id, gift->id))
            .code,
        200);
    EXPECT_EQ(Inbox(player).size(), 2u);
    // The count alone would not tell which message went; this shows that it was the news and not
    // the gift.
    EXPECT_FALSE(OfKind(player, InboxKind::announcement));
    EXPECT_EQ(player.Post("inbox/deleteMessage", Format("inboxMessageId={0}", news->id)).code, 404);

    const std::int64_t giftId = PostToInbox(server, player.city->id, {.senderName = "Arash", .kind = InboxKind::gift});
    // The message is the player's own, so the answer is 409 and not 404: a gift is not thrown away
    // by a delete.
    EXPECT_EQ(player.Post("inbox/deleteMessage", Format("inboxMessageId={0}", giftId)).code, 409);
}

TEST_F(InboxTest, ABroadcastGiftGrantsOnceWithItsDialogAndGoes) {
    const auto gift = OfKind(player, InboxKind::broadcastGift);
    ASSERT_TRUE(gift);
    Client other(server);
    // Another player with the right url and id still gets nothing, as the message is not in their
    // inbox.
    EXPECT_EQ(CollectBroadcast(other, *gift, gift->id).code, 404);

    const int gems = player.city->pearl;
    const Response reply = CollectBroadcast(player, *gift, gift->id);
    ASSERT_EQ(reply.code, 200);
    const auto result = Decode<NetworkResultData>(reply.body);
    EXPECT_EQ(result->reward.GetOr(static_cast<int>(ResourceType::gem)), 10);
    EXPECT_EQ(result->reward.GetOr(static_cast<int>(ResourceType::money)), 500);
    ASSERT_TRUE(result->giftDialogMessage);
    EXPECT_EQ(*result->giftDialogMessage->senderName, "mentor");
    EXPECT_EQ(*result->giftDialogMessage->url, "reward");
    EXPECT_EQ(*result->giftDialogMessage->body, "inbox_welcome_gift_dialog");
    // The rank field carries the low 32 bits of the message's id. As ids start at 2^32, an id of
    // 2^32 + 7 comes back as 7.
    EXPECT_EQ(result->rank, static_cast<std::int32_t>(gift->id));

    // Unlike a friend's gift, this one leaves the inbox at once, so a second try finds no message.
    EXPECT_EQ(CollectBroadcast(player, *gift, gift->id).code, 404);
    EXPECT_FALSE(OfKind(player, InboxKind::broadcastGift));
    player.Load();
    // Ten gems over both tries, so the second granted none.
    EXPECT_EQ(player.city->pearl, gems + 10);
}

TEST_F(InboxTest, AFriendsGiftIsGrantedOnceAndGoesAtTheNextList) {
    const std::int64_t giftId = PostToInbox(server, player.city->id, {.senderName = "Arash", .kind = InboxKind::gift});
    const int coins = player.city->money;
    player.Add("OnGiftCollect", {{"inboxMessageId", ToString(giftId)}, {"url", ""}});
    EXPECT_EQ(player.Fire(), 200);
    // Until the list lets it go, the message is there, but it is not granted again.
    player.Add("OnGiftCollect", {{"inboxMessageId", ToString(giftId)}, {"url", ""}});
    EXPECT_EQ(player.Fire(), 409);
    // More than a check: OfKind lists the inbox, and this is the list that lets the collected gift
    // go. The try after it meets a gift that is no longer there.
    EXPECT_FALSE(OfKind(player, InboxKind::gift));
    player.Add("OnGiftCollect", {{"inboxMessageId", ToString(giftId)}, {"url", ""}});
    EXPECT_EQ(player.Fire(), 409);
    player.Load();
    // Three tries, but the coins of one gift.
    EXPECT_EQ(player.city->money, coins + ToGoods(server.Rule("gift", "giftRewards")).GetOr(ResourceType::money));
}

TEST_F(InboxTest, AGiftIsNotCollectedWhereThePlayerHasNone) {
    Client other(server);
    const std::int64_t giftId = PostToInbox(server, other.city->id, {.senderName = "Arash", .kind = InboxKind::gift});
    const std::int64_t newsId = OfKind(player, InboxKind::announcement)->id;
    // Three ways to have no gift: it is another player's, it is the player's own message but of
    // another kind, or the id is unknown.
    for (const std::int64_t id : {giftId, newsId, std::int64_t{12345}})
        player.Add("OnGiftCollect", {{"inboxMessageId", ToString(id)}, {"url", ""}});
    EXPECT_EQ(player.Fire(), 409);
    // One log line for each event shows that the first refusal does not keep the rest of the batch
    // from being tried.
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return Contains(line, "no such gift"); }), 3);
    // The three messages of a new player and the gift. A collected gift would leave at this list,
    // so it is still there to collect.
    EXPECT_EQ(Inbox(other).size(), 4u);
}

// A closed tribe of the client's, with the client as its creator.
std::int64_t Found(Client& creator, const std::string& name) {
    // The name is escaped because it may hold spaces, as "Saffron Road" does.
    const Response reply =
        creator.Post("tribe/create", Format("name={0}&description=&status=2&gems=0&cgem=0", EscapeValue(name)));
    EXPECT_EQ(reply.code, 200);
    return Decode<TribeData>(reply.body)->id;
}

// The tribe is read from the message's url, as the client does it. What is passed as more is
// appended as it stands, so it has to begin with "&".
std::string Answer(const InboxMessage& message, const std::string& decision, const std::string& more = {}) {
    return Format("inboxMessageId={0}&url=x&tribeId={1}&decision={2}{3}", message.id, TribeIdIn(*message.url), decision,
                  more);
}

TEST_F(InboxTest, AnInvitationAcceptedFromTheInboxMakesAMemberAndTellsTheInviter) {
    Client chief(server);
    const std::int64_t tribeId = Found(chief, "Saffron Road");
    // The player is in no tribe yet and so has none to invite to.
    EXPECT_EQ(player.Post("tribe/invite", Format("targetPlayerId={0}", chief.city->id)).code, 409);
    ASSERT_EQ(chief.Post("tribe/invite", Format("targetPlayerId={0}", player.city->id)).code, 200);
    const auto invitation = OfKind(player, InboxKind::inviteToTribe);
    ASSERT_TRUE(invitation);
    EXPECT_EQ(*invitation->body, "Saffron Road");
    EXPECT_EQ(*invitation->url, Format("?tribeId={0}", tribeId));
    EXPECT_EQ(Notices(player).back(), 8);

    // Another's message, or a tribe that the message does not name, is refused.
    Client other(server);
    // Neither refusal uses the invitation up, since the player can still accept it afterwards.
    EXPECT_EQ(other.Post("tribe/decideinvite", Answer(*invitation, "accept")).code, 404);
    EXPECT_EQ(player
                  .Post("tribe/decideinvite",
                        Format("inboxMessageId={0}&tribeId={1}&decision=accept", invitation->id, tribeId + 1))
                  .code,
              404);
    const Response joined = player.Post("tribe/decideinvite", Answer(*invitation, "accept"));
    ASSERT_EQ(joined.code, 200);
    // The creator and the new member.
    EXPECT_EQ(Decode<TribeData>(joined.body)->memberCount, 2);
    EXPECT_FALSE(OfKind(player, InboxKind::inviteToTribe));
    const auto result = OfKind(chief, InboxKind::inviteResult);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result->senderName, *player.city->name);
    EXPECT_EQ(*result->body, "Saffron Road");
    // An answered invitation is gone, so it cannot be accepted twice.
    EXPECT_EQ(player.Post("tribe/decideinvite", Answer(*invitation, "accept")).code, 404);
}

// A tribe has one invitation at most open with a player, whichever of its elders sends it; once it is answered,
// the tribe may invite again, and another tribe may meanwhile.
TEST_F(InboxTest, ATribeInvitesAPlayerOnceUntilTheInvitationIsAnswered) {
    Client chief(server);
    Client elder(server);
    const std::int64_t tribeId = Found(chief, "Saffron Road");
    // Put into the tribe directly, without a request. The rank needs its namespace, because the
    // client named elder hides it here.
    AddMember(server, tribeId, elder.city->id, sandbox::elder);
    const std::string form = Format("targetPlayerId={0}", player.city->id);
    ASSERT_EQ(chief.Post("tribe/invite", form).code, 200);
    // Many tries in a row, to show that refused ones do not add up to one that passes.
    for (int sent = 0; sent < 20; ++sent)
        EXPECT_EQ(chief.Post("tribe/invite", form).code, 409);
    EXPECT_EQ(elder.Post("tribe/invite", form).code, 409);
    Client rival(server);
    Found(rival, "Night Bakers");
    EXPECT_EQ(rival.Post("tribe/invite", form).code, 200);
    const auto invitations = std::ranges::count_if(Inbox(player), [](const auto& message) {
        return message->type == static_cast<std::int16_t>(InboxKind::inviteToTribe);
    });
    // One from each tribe; none of the refused tries left a message.
    EXPECT_EQ(invitations, 2);

    // The first in the list is the older one, from the first tribe. It has to be this one, as the
    // elder's new invitation below is allowed only once their own tribe's is answered.
    const auto invitation = OfKind(player, InboxKind::inviteToTribe);
    ASSERT_TRUE(invitation);
    ASSERT_EQ(player.Post("tribe/decideinvite", Answer(*invitation, "reject")).code, 200);
    EXPECT_EQ(elder.Post("tribe/invite", form).code, 200);
}

TEST_F(InboxTest, AJoinRequestReachesTheCreatorWhoseAnswerReachesTheApplicant) {
    Client chief(server);
    const std::int64_t tribeId = Found(chief, "Night Bakers");
    ASSERT_EQ(player.Post("tribe/joinrequest", Format("tribeId={0}", tribeId)).code, 200);
    const auto request = OfKind(chief, InboxKind::joinRequest);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->senderId, player.city->id);
    const std::string applicant = Format("&applicantId={0}", player.city->id);
    // The applicant cannot accept their own request, and the try leaves it open for the creator.
    EXPECT_EQ(player.Post("tribe/decidejoin", Answer(*request, "accept", applicant)).code, 409);

    const Response taken = chief.Post("tribe/decidejoin", Answer(*request, "reject", applicant));
    ASSERT_EQ(taken.code, 200);
    // Still the creator alone, so the refusal added nobody.
    EXPECT_EQ(Decode<TribeData>(taken.body)->memberCount, 1);
    EXPECT_FALSE(OfKind(chief, InboxKind::joinRequest));
    const auto refusal = OfKind(player, InboxKind::joinResult);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal->url, "?decision=reject");
    // The request went with its answer, so a refusal cannot be turned into an acceptance later.
    EXPECT_EQ(chief.Post("tribe/decidejoin", Answer(*request, "accept", applicant)).code, 404);

    // A refusal does not bar the player from asking again; the new request is a message of its own
    // and has to be fetched before it is answered.
    ASSERT_EQ(player.Post("tribe/joinrequest", Format("tribeId={0}", tribeId)).code, 200);
    const auto again = OfKind(chief, InboxKind::joinRequest);
    ASSERT_TRUE(again);
    ASSERT_EQ(chief.Post("tribe/decidejoin", Answer(*again, "accept", applicant)).code, 200);
    EXPECT_TRUE(MembershipOf(server, player.city->id));
}

} // namespace
} // namespace marnavo::sandbox
