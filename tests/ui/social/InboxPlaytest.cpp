#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/mqtt/MQTTManager.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "platform/recording/RecordingServices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "session/ServerMessageManager.h"
#include "session/ServerMessageType.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "support/PlaytestFixture.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/social/inbox/InboxIndicator.h"
#include "ui/social/inbox/InboxPopups.h"
#include "ui/social/inbox/ServerMessageItem.h"
#include "ui/text/PersianText.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using sandbox::InboxKind;
using MessageType = ServerMessageManager::MessageType;

constexpr char firstRow[] = "inbox_Screen/list/rows/item_0";

struct InboxPlaytest : PlaytestFixture {
    static std::int64_t me() { return Player::instance()->id(); }

    static const InboxIndicator::Messages& Messages() { return InboxIndicator::instance()->messages; }

    static std::vector<int> Kinds() {
        std::vector<int> kinds;
        for (const auto& message : Messages())
            kinds.push_back(message->type);
        return kinds;
    }

    // The kinds in the sandbox's own inbox of the player.
    std::vector<int> KindsOnTheServer() {
        std::vector<int> kinds;
        for (const auto& row : server().database().Run("SELECT kind FROM inbox WHERE player = ? ORDER BY id", {me()}))
            kinds.push_back(static_cast<int>(row[0].As<std::int64_t>()));
        return kinds;
    }

    void WaitForList() {
        WaitUntil("the inbox", [] { return InboxIndicator::instance() && InboxIndicator::instance()->data; }, 20s);
    }

    // As another player would: the notice brings the list again, with the message first.
    void Receive(const sandbox::Letter& letter) {
        Skip(2s);
        const std::size_t before = Messages().size();
        sandbox::PostToInbox(server(), me(), letter);
        WaitUntil("the new message", [&] { return Messages().size() > before; }, 20s);
    }

    void OpenInbox() {
        Tap("InboxButton");
        WaitFor(firstRow);
        Play(0.5s);
    }

    void CloseInbox() {
        if (Navigator::instance()->IsAnyScreenOpen())
            Back();
        WaitUntil("the inbox to close", [] { return !Navigator::instance()->IsAnyScreenOpen(); });
    }

    static bool Holds(MessageType kind) { return std::ranges::count(Kinds(), static_cast<int>(kind)) > 0; }

    // Presses a button of the newest message of the kind.
    void Press(MessageType kind, const std::string& button = "more") {
        const auto kinds = Kinds();
        const auto found = std::ranges::find(kinds, static_cast<int>(kind));
        ASSERT_NE(found, kinds.end());
        Tap(Format("inbox_Screen/list/rows/item_{0}/{1}", found - kinds.begin(), button));
        Play(0.5s);
    }

    // A simulated tribe's invitation, accepted from the inbox. Gives the tribe.
    std::int64_t JoinBySimulatedInvitation() {
        const auto [tribeId, creator] = SimulatedTribe();
        sandbox::InviteToTribe(server(), creator, me());
        WaitUntil("the invitation", [] { return Holds(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE); }, 20s);
        OpenInbox();
        Press(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE, "acceptReject/accept");
        WaitUntil("the tribe", [] { return Player::instance()->hasTribe(); }, 20s);
        CloseInbox();
        return tribeId;
    }

    // As an elder of the tribe, which now takes no one unasked, the player is asked to let the applicant in.
    void HearAnApplicant(std::int64_t tribeId, std::int64_t applicant) {
        server().database().Run("UPDATE members SET role = 2 WHERE player = ?", {me()});
        server().database().Run("UPDATE tribes SET status = 1 WHERE id = ?", {tribeId});
        sandbox::AskToJoin(server(), applicant, tribeId);
        WaitUntil("the request", [] { return Holds(MessageType::MESSAGE_EVENT_JOIN_REQUEST); }, 20s);
    }

    // A simulated tribe with room, and its creator.
    std::pair<std::int64_t, std::int64_t> SimulatedTribe() {
        const auto rows = server().database().Run(
            "SELECT id, creator FROM tribes WHERE simulated = 1 AND status = 0 ORDER BY id LIMIT 1");
        return {rows.at(0)[0].As<std::int64_t>(), rows.at(0)[1].As<std::int64_t>()};
    }
};

TEST_F(InboxPlaytest, ANewPlayerReadsTheInboxAndItsBadgeClears) {
    Start();
    WaitForList();
    // News, a gift and a note to visit; the reminder to add an address is never unread.
    EXPECT_EQ(InboxIndicator::instance()->numUnreads, 3);
    EXPECT_EQ(TextOf("InboxButton/badge/count"), "3");
    EXPECT_THAT(Kinds(), testing::ElementsAre(1, 17, 13, 16));
    OpenInbox();
    WaitUntil("the badge to clear", [] { return InboxIndicator::instance()->numUnreads == 0; });
    EXPECT_FALSE(Shows("InboxButton/badge"));
    CloseInbox();
    Restart();
    WaitForList();
    EXPECT_EQ(InboxIndicator::instance()->numUnreads, 0);
}

TEST_F(InboxPlaytest, EveryKindDoesWhatItsButtonSays) {
    Start();
    WaitForList();
    const int gems = Player::instance()->pearl();

    // The news leads to the settings, and goes for good.
    OpenInbox();
    const std::int64_t newsId = Messages().front()->id;
    Press(MessageType::MESSAGE_ANNOUNCEMENT);
    WaitFor("settings_Screen");
    EXPECT_THAT(UserPrefs::GetString(UserPrefs::prefKey::excluded_messages),
                testing::HasSubstr(InboxIndicator::ExclusionMarker(newsId)));
    CloseInbox();

    // The reminder leads to the account.
    OpenInbox();
    Press(MessageType::MESSAGE_ENTER_YOUR_EMAIL);
    WaitFor("account_Popup");
    Back();
    WaitUntilGone("account_Popup");

    // The gift of the game's team comes with its mentor, and the back key keeps it too.
    Press(MessageType::MESSAGE_EVENT_BROADCAST_GIFT);
    WaitFor("giftMessage_Popup/collect");
    Back();
    WaitUntilGone("giftMessage_Popup");
    EXPECT_EQ(Player::instance()->pearl(), gems + 10);
    // Its row goes, though its id does not fit the reply's rank.
    EXPECT_FALSE(Holds(MessageType::MESSAGE_EVENT_BROADCAST_GIFT));

    // The note leads to the other city, and home again.
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_MAP_VISIT);
    WaitUntil("the visit", [] { return AppController::MAP_VISIT() && AppController::isGameLoaded(); }, 30s);
    Tap("visit/home");
    WaitUntil("home", [] { return !AppController::MAP_VISIT() && AppController::isGameLoaded(); }, 30s);
    WaitForList();

    const std::int64_t tribeId = JoinBySimulatedInvitation();
    EXPECT_EQ(Player::instance()->tribe->tribeData->id, tribeId);

    // As an elder, the player lets an applicant in.
    const std::int64_t applicant = sandbox::Neighbours(server()).front();
    HearAnApplicant(tribeId, applicant);
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_JOIN_REQUEST, "acceptReject/accept");
    WaitUntil("the new member", [&] { return sandbox::MembershipOf(server(), applicant).has_value(); });
    CloseInbox();

    // A neighbour asks for the player's friendship, which is accepted.
    WaitUntil(
        "a friend request",
        [this] {
            Skip(5s);
            return Holds(MessageType::MESSAGE_EVENT_FRIEND_REQUEST);
        },
        120s);
    const auto kinds = Kinds();
    const std::int64_t friendId =
        Messages()[std::ranges::find(kinds, static_cast<int>(MessageType::MESSAGE_EVENT_FRIEND_REQUEST)) -
                   kinds.begin()]
            ->senderId;
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_FRIEND_REQUEST, "acceptReject/accept");
    CloseInbox();

    // The results and a friend's acceptance are only read.
    for (const InboxKind kind : {InboxKind::friendAccepted, InboxKind::joinResult, InboxKind::inviteResult}) {
        Receive({.sender = applicant, .senderName = "Arash", .kind = kind, .body = "Saffron Road"});
        OpenInbox();
        Press(MessageType(static_cast<int>(kind)));
        CloseInbox();
    }
    SendEvents();
    Skip(2s);
    // What is left are the requests of the neighbours, who ask once the club stands.
    EXPECT_THAT(KindsOnTheServer(), testing::Each(11));
    EXPECT_EQ(server()
                  .database()
                  .Value("SELECT count(*) FROM inbox WHERE player = ? AND sender = ?", {me(), friendId})
                  .As<std::int64_t>(),
              0);

    Restart();
    WaitForList();
    EXPECT_THAT(Kinds(), testing::Contains(17));
    EXPECT_THAT(Kinds(), testing::Each(testing::AnyOf(11, 17)));
    EXPECT_EQ(Player::instance()->pearl(), gems + 10);
    ExpectSameAfterRestart();
}

// Once in a tribe, the player is told which tribe could not be joined, and the invitation waits for a leaving.
TEST_F(InboxPlaytest, AnotherTribesInvitationIsRefusedByNameWhileThePlayerIsInATribe) {
    Start();
    WaitForList();
    const std::int64_t mine = JoinBySimulatedInvitation();
    const auto other = server().database().Run(
        "SELECT creator, name FROM tribes WHERE simulated = 1 AND status = 0 AND id != ? ORDER BY id LIMIT 1", {mine});
    sandbox::InviteToTribe(server(), other.at(0)[0].As<std::int64_t>(), me());
    WaitUntil("the second invitation", [] { return Holds(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE); }, 20s);

    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE, "acceptReject/accept");
    WaitForText(
        Localization::instance()->GetString("should_leave_tribe_first_message", {other.at(0)[1].As<std::string>()}));
    Shot("inbox-second-invitation");
    EXPECT_TRUE(Holds(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE));
    EXPECT_EQ(Player::instance()->tribe->tribeData->id, mine);
    EXPECT_EQ(sandbox::MembershipOf(server(), me())->tribe, mine);
    ExpectSameAfterRestart();
}

TEST_F(InboxPlaytest, TheReadMarkIsTheLatestMessageAlsoWhenTheReminderComesFirst) {
    Start();
    WaitForList();
    // With the visit note alone, the reminder, whose time is 0, stands first.
    server().database().Run("DELETE FROM inbox WHERE player = ? AND kind <> 16", {me()});
    InboxIndicator::instance()->RequestUpdate();
    WaitUntil("the shorter list", [] { return Kinds() == std::vector<int>{17, 16}; });
    EXPECT_EQ(InboxIndicator::instance()->numUnreads, 1);
    OpenInbox();
    WaitUntil("the badge to clear", [] { return InboxIndicator::instance()->numUnreads == 0; });
    EXPECT_EQ(UserPrefs::GetInt(UserPrefs::prefKey::last_inbox_read_at), Messages().back()->createdAt);
}

TEST_F(InboxPlaytest, ARowShowsOnlyTheButtonsOfItsMessageAndAPlayersNameAsItStands) {
    Start();
    WaitForList();
    OpenInbox();
    ServerMessageItem& item = *WaitFor(firstRow).Get<InboxItemRenderer>()->inboxMessageItem;
    const auto shown = [&](const Ref<Node>& element) { return element->switchedOn(); };
    const auto message = [](int kind, std::int64_t sender, const std::string& name, const std::string& body = {}) {
        return std::make_shared<InboxMessage>(77, sender, name, static_cast<std::int16_t>(kind), "?tribeId=3",
                                              "no-such-sprite", body, 0, 0);
    };

    // An English sentence keeps its order around a Persian name, which comes first as it does in the catalog.
    item.SetData(message(11, 305, "زال"));
    Play(0.2s);
    EXPECT_TRUE(item.bodyText->text().ends_with("friend.")) << item.bodyText->text();

    // A neighbour called after a text key is shown by that name.
    item.SetData(message(11, 305, "sunflower"));
    EXPECT_FALSE(item.senderText->localize());
    EXPECT_EQ(item.senderText->resolvedText(), "sunflower");
    EXPECT_TRUE(shown(item.acceptReject));
    EXPECT_TRUE(shown(item.showUserProfile));
    EXPECT_FALSE(shown(item.moreButton->node()));

    item.SetData(message(8, 305, "sunflower", "Saffron Road"));
    EXPECT_TRUE(shown(item.showTribeProfile));
    EXPECT_FALSE(shown(item.showUserProfile));

    // The same row, moved on to a gift and to a kind without buttons, keeps none of those.
    item.SetData(message(10, 305, "sunflower"));
    EXPECT_TRUE(shown(item.moreButton->node()));
    EXPECT_FALSE(shown(item.acceptReject));
    EXPECT_FALSE(shown(item.showTribeProfile));
    item.SetData(message(3, 1, "sunflower"));
    EXPECT_EQ(item.senderText->localizationKey(), "message_system_sender");
    for (const Ref<Node>& element :
         {Ref<Node>(item.moreButton->node()), item.acceptReject, item.showUserProfile, item.showTribeProfile})
        EXPECT_FALSE(shown(element));
    // Its body is empty, and nothing waits to show it.
    EXPECT_EQ(item.pendingBodyRetries(), 0);
}

TEST_F(InboxPlaytest, ABodyThatCantBeShownIsTriedAFewTimesAndOnlyForTheMessageShown) {
    Start();
    WaitForList();
    OpenInbox();
    ServerMessageItem& item = *WaitFor(firstRow).Get<InboxItemRenderer>()->inboxMessageItem;
    // A text that is switched off is never shaped.
    item.bodyText->SetEnabled(false);
    const auto persian =
        std::make_shared<InboxMessage>(78, 1, "System", 13, "", "gift", "هدیه‌ای برای تو", 0, 0);
    item.SetData(persian);
    Play(0.35s);
    item.SetData(persian);
    Play(0.35s);
    // One chain for the message shown, which starts over with it.
    EXPECT_GE(item.pendingBodyRetries(), ServerMessageItem::bodyRetries - 5);
    Play(2s);
    EXPECT_EQ(item.pendingBodyRetries(), 0);
    EXPECT_TRUE(item.bodyText->text().empty());
}

TEST_F(InboxPlaytest, ALinkWhoseQueryCantBeReadStillOpens) {
    Start();
    WaitForList();
    Receive({.kind = InboxKind::announcement,
             .link = "https://example.org/news?flag",
             .body = "inbox_welcome_announcement"});
    OpenInbox();
    EXPECT_EQ(TextOf(std::string(firstRow) + "/more"), "More");
    Press(MessageType::MESSAGE_ANNOUNCEMENT);
    EXPECT_THAT(platform().shell().openedUrls, testing::Contains("https://example.org/news?flag"));
}

TEST_F(InboxPlaytest, TheGiftPopupGrantsOncePerOpeningHoweverItCloses) {
    Start();
    WaitForList();
    const int gems = Player::instance()->pearl();
    const auto open = [] {
        const auto message =
            std::make_shared<InboxMessage>(5, 1, "mentor", 13, "reward", "gift", "inbox_welcome_gift_dialog", 0, 0);
        return PopupManager::instance()->Add<GiftMessagePopup>(
            PopupType::giftMessage,
            AnyMap{{"inboxMessage", message}, {"rewards", Any::Box(Requirements{{ResourceType::gem, 3}})}});
    };
    // The button pressed again while the popup closes.
    Ref<GiftMessagePopup> popup = open();
    WaitFor("giftMessage_Popup/collect");
    popup->CloseAndCollect();
    popup->CloseAndCollect();
    WaitUntilGone("giftMessage_Popup");
    EXPECT_EQ(Player::instance()->pearl(), gems + 3);
    // The back key.
    open();
    WaitFor("giftMessage_Popup/collect");
    Back();
    WaitUntilGone("giftMessage_Popup");
    EXPECT_EQ(Player::instance()->pearl(), gems + 6);
    // Without its data it grants nothing.
    PopupManager::instance()->Add(PopupType::giftMessage, AnyMap{});
    WaitFor("giftMessage_Popup/collect");
    Tap("giftMessage_Popup/collect");
    WaitUntilGone("giftMessage_Popup");
    EXPECT_EQ(Player::instance()->pearl(), gems + 6);
}

TEST_F(InboxPlaytest, TheChatsRefusalOffersAPhoneOnlyWhenOneIsMissing) {
    Start();
    const auto open = [](const std::string& reason) {
        PopupManager::instance()->Add(PopupType::chatSendMessageError,
                                      AnyMap{{"title", "chat_send_message_error_popup_title_" + reason},
                                             {"message", "chat_send_message_error_popup_message_" + reason},
                                             {"reason", reason}});
    };
    open("phone_verify_required");
    Tap("chatSendMessageError_Popup/verify");
    WaitFor("account_Popup");
    Back();
    WaitUntilGone("account_Popup");
    open("flood");
    WaitFor("chatSendMessageError_Popup/cancel");
    EXPECT_FALSE(Shows("chatSendMessageError_Popup/verify"));
}

TEST_F(InboxPlaytest, AFriendsGiftIsCollectedOnceAndNeverComesBack) {
    Start();
    WaitForList();
    const int coins = Player::instance()->money();
    const std::int64_t giver = sandbox::Neighbours(server()).at(2);
    Receive({.sender = giver, .senderName = "Negar", .kind = InboxKind::gift, .icon = "gift"});
    const std::int64_t giftId = Messages().front()->id;
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_GIFT);
    EXPECT_EQ(Player::instance()->money(), coins + 100);
    EXPECT_FALSE(Holds(MessageType::MESSAGE_EVENT_GIFT));
    CloseInbox();

    // A list that is answered before the collection reaches the server still holds the gift, which stays out.
    const auto reload = [this] {
        const auto before = InboxIndicator::instance()->data;
        InboxIndicator::instance()->RequestUpdate();
        WaitUntil("the list again", [&] { return InboxIndicator::instance()->data != before; });
    };
    reload();
    EXPECT_FALSE(Holds(MessageType::MESSAGE_EVENT_GIFT));
    SendEvents();
    reload();
    EXPECT_FALSE(Holds(MessageType::MESSAGE_EVENT_GIFT));
    EXPECT_THAT(UserPrefs::GetString(UserPrefs::prefKey::excluded_messages),
                testing::Not(testing::HasSubstr(InboxIndicator::ExclusionMarker(giftId))));
    EXPECT_THAT(KindsOnTheServer(), testing::Not(testing::Contains(10)));

    Restart();
    WaitForList();
    EXPECT_FALSE(Holds(MessageType::MESSAGE_EVENT_GIFT));
    EXPECT_EQ(Player::instance()->money(), coins + 100);
    ExpectSameAfterRestart();
}

// Counts the lists that the sandbox gives.
int listsServed = 0;
sandbox::RequestHandler servesLists = nullptr;

TEST_F(InboxPlaytest, OnlyANoticeOfAChangeBringsTheListAgain) {
    servesLists = server().features().requests.at("inbox/list");
    server().features().requests.Set("inbox/list", [](sandbox::Call& call) {
        ++listsServed;
        return servesLists(call);
    });
    Start();
    WaitForList();
    const std::string topic = UserMQTTNotificationManager::chatTopic();
    WaitUntil("the player's own topic",
              [&] { return ChatWatchdogHandler::instance()->mqttManager().IsSubscribed(topic); });
    const int served = listsServed;
    for (const int type : {2, 7}) {
        UserMQTTNotification notice;
        notice.type = type;
        Deliver(topic, notice);
    }
    Play(3s);
    EXPECT_EQ(listsServed, served);
    UserMQTTNotification change;
    change.type = 1;
    change.subType = 11;
    Deliver(topic, change);
    WaitUntil("the list again", [&] { return listsServed == served + 1; });
}

sandbox::RequestHandler decidesJoins = nullptr;

TEST_F(InboxPlaytest, AnAnsweredJoinRequestReadsNoTribeThatThePlayerNoLongerHas) {
    decidesJoins = server().features().requests.at("tribe/decidejoin");
    // The player leaves the tribe while the answer is on its way.
    server().features().requests.Set("tribe/decidejoin", [](sandbox::Call& call) {
        const sandbox::Response answer = decidesJoins(call);
        sandbox::LeaveTribe(call.sandbox, call.playerId());
        Player::instance()->tribe->tribeData = nullptr;
        return answer;
    });
    Start();
    WaitForList();
    HearAnApplicant(JoinBySimulatedInvitation(), sandbox::Neighbours(server()).front());
    // The tribe's notices ask for its data again, which the server no longer has for the player.
    int readAgain = 0;
    Tribe& tribe = *Player::instance()->tribe;
    tribe.DataChanged.Add(&tribe, [&] { readAgain += tribe.tribeData != nullptr; });
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_JOIN_REQUEST, "acceptReject/accept");
    Play(3s);
    EXPECT_FALSE(Player::instance()->hasTribe());
    EXPECT_EQ(readAgain, 0);
}

// With nobody poking the world: a simulated tribe invites the player while it plays, and once the player leads a
// tribe that takes no one unasked, a simulated player asks to join it. Each is one more unread message.
TEST_F(InboxPlaytest, TheWorldsTribesInviteThePlayerAndItsPlayersAskToJoinThePlayersTribeOnTheirOwn) {
    Start();
    WaitForList();
    OpenInbox();
    WaitUntil("the badge to clear", [] { return InboxIndicator::instance()->numUnreads == 0; });
    CloseInbox();
    // The neighbours' friend requests come too, so the badge is counted from just before the message. Only a player
    // who plays is asked, so this one looks at the rankings now and then.
    const auto comes = [this](const std::string& what, MessageType kind) {
        int before = 0;
        int turns = 0;
        WaitUntil(
            what,
            [&] {
                if (++turns % 10 == 0) {
                    Tap("RankIndicator");
                    WaitFor("allrankings_Screen");
                    Back();
                    WaitUntilGone("allrankings_Screen");
                }
                before = InboxIndicator::instance()->numUnreads;
                Skip(20s);
                return Holds(kind);
            },
            3600s);
        EXPECT_EQ(InboxIndicator::instance()->numUnreads, before + 1);
        EXPECT_EQ(Messages().front()->type, static_cast<int>(kind));
    };
    comes("an invitation", MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE);
    Shot("inbox-world-invitation");
    OpenInbox();
    Press(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE, "acceptReject/accept");
    WaitUntil("the tribe", [] { return Player::instance()->hasTribe(); }, 20s);
    CloseInbox();

    const std::int64_t tribeId = Player::instance()->tribe->tribeData->id;
    server().database().Run("UPDATE members SET role = 2 WHERE player = ?", {me()});
    server().database().Run("UPDATE tribes SET status = 1 WHERE id = ?", {tribeId});
    comes("a request to join", MessageType::MESSAGE_EVENT_JOIN_REQUEST);
    const std::int64_t applicant = Messages().front()->senderId;
    EXPECT_TRUE(sandbox::OtherPlayers::IsOne(applicant));
    OpenInbox();
    Shot("inbox-world-join-request");
    Press(MessageType::MESSAGE_EVENT_JOIN_REQUEST, "acceptReject/accept");
    WaitUntil("the new member", [&] { return sandbox::MembershipOf(server(), applicant).has_value(); });
    EXPECT_EQ(sandbox::MembershipOf(server(), applicant)->tribe, tribeId);
    CloseInbox();
    ExpectSameAfterRestart();
}

struct LocaleInboxPlaytest : InEachLanguage<InboxPlaytest> {};

// Every kind, a few at a time as they come, the gift of the game's team with its mentor, and the chat's refusal.
TEST_P(LocaleInboxPlaytest, EveryKindAndPopupLooksRight) {
    Start();
    WaitForList();
    Play(1s);
    Shot("inbox-badge");
    OpenInbox();
    Play(1s);
    Shot("inbox-welcome");
    Press(MessageType::MESSAGE_EVENT_BROADCAST_GIFT);
    WaitFor("giftMessage_Popup/collect");
    Play(1.5s);
    Shot("gift-popup");
    Tap("giftMessage_Popup/collect");
    WaitUntilGone("giftMessage_Popup");

    const std::int64_t neighbour = sandbox::Neighbours(server()).at(1);
    const std::string name = *server().players().Load(neighbour)->name;
    const auto from = [&](InboxKind kind, std::string icon, StringMap query = {}, std::string body = {}) {
        return sandbox::Letter{.sender = neighbour,
                               .senderName = name,
                               .kind = kind,
                               .query = std::move(query),
                               .icon = std::move(icon),
                               .body = std::move(body)};
    };
    const std::vector<std::pair<std::string, std::vector<sandbox::Letter>>> groups = {
        {"inbox-friends",
         {from(InboxKind::gift, "gift"), from(InboxKind::friendRequest, "user-login"),
          from(InboxKind::friendAccepted, "user-login")}},
        {"inbox-tribes",
         {from(InboxKind::inviteToTribe, "tribe-button-icon", {{"tribeId", "1"}}, "Harvest Moon"),
          from(InboxKind::joinRequest, "tribe-button-icon", {{"tribeId", "1"}})}},
        {"inbox-results",
         {from(InboxKind::joinResult, "tribe-button-icon", {{"decision", "accept"}}, "Harvest Moon"),
          from(InboxKind::inviteResult, "tribe-button-icon", {}, "Harvest Moon")}},
    };
    for (const auto& [shot, letters] : groups) {
        CloseInbox();
        for (const sandbox::Letter& letter : letters)
            Receive(letter);
        OpenInbox();
        Play(1s);
        Shot(shot);
    }
    CloseInbox();

    PopupManager::instance()->Add(PopupType::chatSendMessageError,
                                  AnyMap{{"title", "chat_send_message_error_popup_title_phone_verify_required"},
                                         {"message", "chat_send_message_error_popup_message_phone_verify_required"},
                                         {"reason", "phone_verify_required"}});
    WaitFor("chatSendMessageError_Popup/verify");
    Play(1s);
    Shot("chat-error-popup");
}

// Under a day the age is a clock, which alone could be read as a time of day: the row says it is how long ago.
TEST_P(LocaleInboxPlaytest, ARowsAgeSaysThatItIsTheTimeSinceTheMessage) {
    Start();
    WaitForList();
    OpenInbox();
    ServerMessageItem& item = *WaitFor(firstRow).Get<InboxItemRenderer>()->inboxMessageItem;
    const auto now = static_cast<std::int32_t>(TimeManagerCore::UtcNowTimestamp());
    const std::string ago = GetParam() == std::string("fa_IR") ? "\u067e\u06cc\u0634" : "ago";
    for (const int age : {738, 3 * 3600 + 125, 2 * 86400 + 3 * 3600}) {
        item.SetData(std::make_shared<InboxMessage>(77, 1, "", 3, "", "", "", now - age, now + 86400));
        const std::string shown = item.dateText->resolvedText();
        EXPECT_TRUE(Contains(shown, Toolbox::ConvertToTimeFormat(age))) << age << ": " << shown;
        EXPECT_TRUE(Contains(shown, ago)) << age << ": " << shown;
    }
    item.SetData(std::make_shared<InboxMessage>(77, 1, "", 3, "", "", "", now - 738, now + 86400));
    Play(0.5s);
    Shot("inbox-age");
}

// A recycled row moved on from a gift to a message without a body shows none, in a right-to-left language as in any,
// also once the row has laid itself out again without the gift's button.
TEST_P(LocaleInboxPlaytest, ARowMovedOnToAMessageWithoutABodyShowsNoneOfThePreviousOne) {
    Start();
    WaitForList();
    OpenInbox();
    ServerMessageItem& item = *WaitFor(firstRow).Get<InboxItemRenderer>()->inboxMessageItem;
    const auto message = [](ServerMessageType kind) {
        return std::make_shared<InboxMessage>(79, 305, "Arash", static_cast<std::int16_t>(kind), "", "gift", "", 0, 0);
    };
    item.SetData(message(ServerMessageType::MESSAGE_EVENT_GIFT));
    Play(0.5s);
    ASSERT_FALSE(item.bodyText->text().empty());
    item.SetData(message(ServerMessageType::MESSAGE_EVENT_ORDER));
    Play(0.5s);
    EXPECT_EQ(item.bodyText->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleInboxPlaytest, Languages());

struct EveryLanguageInboxPlaytest : InboxPlaytest, testing::WithParamInterface<const char*> {
    EveryLanguageInboxPlaytest() { options().locale = GetParam(); }
};

// A simulated tribe's invitation says its name in a sentence of two lines, both of which its row holds, as the rows
// around it hold theirs.
TEST_P(EveryLanguageInboxPlaytest, AnInvitationsRowHoldsBothLinesOfItsSentence) {
    Start();
    WaitForList();
    const auto [tribeId, creator] = SimulatedTribe();
    sandbox::InviteToTribe(server(), creator, me());
    WaitUntil("the invitation", [] { return Holds(MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE); }, 20s);
    OpenInbox();
    Play(1s);
    Shot("inbox-invitation");
    const auto kinds = Kinds();
    for (std::size_t index = 0; index < std::min<std::size_t>(kinds.size(), 2); ++index) {
        const std::string row = Format("inbox_Screen/list/rows/item_{0}", index);
        Node& body = WaitFor(row + "/text/body");
        const Text& text = *body.Get<Text>();
        const std::string about = Format("{0} of kind {1}: {2}", row, kinds[index], text.text());
        EXPECT_TRUE(text.layout().fits) << about;
        EXPECT_LE(text.layout().extent.y, RectOf(body).size().y + 1) << about;
        const Rect box = RectOf(body).worldRect();
        const Rect card = RectOf(*body.parent()->parent()).worldRect();
        EXPECT_GE(box.y, card.y) << about;
        EXPECT_LE(box.max().y, card.max().y) << about;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryLanguageInboxPlaytest,
                         testing::Values("fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"));

} // namespace
} // namespace marnavo
