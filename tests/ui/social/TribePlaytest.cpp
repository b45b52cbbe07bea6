#include "base/Format.h"
#include "base/Strings.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/http/HttpTransport.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/City.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "social/chat/TribeChatController.h"
#include "support/PlaytestFixture.h"
#include "support/TribeSteps.h"
#include "tools/playtest/SandboxTransport.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/chat/ChatItemRenderer.h"
#include "ui/social/chat/SeenMessages.h"
#include "ui/social/tribe/TribeChatView.h"
#include "ui/social/tribe/TribeSearchViews.h"

namespace marnavo {
namespace {

constexpr char search[] = "tribe_Screen/pages/search";
constexpr char create[] = "tribe_Screen/pages/create";
constexpr char chat[] = "tribe_Screen/pages/chat";

struct TribePlaytest : PlaytestFixture {
    void OpenTribeScreen() {
        Tap("TribeButton");
        WaitFor(search);
    }

    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        Type(text);
    }

    static constexpr char about[] = "We bake and share";

    // A player who has just founded a tribe, at its chat.
    void StartInATribe(const std::string& name) {
        Start();
        FoundTribe(*this, name, about);
    }

    // The same, once the first of the sandbox's tribesmen has joined.
    void StartInATribeWithAMember(const std::string& name) {
        StartInATribe(name);
        WaitForAMember();
    }

    static std::string TribeTopic() { return sandbox::TribeTopic(Player::instance()->tribe->tribeData->id); }

    // A line of the tribe's chat, as the server passes on one that another player sent.
    void Say(std::shared_ptr<PlayerRecord> sender, const std::string& text, const std::string& id) {
        ChatMessageData line(std::move(sender), text, static_cast<std::int32_t>(sandbox::Now()));
        line.id = id;
        Deliver(TribeTopic(), line);
    }

    static std::string TribeName() {
        const auto& player = *Player::instance();
        return player.hasTribe() ? std::string(*player.tribe->tribeData->name) : "";
    }

    // Asks the tribe for wheat from the chat's header, with a screenshot of the choice when SHOT names one. Gives the
    // count asked for, or 0 when wheat is not offered.
    int AskForWheat(const std::string& shot = {}) {
        Tap(std::string(chat) + "/header/request");
        WaitFor("donateRequest_Popup");
        const auto popup = PopupManager::instance()->GetPopup(PopupType::donateRequest).As<DonateRequestPopup>();
        WaitUntil("the products", [&] { return !popup->products.empty(); });
        const auto row = std::ranges::find(popup->products, ResourceType::wheat, &Requirement::type);
        if (row == popup->products.end())
            return 0;
        // Wheat, made from the first level, comes last.
        const int index = static_cast<int>(row - popup->products.begin());
        const int count = row->count;
        popup->list->scrollTo(index, 0s);
        Play(1s);
        Tap("donateRequest_Popup/products/item_" + std::to_string(index));
        Play(0.5s);
        if (!shot.empty())
            Shot(shot);
        Tap("donateRequest_Popup/accept");
        return count;
    }

    static const ChatMessageData* LastLine() {
        const auto& lines = TribeChatController::instance()->GetChatList();
        return lines.empty() ? nullptr : lines.back().get();
    }

    // The sandbox's tribesmen join a new tribe within its first minute.
    void WaitForAMember() {
        WaitUntil(
            "a member",
            [&] {
                Skip(5s);
                return Player::instance()->tribe->tribeData->members.size() >= 2;
            },
            400s);
    }

    // The row of the chat that shows the line, found by its text.
    std::string ChatRow(const std::string& text) {
        for (int row = 0; row < 40; ++row)
            if (const std::string path = Format("{0}/messages/viewport/rows/item_{1}", chat, row);
                Shows(path + "/bubbleRow/bubble/message") && TextOf(path + "/bubbleRow/bubble/message") == text)
                return path;
        ADD_FAILURE() << "no row shows " << text;
        return {};
    }

    void Send(const std::string& text) {
        Fill(std::string(chat) + "/input", text);
        PressKey(Key::enter);
        Play(0.5s);
    }
};

struct LocaleTribePlaytest : InEachLanguage<TribePlaytest> {};

TEST_P(LocaleTribePlaytest, AFoundedTribeHasItsChatAndStaysThePlayersAfterARestart) {
    Start();
    const int coins = Player::instance()->money();
    OpenTribeScreen();
    WaitUntil("the recent tribes", [&] { return Shows(std::string(search) + "/tribes/rows/item_0"); });
    Play(1s);
    Shot("tribe-search");
    // A tribe's name and its description start on the same side, whichever the language of the screen.
    for (int row = 0; row < 3; ++row) {
        const auto side = [&](const std::string& text) {
            const Node& node = WaitFor(Format("{0}/tribes/rows/item_{1}/{2}", search, row, text));
            return FractionsOf(node.Get<Text>()->style().alignment).x;
        };
        EXPECT_EQ(side("name"), side("description")) << "row " << row;
    }
    // A search that finds one tribe says so as of one.
    Fill(std::string(search) + "/query", "Harvest Moon");
    Tap(std::string(search) + "/search");
    WaitForText(GetParam() == std::string("fa_IR") ? "\u0661 قبیله پیدا شد" : "Tribes found: 1");

    Tap("tribe_Screen/tabs/item_1");
    WaitFor(create);
    // A tribe without a name is refused in a line of its own, which goes once the player types one.
    const Text& heading = *WaitFor(std::string(create) + "/costCaption").Get<Text>();
    Tap(std::string(create) + "/create");
    Play(0.5s);
    EXPECT_TRUE(Shows(std::string(create) + "/guideLine/guide"));
    EXPECT_EQ(heading.layout().size, heading.style().size) << "the heading keeps its size beside the alert";
    Shot("tribe-create-no-name");
    Fill(std::string(create) + "/name/input", "Sunrise Bakers Guild");
    Play(0.2s);
    EXPECT_FALSE(Shows(std::string(create) + "/guideLine/guide"));
    Fill(std::string(create) + "/description/input", about);
    Play(0.5s);
    Shot("tribe-create");
    Tap(std::string(create) + "/create");
    WaitFor("confirmRequirements_Popup");
    Shot("tribe-create-cost");
    Tap("confirmRequirements_Popup/accept");
    WaitFor(chat);
    EXPECT_EQ(TribeName(), "Sunrise Bakers Guild");
    EXPECT_EQ(Player::instance()->money(), coins - 1000);

    // The first members come within the first minute, and say so in the chat.
    WaitUntil(
        "a member's line",
        [&] {
            Skip(5s);
            const ChatMessageData* line = LastLine();
            return line && line->player && line->player->id != static_cast<std::int32_t>(Player::instance()->id()) &&
                   TribeChatController::GetMessageType(*line) == TribeChatController::ChatMessageType::message;
        },
        400s);
    Play(1s);
    Send("Salaam to all of you, I am glad to be here");
    Shot("tribe-chat");

    Tap("tribe_Screen/tabs/item_1");
    WaitFor("tribe_Screen/pages/profile/members/item_0");
    Play(1s);
    Shot("tribe-profile");
    // The creator's own page, with the field for the description, leaves the members the room of four rows.
    EXPECT_TRUE(Shows("tribe_Screen/pages/profile/descriptionEdit/description"));
    const Rect list = RectOf(WaitFor("tribe_Screen/pages/profile/members")).worldRect();
    const Rect first = RectOf(WaitFor("tribe_Screen/pages/profile/members/item_0")).worldRect();
    const Rect second = RectOf(WaitFor("tribe_Screen/pages/profile/members/item_1")).worldRect();
    EXPECT_GE(list.height, 4 * std::abs(first.y - second.y));

    Restart();
    WaitUntil("the tribe after the restart", [&] { return !TribeName().empty(); });
    EXPECT_EQ(TribeName(), "Sunrise Bakers Guild");
    EXPECT_EQ(Player::instance()->money(), coins - 1000);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTribePlaytest, Languages());

// Two hundred lines, and the reader flings back through what the chat keeps of them to the first: the chat has cells
// only for what is in view.
TEST_P(LocaleTribePlaytest, TheReaderFlingsBackThroughALongChatToItsFirstLine) {
    StartInATribe("Long Talkers");
    const auto member = std::make_shared<PlayerRecord>(sandbox::OtherPlayers::firstId, "Parisa");
    member->level = 14;
    for (int line = 0; line < 200; ++line) {
        Say(member, Format("Line {0} of the long talk", line), Format("long-{0}", line));
        if (line % 20 == 19)
            Play(0.05s);
    }
    Play(2s);
    const RecyclerVerticalScroll& list = *World::current().FindAll<TribeChatBox>().at(0)->recyclerViewVertical;
    EXPECT_GT(list.GetCurrentIndex(true), list.totalCount() - 10) << "it follows the newest line";
    const std::string down = std::string(chat) + "/chatBox/goDown";
    EXPECT_FALSE(Shows(down)) << "no way down from the newest line, whose corner it would cover";
    const Vec2 middle = PointOf(std::string(chat) + "/messages");
    for (int fling = 0; fling < 60 && list.GetCurrentIndex(true) > 0; ++fling) {
        Press(middle);
        for (int step = 1; step <= 4; ++step)
            MoveTo(middle + Vec2{0, -80.0f * static_cast<float>(step)});
        Release();
        Play(0.3s);
    }
    Play(2s);
    EXPECT_EQ(list.GetCurrentIndex(true), 0);
    // The chat keeps the newest hundred or so.
    const std::string first = *TribeChatController::instance()->GetChatList().front()->message;
    EXPECT_THAT(first, testing::StartsWith("Line 1"));
    EXPECT_FALSE(ChatRow(first).empty());
    EXPECT_LE(list.content->node().childCount(), 30);
    Shot("tribe-chat-far");

    // Away from the newest line, the button down to it floats beside the lines, above the field, in either direction
    // of writing, and takes the reader there.
    ASSERT_TRUE(Shows(down));
    const Rect lines = RectOf(WaitFor(std::string(chat) + "/chatBox/column/messages")).worldRect();
    const Rect button = RectOf(WaitFor(down)).worldRect();
    EXPECT_TRUE(button.y >= lines.y && button.max().y <= lines.max().y)
        << "the button stands from " << button.y << " to " << button.max().y << " beside lines from " << lines.y
        << " to " << lines.max().y;
    Tap(down);
    WaitUntil("the newest line", [&] { return list.ShowsLastRow(); });
    Play(0.5s);
    EXPECT_FALSE(Shows(down));
    Shot("tribe-chat-back-down");
}

// The tribe's first answer comes while the screen slides in, before the screen listens for it: once in, the screen
// shows its tabs rather than its wait.
TEST_F(TribePlaytest, AnAnswerThatComesWhileTheScreenSlidesInOpensItsTabs) {
    bool late = true;
    network().travel = [&](const HttpRequest& request) {
        return late && SandboxTransport::PathOf(request) == "tribe/getmytribe" ? 3600s : 0s;
    };
    Start();
    ASSERT_FALSE(Player::instance()->tribe->IsTribeDataCatched());
    Tap("TribeButton");
    late = false;
    Player::instance()->tribe->RequestTribeData();
    WaitFor("tribe_Screen/pages/search");
    network().travel = nullptr;
}

// The recent tribes are asked for a moment after the screen shows; a player who searches at once sees the search's
// answer, however late the recent tribes' answer comes.
TEST_F(TribePlaytest, ASearchMadeBeforeTheRecentTribesCameKeepsItsAnswer) {
    network().travel = [](const HttpRequest& request) {
        return Contains(request.body, "query=recenttribes") ? 3s : 0s;
    };
    Start();
    OpenTribeScreen();
    Tap(std::string(search) + "/query");
    Type("Harvest Moon");
    Tap(std::string(search) + "/search");
    WaitUntil("both answers", [&] {
        return network().CountRequests("tribe/search") == 2 && Shows(std::string(search) + "/tribes/rows/item_0");
    });
    Play(4s);
    EXPECT_EQ(World::current().FindAll<TribeSearchView>().at(0)->searchRecyclerView->totalCount(), 1);
    EXPECT_EQ(TextOf(std::string(search) + "/tribes/rows/item_0/text/name"), "Harvest Moon");
    EXPECT_THAT(TextOf(std::string(search) + "/guide"), testing::HasSubstr("found"));
    network().travel = nullptr;
}

TEST_F(TribePlaytest, ASecondTribeOfTheSameNameIsRefusedInRedAndTheFieldsKeepTheirText) {
    AllowError("409");
    Start();
    AskToFoundTribe(*this, "Harvest Moon", about);
    Tap("confirmRequirements_Popup/accept");
    WaitForText("A tribe of that name exists already.");
    EXPECT_EQ(TextOf(std::string(create) + "/name/input"), "Harvest Moon");
    EXPECT_EQ(TextOf(std::string(create) + "/description/input"), about);
    EXPECT_TRUE(TribeName().empty());
}

TEST_F(TribePlaytest, TheCreatorKicksAMemberThenLeavesAndHasNoTribeAfterARestart) {
    StartInATribeWithAMember("Lions");
    Tap("tribe_Screen/tabs/item_1");
    WaitFor("tribe_Screen/pages/profile/members/rows/item_1");
    const auto& members = Player::instance()->tribe->tribeData->members;
    const std::string kicked = *members[1]->name;
    const std::size_t before = members.size();
    Tap("tribe_Screen/pages/profile/members/rows/item_1");
    Tap("ButtonListTooltip/buttons/item_2");
    Tap("simpleConfirm_Popup/accept");
    WaitUntil("the row's removal", [&] {
        Play(0.5s);
        return Player::instance()->tribe->tribeData->members.size() == before - 1;
    });
    // A change of the tribe's data brings the screen back to its chat.
    WaitForText(kicked + " was removed from the tribe");

    Tap("tribe_Screen/tabs/item_1");
    Tap("tribe_Screen/pages/profile/leave");
    Tap("simpleConfirm_Popup/accept");
    WaitUntilGone("tribe_Screen");
    EXPECT_TRUE(TribeName().empty());
    EXPECT_TRUE(UserPrefs::GetString(UserPrefs::prefKey::last_seen_chat_message_id).empty());
    OpenTribeScreen();
    EXPECT_EQ(TextOf("tribe_Screen/tabs/item_1"), "Create");

    Restart();
    WaitUntil("the tribe's data", [&] { return Player::instance()->tribe->IsTribeDataCatched(); });
    EXPECT_TRUE(TribeName().empty());
}

TEST_F(TribePlaytest, WithoutItsOwnRecordAmongTheMembersThePlayerCantLeave) {
    StartInATribe("Lions");
    auto& members = Player::instance()->tribe->tribeData->members;
    std::erase_if(members, [](const auto& member) { return *member->name == Player::instance()->playerName(); });
    Tap("tribe_Screen/tabs/item_1");
    Tap("tribe_Screen/pages/profile/leave");
    Play(1s);
    EXPECT_FALSE(Shows("simpleConfirm_Popup"));
    EXPECT_EQ(TribeName(), "Lions");
}

TEST_F(TribePlaytest, OwnLinesShowAtOnceAndTypedMarkersGoNowhere) {
    StartInATribe("Night Owls");

    Fill(std::string(chat) + "/input", "Hello tribe");
    PressKey(Key::enter);
    const ChatMessageData* own = LastLine();
    ASSERT_TRUE(own);
    EXPECT_EQ(*own->message, "Hello tribe");

    // A marker stays in the field and reaches nobody.
    const std::size_t sent = Published(TribeTopic()).size();
    Fill(std::string(chat) + "/input", "[COOP_EVENT_IS_CLOSING]");
    PressKey(Key::enter);
    Play(1s);
    EXPECT_EQ(Published(TribeTopic()).size(), sent);
    EXPECT_EQ(TextOf(std::string(chat) + "/input"), "[COOP_EVENT_IS_CLOSING]");
    EXPECT_NE(*LastLine()->message, "[COOP_EVENT_IS_CLOSING]");
}

const DonationRequest* OwnRequest() {
    for (const auto& line : TribeChatController::instance()->GetChatList())
        if (const auto& request = line->donationRequest;
            request && request->owner && request->owner->id == static_cast<std::int32_t>(Player::instance()->id()))
            return request.get();
    return nullptr;
}

TEST_P(LocaleTribePlaytest, MembersFillTheRequestAndTheCollectionFliesTheUnitsOnceIntoTheWarehouse) {
    StartInATribeWithAMember("Bakers");
    const int wheat = Player::instance()->storage.Count(ResourceType::wheat);

    EXPECT_EQ(AskForWheat("tribe-donate-request"), 10);
    WaitUntil("the request in the chat", [&] { return OwnRequest() != nullptr; });
    EXPECT_EQ(OwnRequest()->currentValue, 0);
    EXPECT_EQ(OwnRequest()->maxValue, 10);
    WaitFor(std::string(chat) + "/header/requestTime");

    // The members give one unit at a time, each counted in one notice of its own.
    WaitUntil(
        "some donations",
        [&] {
            Skip(10s);
            return OwnRequest() && OwnRequest()->currentValue >= 3;
        },
        600s);
    Play(1s);
    Shot("tribe-donations");
    const int given = OwnRequest()->currentValue;

    Tap(std::string(chat) + "/header/goToRequest");
    Play(1s);
    Shot("tribe-request");
    // However fast it is tapped while the server answers, the request is collected once.
    const Vec2 collect = PointOf(std::string(chat) + "/request/collect");
    network().latency = 1s;
    Tap(collect);
    Tap("simpleConfirm_Popup/accept");
    Tap(collect);
    Tap(collect);
    network().latency = 0s;
    WaitUntil("the collection", [&] {
        Play(0.5s);
        return Player::instance()->storage.Count(ResourceType::wheat) > wheat;
    });
    Play(3s);
    EXPECT_EQ(Player::instance()->storage.Count(ResourceType::wheat), wheat + given);
    ExpectSameAfterRestart();
    EXPECT_EQ(Player::instance()->storage.Count(ResourceType::wheat), wheat + given);
}

struct EveryLanguageTribePlaytest : InEachLanguage<TribePlaytest> {};

// A request whose time has run out with goods given to it says so in the chat's header, beside the tribe's name, at
// its full size.
TEST_P(EveryLanguageTribePlaytest, ARequestWhoseTimeIsUpSaysSoAtItsFullSize) {
    StartInATribeWithAMember("Bakers");
    ASSERT_GT(AskForWheat(), 0);
    WaitUntil(
        "a donation",
        [&] {
            Skip(10s);
            return OwnRequest() && OwnRequest()->currentValue >= 1;
        },
        600s);
    const auto& view = *WaitFor(std::string(chat)).Get<TribeChatView>();
    WaitUntil(
        "the end of its time",
        [&] {
            Skip(10s);
            return view.GetDonationRequestRemainingTime() <= 0;
        },
        600s);
    Play(1s);
    Shot("tribe-request-time-up");
    const std::string path = std::string(chat) + "/header/requestTime";
    const Text& time = *WaitFor(path).Get<Text>();
    EXPECT_EQ(TextOf(path), Localization::instance()->GetString("request_time_finished"));
    EXPECT_EQ(time.layout().size, time.style().size) << time.text();
    EXPECT_TRUE(time.layout().fits) << time.text();
    EXPECT_LE(time.layout().lineCount, 2) << time.text();
    const Rect line = RectOf(time.node()).worldRect();
    for (const char* neighbour : {"name", "request", "goToRequest"})
        if (const std::string path = std::string(chat) + "/header/" + neighbour; Shows(path))
            EXPECT_FALSE(line.Overlaps(RectOf(WaitFor(path)).worldRect())) << neighbour;
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryLanguageTribePlaytest,
                         testing::Values("fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"));

// The question before a request that is not full is answered about the line that was tapped. Lines that come while
// the player reads it refill the list, and the cell may show a donor's notice by then: that notice stays.
TEST_F(TribePlaytest, TheCollectionThatIsConfirmedTakesTheTappedRequestWhateverItsCellShowsMeanwhile) {
    StartInATribeWithAMember("Keepers");
    const int wheat = Player::instance()->storage.Count(ResourceType::wheat);
    ASSERT_GT(AskForWheat(), 0);
    const auto notices = [] {
        std::vector<std::shared_ptr<ChatMessageData>> found;
        for (const auto& line : TribeChatController::instance()->GetChatList())
            if (TribeChatController::GetMessageType(*line) ==
                TribeChatController::ChatMessageType::donationNotification)
                found.push_back(line);
        return found;
    };
    WaitUntil(
        "a donation",
        [&] {
            Skip(10s);
            return !notices().empty() && OwnRequest() && OwnRequest()->currentValue < OwnRequest()->maxValue;
        },
        600s);
    Play(1s);
    const auto shown = notices();

    Tap(std::string(chat) + "/header/goToRequest");
    Play(1s);
    Tap(std::string(chat) + "/request/collect");
    WaitFor("simpleConfirm_Popup");
    // As a refill of the list does.
    WaitFor(std::string(chat) + "/request").GetInParents<ChatItemRenderer>()->SetData(shown.front());
    Tap("simpleConfirm_Popup/accept");
    // Until the tribe has heard of it too, and the request's line has gone.
    const auto requestShown = [] {
        return std::ranges::any_of(TribeChatController::instance()->GetChatList(), [](const auto& line) {
            return line->donationRequest && line->player && line->donationRequest->owner &&
                   line->player->id == line->donationRequest->owner->id;
        });
    };
    WaitUntil("the collection", [&] {
        Play(0.5s);
        return Player::instance()->storage.Count(ResourceType::wheat) > wheat && !requestShown();
    });
    // The chat is gone through again at the next line.
    Say(shown.front()->player, "Enjoy it", "after-the-collection");
    Play(1s);
    const auto kept = notices();
    for (const auto& notice : shown)
        EXPECT_EQ(std::ranges::count(kept, notice), 1) << *notice->player->name;
}

// A refused request says so in words. When the answer to the next one comes before its own line, the header offers a
// request again only until that line arrives: then it leads to the request, rather than to a second one that the server
// would refuse.
TEST_P(LocaleTribePlaytest, ARefusedRequestSaysSoAndAnAnsweredOneLeadsToItsLineOnceItComes) {
    StartInATribe("Slow Lines");
    const std::string header = std::string(chat) + "/header";
    const auto ask = [&] {
        Tap(header + "/request");
        WaitFor("donateRequest_Popup");
        const auto popup = PopupManager::instance()->GetPopup(PopupType::donateRequest).As<DonateRequestPopup>();
        WaitUntil("the products", [&] { return !popup->products.empty(); });
        Tap("donateRequest_Popup/products/item_0");
        Tap("donateRequest_Popup/accept");
        WaitUntilGone("donateRequest_Popup");
    };
    std::shared_ptr<ChatMessageData> answered;
    network().intercept = [&](const HttpRequest& call) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(call) != "donation/requestForDonation")
            return std::nullopt;
        if (!answered) {
            answered = Decode<ChatMessageData>(call.body);
            return HttpResponse{.code = 409};
        }
        answered = Decode<ChatMessageData>(call.body);
        answered->donationRequest->id = 7001;
        return HttpResponse{.code = 200, .body = answered->Write()};
    };

    ask();
    WaitForText(GetParam() == std::string("fa_IR") ? "درخواستت به قبیله نرسید. کمی بعد دوباره امتحان کن."
                                                   : "Your request didn't reach the tribe. Try again in a moment.");
    EXPECT_TRUE(Shows(header + "/request"));

    ask();
    WaitUntil("the answer", [] { return TribeChatView::LastDonationRequestOfCurrentPlayer() != nullptr; });
    Play(0.5s);
    EXPECT_FALSE(Shows(header + "/goToRequest"));
    Deliver(TribeTopic(), *answered);
    // At once: a member who joins meanwhile would turn the screen to its chat, which lays the header out anew.
    Play(0.5s);
    EXPECT_TRUE(Shows(header + "/goToRequest"));
    EXPECT_FALSE(Shows(header + "/request"));
    network().intercept = nullptr;
}

TEST_P(LocaleTribePlaytest, TheBadgeCountsAMembersLineWhileTheScreenIsClosedAndForgetsItOnceRead) {
    StartInATribeWithAMember("Owls");
    const auto member = Player::instance()->tribe->tribeData->members[1];
    Tap("tribe_Screen/close");
    WaitUntilGone("tribe_Screen");

    Say(member, "Who has spare wheat today?", "line-from-a-member");
    WaitUntil("the badge", [&] { return Shows("TribeButton/badge"); });
    EXPECT_EQ(TextOf("TribeButton/badge"), GetParam() == std::string("fa_IR") ? "\u0661" : "1");
    Shot("tribe-badge");

    Tap("TribeButton");
    WaitForText("Who has spare wheat today?");
    Play(1s);
    Tap("tribe_Screen/close");
    WaitUntilGone("tribe_Screen");
    EXPECT_FALSE(Shows("TribeButton/badge"));

    Restart();
    WaitUntil("the line from the history", [&] {
        Play(0.5s);
        const ChatMessageData* last = LastLine();
        return last && *last->message == "Who has spare wheat today?";
    });
    Play(1s);
    EXPECT_FALSE(Shows("TribeButton/badge"));
}

// Each line that reaches the open chat is seen, but the stored ids, which are written to disk, follow a busy chat once
// a second and not once a line; closing the chat stores them at once.
TEST_F(TribePlaytest, ABusyChatStoresWhatWasSeenOnceASecondAndAtOnceWhenClosed) {
    StartInATribe("Chatters");
    Play(2s);
    const auto sender = std::make_shared<PlayerRecord>(150, "Busy");
    const auto say = [&](int number) {
        Say(sender, "line " + std::to_string(number), "busy-" + std::to_string(number));
    };
    const auto lastSeen = [] {
        const auto seen = SeenMessages::Read();
        return seen.empty() ? std::string() : seen.back();
    };

    int stores = 0;
    std::string stored = lastSeen();
    for (int number = 0; number < 60; ++number) {
        say(number);
        Play(0.1s);
        if (lastSeen() != stored) {
            ++stores;
            stored = lastSeen();
        }
    }
    EXPECT_GE(stores, 4);
    EXPECT_LE(stores, 7) << "six seconds of lines";
    Play(1.1s);
    EXPECT_EQ(lastSeen(), "busy-59");

    say(60);
    Play(0.1s);
    Tap("tribe_Screen/close");
    WaitUntilGone("tribe_Screen");
    EXPECT_EQ(lastSeen(), "busy-60");
}

TEST_P(LocaleTribePlaytest, AMembersLineIsReportedFromItsMenuAndTheOwnLinesOfferNone) {
    StartInATribeWithAMember("Owls");
    const auto member = Player::instance()->tribe->tribeData->members[1];
    Say(member, "Buy my wheat at tribe.example", "line-to-report");
    WaitForText("Buy my wheat at tribe.example");
    Send("Hello tribe");
    Play(1s);

    Tap(ChatRow("Hello tribe"));
    Play(0.5s);
    EXPECT_FALSE(Shows("ButtonListTooltip/buttons/item_0")) << "nothing to do with an own line";

    Tap(ChatRow("Buy my wheat at tribe.example"));
    WaitFor("ButtonListTooltip/buttons/item_0");
    Play(0.5s);
    Shot("tribe-chat-line-menu");
    EXPECT_FALSE(Shows("ButtonListTooltip/buttons/item_1"));
    Tap("ButtonListTooltip/buttons/item_0");
    WaitFor("fraudReportConfirm_Popup");
    Fill("fraudReportConfirm_Popup/description", "selling outside the game");
    Tap("fraudReportConfirm_Popup/accept");
    WaitUntilGone("fraudReportConfirm_Popup");
    WaitUntil("the report to be stored", [&] {
        Play(0.2s);
        return !server().database().Run("SELECT data FROM reports WHERE kind = ?", {"chatMessage"}).empty();
    });
    const auto reports = server().database().Run("SELECT data FROM reports WHERE kind = ?", {"chatMessage"});
    ASSERT_EQ(reports.size(), 1u);
    const std::string data = reports[0][0].As<std::string>();
    EXPECT_THAT(data, testing::HasSubstr("line-to-report"));
    EXPECT_THAT(data, testing::HasSubstr(std::to_string(member->id)));

    // The same line is reported once.
    Tap(ChatRow("Buy my wheat at tribe.example"));
    WaitFor("ButtonListTooltip/buttons/item_0");
    Tap("ButtonListTooltip/buttons/item_0");
    Play(1s);
    EXPECT_FALSE(Shows("fraudReportConfirm_Popup"));

    // A menu goes as soon as the reader drags the chat under it, before the finger is lifted.
    Tap(ChatRow("Buy my wheat at tribe.example"));
    WaitFor("ButtonListTooltip/buttons/item_0");
    const Vec2 middle = PointOf(std::string(chat) + "/messages");
    Press(middle);
    for (int step = 1; step <= 4; ++step) {
        MoveTo(middle + Vec2{0, -40.0f * static_cast<float>(step)});
        Play(0.05s);
    }
    EXPECT_FALSE(Shows("ButtonListTooltip/buttons/item_0"));
    Release();
}

TEST_P(LocaleTribePlaytest, GivingToAMembersRequestTakesOneUnitAndARefusalGivesItBack) {
    AllowError("donation/donateOneItem");
    AllowError("BadGateway");
    StartInATribeWithAMember("Givers");
    const auto& tribe = *Player::instance()->tribe->tribeData;
    const std::int32_t member = tribe.members[1]->id;
    server().otherPlayers().Plan(member, "tribeRequest", static_cast<int>(sandbox::Now()), tribe.id);
    const auto memberRequest = [&]() -> DonationRequest* {
        for (const auto& line : TribeChatController::instance()->GetChatList())
            if (line->donationRequest && line->donationRequest->owner->id == member)
                return line->donationRequest.get();
        return nullptr;
    };
    WaitUntil("the member's request", [&] {
        Skip(1s);
        return memberRequest() != nullptr;
    });
    const auto product = static_cast<ResourceType>(memberRequest()->product);
    if (Player::instance()->storage.Count(product) == 0) {
        Tap(std::string(chat) + "/request/donate");
        WaitForText(GetParam() == std::string("fa_IR") ? "کالاهای لازم برای این کار را نداری."
                                                       : "You don't have the goods that this needs.");
        Play(0.5s);
        Shot("tribe-member-request-without-goods");
        EXPECT_EQ(memberRequest()->currentValue, 0);
        // Some of it, on the server and so after a restart.
        EditCity([&](sandbox::City& city) { city.Add(product, 5); });
        Restart();
        Tap("TribeButton");
        WaitFor(chat);
        WaitUntil("the request again", [&] {
            Play(0.5s);
            return memberRequest() != nullptr;
        });
    }
    const int stock = Player::instance()->storage.Count(product);
    ASSERT_GT(stock, 1);
    DonationRequest* request = memberRequest();
    Play(1s);
    Shot("tribe-member-request");

    Tap(std::string(chat) + "/request/donate");
    WaitUntil("the unit's gift", [&] {
        Play(0.2s);
        return request->currentValue == 1;
    });
    Play(1s);
    EXPECT_EQ(Player::instance()->storage.Count(product), stock - 1);

    // A server that fails gives the unit back, as a refusal does.
    network().intercept = [](const HttpRequest& call) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(call) == "donation/donateOneItem")
            return HttpResponse{.code = 502};
        return std::nullopt;
    };
    Tap(std::string(chat) + "/request/donate");
    WaitForText(GetParam() == std::string("fa_IR") ? "هدیه به صاحبش نرسید و پیش تو برگشت."
                                                   : "The gift didn't reach its owner; you have it back.");
    EXPECT_EQ(Player::instance()->storage.Count(product), stock - 1);
    EXPECT_EQ(request->currentValue, 1);
    network().intercept = nullptr;
    ExpectSameAfterRestart();
}

TEST_P(LocaleTribePlaytest, ASearchRowShowsAnotherTribeAndALinkOpensATribeToLookAt) {
    Start();
    OpenTribeScreen();
    const std::string row = std::string(search) + "/tribes/rows/item_1";
    WaitFor(row);
    const std::string name = TextOf(row + "/text/name");
    Tap(row);
    WaitFor("ButtonListTooltip");
    Play(0.5s);
    Shot("tribe-row-menu");
    Tap("ButtonListTooltip/buttons/item_1");
    WaitFor("tribe_Screen/pages/tribeProfileView");
    WaitUntil("its members", [&] { return Shows("tribe_Screen/pages/tribeProfileView/members/rows/item_0"); });
    EXPECT_EQ(TextOf("tribe_Screen/pages/tribeProfileView/header/about/name"), name);
    Play(1s);
    Shot("tribe-other-profile");
    // "12/15" is written with the digits of the language, as the score beside it is.
    const std::string members = WaitFor("tribe_Screen/pages/tribeProfileView/header/members/value").Get<Text>()->text();
    EXPECT_THAT(members, testing::HasSubstr("/"));
    EXPECT_EQ(std::ranges::any_of(members, [](char letter) { return letter >= '0' && letter <= '9'; }),
              GetParam() == std::string("en_US"))
        << members;
    Tap("tribe_Screen/pages/tribeProfileView/buttons/back");
    WaitFor(search);
    Tap("tribe_Screen/close");
    WaitUntilGone("tribe_Screen");

    const auto& tribes = server().database().Run("SELECT id FROM tribes ORDER BY id LIMIT 1", {});
    ASSERT_FALSE(tribes.empty());
    GUIUtils::OpenURL("marnavo://open?screen=tribeprofile&tribeId=" + tribes[0][0].ToString());
    WaitFor("tribeprofile_Screen/contents");
    WaitUntil("its members", [&] { return Shows("tribeprofile_Screen/members/rows/item_0"); });
    Play(1s);
    Shot("tribe-profile-screen");
}

// The bodies of what the client posted to the path.
std::vector<std::string> BodiesOf(SandboxTransport& network, std::string_view path) {
    std::vector<std::string> bodies;
    for (const HttpRequest& request : network.requests)
        if (SandboxTransport::PathOf(request) == path)
            bodies.push_back(request.body);
    return bodies;
}

TEST_F(TribePlaytest, ANameOfNothingThatCanBeShownIsRefusedLocally) {
    Start();
    // Nothing of it can be shown, so nothing is left of it.
    AskToFoundTribe(*this, "\U0001F600\U0001F600", about);
    WaitForText("Give your tribe a name.");
    EXPECT_THAT(BodiesOf(network(), "tribe/create"), testing::IsEmpty());
}

TEST_F(TribePlaytest, WhatCantBeShownLeavesTheNameBeforeItGoes) {
    StartInATribe("Lions\U0001F600");
    EXPECT_EQ(TribeName(), "Lions");
    const auto bodies = BodiesOf(network(), "tribe/create");
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_THAT(bodies[0], testing::HasSubstr("name=Lions&"));
}

TEST_F(TribePlaytest, AFriendRequestEscapesTheNameThatAnotherPlayerChose) {
    // The sandbox has no friends yet; the request is what counts here.
    AllowError("relation/addFriend");
    StartInATribeWithAMember("Lions");
    Player::instance()->tribe->tribeData->members[1]->name = "Tom&level=99";
    Tap("tribe_Screen/tabs/item_1");
    Tap("tribe_Screen/pages/profile/members/rows/item_1");
    WaitFor("ButtonListTooltip");
    Play(0.5s);
    Shot("tribe-member-menu");
    EXPECT_EQ(TextOf("ButtonListTooltip/buttons/item_4"), "Add friend");
    Tap("ButtonListTooltip/buttons/item_4");
    SendEvents();
    const auto bodies = BodiesOf(network(), "relation/addFriend");
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_THAT(bodies[0], testing::HasSubstr("friendPlayerName=Tom%26level%3D99"));
}

} // namespace
} // namespace marnavo
