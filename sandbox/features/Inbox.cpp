// The players' inboxes: what other players and the game's team send them, kept until it is answered. Whatever is put
// into an inbox is told to its player on the player's own topic, so that the client loads the list again.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "sandbox/features/Features.h"
#include "social/chat/UserMQTTNotifType.h"

namespace marnavo::sandbox {
namespace {

// The gifts that the player has collected by the rules' event, until the list has let their messages go.
constexpr std::string_view collectedKey = "sandbox.collectedGifts";
constexpr char broadcastPath[] = "inbox/broadcastGift";
constexpr int month = 30 * 86400;

std::string Marker(std::int64_t messageId) {
    return Format("<{0}>", messageId);
}

bool IsCollected(const City& city, std::int64_t messageId) {
    return Contains(city.profile().GetOr(collectedKey), Marker(messageId));
}

std::shared_ptr<InboxMessage> ToMessage(const Database::Row& row) {
    const auto number = [&](std::size_t column) { return row[column].As<std::int64_t>(); };
    return std::make_shared<InboxMessage>(number(0), number(1), row[2].As<std::string>(),
                                          static_cast<std::int16_t>(number(3)), row[4].As<std::string>(),
                                          row[5].As<std::string>(), row[6].As<std::string>(),
                                          static_cast<std::int32_t>(number(7)), static_cast<std::int32_t>(number(8)));
}

constexpr char messageColumns[] = "id, sender, senderName, kind, url, icon, body, createdAt, expiresAt";

// The player's own message, of the kind; null when there is none.
std::shared_ptr<InboxMessage> FindMessage(Sandbox& sandbox, std::int64_t playerId, std::int64_t messageId,
                                          InboxKind kind) {
    const auto rows = sandbox.database().Run(
        Format("SELECT {0} FROM inbox WHERE id = ? AND player = ? AND kind = ?", messageColumns).c_str(),
        {messageId, playerId, static_cast<std::int64_t>(kind)});
    return rows.empty() ? nullptr : ToMessage(rows[0]);
}

// The messages whose gifts the rules' event has collected go now, and so does what has expired.
void LetGo(Call& call, int now) {
    const std::int64_t playerId = call.playerId();
    Database& database = call.sandbox.database();
    database.Run("DELETE FROM inbox WHERE player = ? AND expiresAt > 0 AND expiresAt <= ?", {playerId, now});
    StringMap& profile = call.city().profile();
    const std::string collected = profile.GetOr(collectedKey);
    if (collected.empty())
        return;
    for (const std::string& piece : Split(collected, ">"))
        if (const auto id = ParseInt64(std::string_view(piece).substr(piece.starts_with('<'))))
            database.Run("DELETE FROM inbox WHERE id = ? AND player = ?", {*id, playerId});
    profile.erase(std::string(collectedKey));
}

Response List(Call& call) {
    LetGo(call, Now());
    InboxData reply;
    reply.messageList = {};
    for (const auto& row : call.sandbox.database().Run(
             Format("SELECT {0} FROM inbox WHERE player = ? ORDER BY createdAt, id", messageColumns).c_str(),
             {call.playerId()}))
        reply.messageList.push_back(ToMessage(row));
    return {reply.Write()};
}

// Only the player's own message; a gift goes only by its collection.
Response DeleteMessage(Call& call) {
    const std::int64_t messageId = call.form().Int64("inboxMessageId");
    const auto found = call.sandbox.database().Value("SELECT kind FROM inbox WHERE id = ? AND player = ?",
                                                     {messageId, call.playerId()});
    if (!found.Get<std::int64_t>())
        throw Refusal(404, "the player has no such message");
    if (*found.Get<std::int64_t>() == static_cast<std::int64_t>(InboxKind::gift))
        throw Refusal(409, "a gift is collected, not deleted");
    DeleteInbox(call.sandbox, messageId);
    return {};
}

// The reward of the game's team that the message names, granted once: the message goes with it.
Response CollectBroadcastGift(Call& call) {
    const std::int64_t playerId = call.playerId();
    const auto message =
        FindMessage(call.sandbox, playerId, call.form().Int64("inboxMessageId"), InboxKind::broadcastGift);
    if (!message)
        throw Refusal(404, "the gift has been collected, or was never the player's");
    // What the gift is comes from the stored message, never from what the client sends with it.
    const std::string& url = *message->url;
    const Parameters query =
        Parameters::FromQuery(std::string_view(url).substr(std::min(url.find('?'), url.size())).substr(1));
    const std::string& gift = query.Text("gift");
    City& city = call.city();
    Require(city.IsA(gift, "broadcastGift"), Format("there is no gift {0}", gift));

    NetworkResultData reply;
    reply.serverTime = Now();
    reply.reward = {};
    for (const auto& [item, count] : ToGoods(city.Attribute(gift, "rewards"))) {
        city.Add(item, count);
        reply.reward[static_cast<std::int32_t>(item)] += count;
    }
    // The client once found the message by this; it still gets it, truncated as the field is.
    reply.rank = static_cast<std::int32_t>(message->id);
    const std::string mentor = city.Attribute(gift, "mentor").AsString();
    if (!mentor.empty())
        reply.giftDialogMessage =
            std::make_shared<InboxMessage>(message->id, 1, mentor, static_cast<std::int16_t>(InboxKind::broadcastGift),
                                           city.Attribute(gift, "sound").AsString(), *message->icon,
                                           city.Attribute(gift, "dialog").AsString(), Now(), 0);
    DeleteInbox(call.sandbox, message->id);
    call.sandbox.Log(Format("Player {0} collected the gift {1}", playerId, gift));
    return {reply.Write()};
}

// The gift of another player: the rules grant it, once, and the message goes at the next list.
void CollectGift(City& city, const GameEvent& event) {
    const std::int64_t messageId = event.Int64("inboxMessageId");
    Require(event.sandbox != nullptr, "a gift is collected only from a batch");
    Require(FindMessage(*event.sandbox, city.data().id, messageId, InboxKind::gift) != nullptr,
            "the player has no such gift");
    Require(!IsCollected(city, messageId), "the gift has been collected");
    city.Perform("gift", "OnGiftCollect", {{"inboxMessageId", ToString(messageId)}});
    city.profile().Set(std::string(collectedKey), city.profile().GetOr(collectedKey) + Marker(messageId));
}

} // namespace

bool FindInbox(Sandbox& sandbox, std::int64_t playerId, std::int64_t messageId, InboxKind kind,
               std::string_view urlEnd) {
    const auto rows = sandbox.database().Run("SELECT url FROM inbox WHERE id = ? AND player = ? AND kind = ?",
                                             {messageId, playerId, static_cast<std::int64_t>(kind)});
    return !rows.empty() && rows[0][0].As<std::string>().ends_with(urlEnd);
}

void DeleteInbox(Sandbox& sandbox, std::int64_t messageId) {
    sandbox.database().Run("DELETE FROM inbox WHERE id = ?", {messageId});
}

std::string UserTopic(std::int64_t playerId) {
    return Format("unity/marnavo/user{0}", playerId);
}

std::int64_t PostToInbox(Sandbox& sandbox, std::int64_t playerId, const Letter& letter) {
    std::string url = letter.link;
    for (const auto& [name, value] : letter.query) {
        url += Contains(url, "?") ? "&" : "?";
        url += EscapeValue(name) + "=" + EscapeValue(value);
    }
    Database& database = sandbox.database();
    // Above the 32 bits, so that a client that keeps them in fewer is found out.
    database.Run("INSERT INTO serials VALUES ('inbox', 4294967296) ON CONFLICT (name) DO UPDATE SET last = last + 1");
    const std::int64_t id = database.Value("SELECT last FROM serials WHERE name = 'inbox'").As<std::int64_t>();
    database.Run("INSERT INTO inbox (id, player, sender, senderName, kind, url, icon, body, createdAt, expiresAt) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {id, playerId, letter.sender, letter.senderName, static_cast<std::int64_t>(letter.kind), url,
                  letter.icon, letter.body, Now(), letter.expiresAt != 0 ? letter.expiresAt : Now() + month});
    UserMQTTNotification notice;
    notice.type = static_cast<std::int32_t>(UserMQTTNotifType::inboxChange);
    notice.subType = static_cast<std::int32_t>(letter.kind);
    sandbox.Publish(UserTopic(playerId), notice);
    return id;
}

// The messages that every new player finds: news with a link, a gift of the game's team, and a note that leads to
// another player's city.
void WelcomeToInbox(Sandbox& sandbox, std::int64_t playerId) {
    static constexpr const char* giftTexts[] = {
        "به مرناوو خوش آمدی! این هدیه برای شروع شهرت است.",
        "Welcome to Marnavo! This gift is for the start of your town.",
        "أهلا بك في مرناوو! هذه الهدية لبداية مدينتك.",
        "Marnavo'ya hos geldin! Bu hediye kasabanin baslangici icin.",
        "Добро пожаловать в Марнаво! Этот подарок для начала твоего города.",
    };
    static constexpr const char* visitTexts[] = {
        "شهر {0} را ببین و از آن ایده بگیر.",     "Have a look at {0}'s town for ideas.",
        "ألق نظرة على مدينة {0} لتستلهم أفكارا.", "Fikir almak icin {0} kasabasina bir goz at.",
        "Загляни в город игрока {0} за идеями.",
    };
    const int language = LanguageOfPlayer(sandbox, playerId);
    PostToInbox(sandbox, playerId,
                {.senderName = "System",
                 .kind = InboxKind::announcement,
                 .link = sandbox.Rule("welcomeNews", "link").AsString(),
                 .query = {{"buttonType", sandbox.Rule("welcomeNews", "button").AsString()}, {"deleteMessage", "true"}},
                 .icon = "mentor-icon",
                 .body = sandbox.Rule("welcomeNews", "body").AsString()});
    PostToInbox(sandbox, playerId,
                {.senderName = "System",
                 .kind = InboxKind::broadcastGift,
                 .link = Format("http://127.0.0.1:{0}/{1}", sandbox.options().port, broadcastPath),
                 .query = {{"gift", "welcomeGift"}},
                 .icon = "gift",
                 .body = giftTexts[language]});
    // A neighbour whose city is worth a look.
    const auto neighbours = Neighbours(sandbox);
    if (neighbours.empty())
        return;
    const std::int64_t host = neighbours.front();
    const std::string hostName = sandbox.players().BriefOf(host).name;
    PostToInbox(sandbox, playerId,
                {.sender = host,
                 .senderName = hostName,
                 .kind = InboxKind::mapVisit,
                 .link = "marnavo://mapvisit",
                 .query = {{"playerName", hostName}, {"deleteMessage", "true"}},
                 .icon = "mentor-icon",
                 .body = Format(visitTexts[language], hostName)});
}

void AddInbox(Handlers& handlers) {
    handlers.requests["inbox/list"] = List;
    handlers.requests["inbox/deleteMessage"] = DeleteMessage;
    handlers.requests[broadcastPath] = CollectBroadcastGift;
    handlers.events["OnGiftCollect"] = CollectGift;
}

} // namespace marnavo::sandbox
