/*
 * Answers the game client's requests, takes in chat messages from the broker and moves the
 * simulated players on, all over one store. Handle, ExchangeMessages, Tick and ActNow take the
 * lock `turns` around their work on it, so one of them at a time changes the world. A request's
 * handler runs in one transaction, and its log lines and applied events wait in `pending` until
 * that has succeeded. Game events go through ApplyBatch, which has Admit check each one and Apply
 * change the city.
 */
#include "sandbox/Sandbox.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/WireError.h"
#include "sandbox/ChatTopics.h"
#include "sandbox/Secrets.h"
#include "sandbox/features/Features.h"

#include <fcntl.h>
#include <pugixml.hpp>
#include <unistd.h>
#include <utf8proc.h>

#include <filesystem>

namespace marnavo::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view cookiePrefix = "session=";
// The entry in a city's profile that holds the latest time of an event applied to it. Admit
// measures new events against it.
constexpr std::string_view lastEventTimeKey = "sandbox.lastEventTime";

// The players' secrets are for the sandbox's user alone, whoever made the folder.
std::string DatabasePath(const std::string& dataFolder) {
    if (dataFolder.empty())
        return {};
    MakePrivateFolder(dataFolder);
    const std::string path = dataFolder + "/sandbox.db";
    // The journal files that SQLite makes beside it take its permissions.
    if (const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); file >= 0)
        close(file);
    // The mode given to open counts only when the file is made, so one that was there before gets
    // its permissions here.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    return path;
}

// The tile grid's size, and which kinds the client's looks let nobody move.
MapArea ReadMapArea(const std::string& tiles, const std::string& looks) {
    pugi::xml_document document;
    // A text that can't be parsed gives an empty node, whose attributes read as 0, so it ends at
    // the same throw as a grid without a size.
    const pugi::xml_node grid = document.load_string(tiles.c_str()) ? document.child("TilesData") : pugi::xml_node();
    MapArea area{grid.attribute("width").as_int(), grid.attribute("height").as_int()};
    if (area.width <= 0 || area.height <= 0)
        throw std::runtime_error("The packed tile grid has no size");
    // Loading the looks replaces the grid in the document, so its sizes have to be copied into
    // `area` before this.
    if (!document.load_string(looks.c_str()))
        throw std::runtime_error("The packed looks of the buildings can't be read");
    // A missing attribute reads as false, so a building that doesn't say it is movable counts as
    // fixed. Names that are no MapElementType are passed over.
    for (const pugi::xml_node building : document.child("AssetsData").child("buildings").children("building"))
        if (!building.attribute("movable").as_bool())
            if (const auto kind = ParseEnum<MapElementType>(building.attribute("name").as_string()))
                area.fixedKinds.insert(static_cast<int>(*kind));
    return area;
}

// The password with which the sandbox logs in to the broker: made at the first start, and readable by its owner only.
std::string BrokerPassword(const std::string& dataFolder) {
    // Without a data folder there is nowhere to keep it, so each start has a new one.
    if (dataFolder.empty())
        return NewSecret();
    const std::string path = dataFolder + "/broker-password";
    // A file that is empty or blank counts as missing and is written anew. Trimming takes off the
    // line end that is written below.
    if (const auto kept = ReadFile(path); kept && !Trim(*kept).empty())
        return Trim(*kept);
    const std::string password = NewSecret();
    WriteFile(path, password + "\n");
    return password;
}

// HEAD is answered from the same routes as GET, and LargestBody allows neither a body.
bool IsRead(std::string_view method) {
    return method == "GET" || method == "HEAD";
}

// The bodies that carry game events, which may be many, are read before the sandbox's lock is taken, so that reading
// a long one holds up no other request; one too long is then refused at once.
std::shared_ptr<WireRecord> ReadEvents(const Request& request) {
    // A null result means that nothing was decoded here; the handler still has the request itself.
    if (IsRead(request.method))
        return nullptr;
    if (request.path == "event/fire")
        return Decode<NetworkEventBatch>(request.body);
    if (request.path == "player/load")
        return Decode<LoginRequestData>(request.body);
    return nullptr;
}

} // namespace

// Makes one printable line of any bytes, so that what a client sends can't start a line of its own
// in the log: a line feed comes out as \x0a.
std::string LogLine(std::string_view text) {
    // Long enough for a request's whole story; a body that a client sent is cut well before its megabytes.
    constexpr std::size_t longest = 2000;
    std::string line;
    std::size_t at = 0;
    // The limit is on what is written, not on what is read. An escaped byte takes four characters,
    // so the text may run a few characters past it, but a character or an escape is never cut in
    // two.
    while (at < text.size() && line.size() < longest) {
        utf8proc_int32_t codePoint = -1;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                             static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
        // For bytes that are no UTF-8 the length is negative. One byte is then taken alone, so
        // that reading picks up again at the next whole character.
        const std::string_view bytes = text.substr(at, length > 0 ? static_cast<std::size_t>(length) : 1);
        at += bytes.size();
        // Controls would end the line or steer the terminal, and a byte that is no UTF-8 may be half of one.
        if (length > 0 && codePoint >= 0x20 && (codePoint < 0x7f || codePoint >= 0xa0))
            line += bytes;
        else
            for (const char byte : bytes)
                line += Format("\\x{0:x2}", static_cast<int>(static_cast<unsigned char>(byte)));
    }
    if (at < text.size())
        line += Format(" ... ({0} bytes more)", text.size() - at);
    return line;
}

// The array is static, so the span outlives the call. The order matters: an index or an added
// column needs the table that an earlier step made.
std::span<const char* const> SchemaSteps() {
    // The tables that came after the first ones. A step that has been released never changes; see Database::Migrate.
    static constexpr const char* steps[] = {
        "CREATE TABLE others (player INTEGER PRIMARY KEY, next INTEGER NOT NULL)",
        // Data folders from before the steps may have these already.
        "CREATE TABLE IF NOT EXISTS chat (position INTEGER PRIMARY KEY AUTOINCREMENT, topic BLOB, message BLOB)",
        "CREATE INDEX IF NOT EXISTS chat_by_topic ON chat (topic, position)",
        "CREATE TABLE tries (kind INTEGER, subject BLOB, time INTEGER)",
        "CREATE INDEX tries_by_subject ON tries (kind, subject, time)",
        "CREATE TABLE plans (player INTEGER NOT NULL, reaction BLOB NOT NULL, time INTEGER NOT NULL, subject INTEGER)",
        "CREATE INDEX plans_by_time ON plans (time)",
        "CREATE TABLE tribes (id INTEGER PRIMARY KEY, name BLOB NOT NULL UNIQUE, description BLOB NOT NULL, "
        "level INTEGER NOT NULL, score INTEGER NOT NULL, status INTEGER NOT NULL, creator INTEGER NOT NULL, "
        "createdAt INTEGER NOT NULL, changedAt INTEGER NOT NULL, donations INTEGER NOT NULL DEFAULT 0, "
        "simulated INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE members (player INTEGER PRIMARY KEY, tribe INTEGER NOT NULL, role INTEGER NOT NULL, "
        "donations INTEGER NOT NULL DEFAULT 0, joinedAt INTEGER NOT NULL)",
        "CREATE INDEX members_by_tribe ON members (tribe, joinedAt)",
        "CREATE TABLE joins (player INTEGER NOT NULL, tribe INTEGER NOT NULL, time INTEGER NOT NULL, "
        "PRIMARY KEY (player, tribe))",
        "CREATE TABLE donations (id INTEGER PRIMARY KEY, tribe INTEGER NOT NULL, owner INTEGER NOT NULL, "
        "product INTEGER NOT NULL, current INTEGER NOT NULL, max INTEGER NOT NULL, createdAt INTEGER NOT NULL, "
        "collectedAt INTEGER, record BLOB NOT NULL)",
        "CREATE INDEX donations_by_tribe ON donations (tribe, createdAt)",
        "CREATE INDEX donations_by_owner ON donations (owner, createdAt)",
        "CREATE TABLE reports (id INTEGER PRIMARY KEY, reporter INTEGER NOT NULL, kind BLOB NOT NULL, "
        "data BLOB NOT NULL, description BLOB NOT NULL, time INTEGER NOT NULL)",
        "CREATE TABLE serials (name BLOB PRIMARY KEY, last INTEGER NOT NULL)",
        "CREATE TABLE inbox (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, sender INTEGER NOT NULL, "
        "senderName BLOB NOT NULL, kind INTEGER NOT NULL, url BLOB NOT NULL, icon BLOB NOT NULL, body BLOB NOT NULL, "
        "createdAt INTEGER NOT NULL, expiresAt INTEGER NOT NULL)",
        "CREATE INDEX inbox_by_player ON inbox (player, createdAt)",
        "CREATE TABLE invitations (player INTEGER NOT NULL, tribe INTEGER NOT NULL, inviter INTEGER NOT NULL, "
        "time INTEGER NOT NULL, PRIMARY KEY (player, tribe))",
        // The players' table makes it too, as every city saved writes it.
        Players::standingsTable,
        "CREATE TABLE coops (tribe INTEGER PRIMARY KEY, enrolled INTEGER NOT NULL, startAt INTEGER NOT NULL, "
        "closeAt INTEGER NOT NULL, phase INTEGER NOT NULL, record BLOB NOT NULL)",
        "CREATE TABLE coopShips (tribe INTEGER PRIMARY KEY, record BLOB NOT NULL)",
        "CREATE TABLE coopRewards (player INTEGER NOT NULL, coop INTEGER NOT NULL, score INTEGER NOT NULL, "
        "PRIMARY KEY (player, coop))",
        "CREATE TABLE coopLoads (batch BLOB PRIMARY KEY)",
        // The slots that each entry of the batch loaded.
        "ALTER TABLE coopLoads ADD COLUMN slots BLOB NOT NULL DEFAULT ''",
        // The players' table makes it too; a city that was stored before it is there fills it when it is stored again.
        Players::harborChatsTable,
        "CREATE INDEX IF NOT EXISTS harborChats_by_chat ON harborChats (chat)",
        // The language that a tribe's members write in, its creator's when it was founded; null for a tribe founded
        // before, which keeps the one that its creator speaks when it is first needed.
        "ALTER TABLE tribes ADD COLUMN language BLOB",
    };
    return steps;
}

int Now() {
    return static_cast<int>(Clock::UnixSeconds());
}

// The session is looked up once and its player kept for the rest of the call. Without a valid one,
// the Refusal ends the request with 401 in Handle.
std::int64_t Call::playerId() const {
    if (known)
        return *known;
    const auto id = sandbox.players().FindByToken(Players::Token::session, sessionToken().value_or(""));
    if (!id)
        throw Refusal(401, "no such session");
    known = id;
    return *id;
}

// Asking for the city requires a session, as the id comes from playerId. The one City is kept for
// the whole call, and Handle has SaveCity store it after the handler, so a handler that never asks
// for it saves nothing.
City& Call::city() {
    return opened ? *opened : opened.emplace(sandbox.OpenCity(playerId()));
}

void Call::SaveCity() {
    if (opened)
        sandbox.players().Save(opened->data());
}

std::string Call::SessionCookie(const std::string& token) {
    return Format("{0}{1}; Path=/; HttpOnly", cookiePrefix, token);
}

// The cookies arrive as one text such as "a=1; session=abc", so each piece is trimmed before its
// start is compared; this one gives abc. The first match counts.
std::optional<std::string> Call::sessionToken() const {
    for (const std::string& piece : Split(request.cookies, ";"))
        if (const std::string cookie = Trim(piece); cookie.starts_with(cookiePrefix))
            return cookie.substr(cookiePrefix.size());
    return std::nullopt;
}

Sandbox::Sandbox(Options options)
    : settings(std::move(options)),
      store(DatabasePath(settings.dataFolder)),
      playerStore(store),
      handlers(AllFeatures()),
      game(Decode<LoadData>(ReadPacked("texts/load-data.bin"))),
      rules(game->scriptAST),
      map(ReadMapArea(ReadPacked("texts/tiles-data.xml"), ReadPacked("texts/assets-data.xml"))),
      others(*this, settings.seed, settings.socialPace) {
    // The bytes are not used: reading them makes a wrong city name in the settings fail at the
    // start rather than at the first new player.
    ReadPacked("sandbox/" + settings.city + ".city");
    store.Migrate(SchemaSteps());
    // After the migration, which makes the others table. In one transaction, so that a failure
    // leaves no simulated player half stored.
    store.Transact([&] { others.Populate(Now()); });
    const auto log = [this](const std::string& line) { Log(line); };
    // Port 0 means a broker inside this process, which needs neither a password nor a client id.
    if (settings.brokerPort == 0) {
        ownBroker.emplace();
        brokerLink.emplace([this] { return ownBroker->Connect(brokerUser, true); }, "in this process", log);
        brokerLink->Poll();
        return;
    }
    const MqttLogin login{brokerUser, BrokerPassword(settings.dataFolder)};
    // The random end gives each start an id of its own, as an MQTT broker closes the older of two
    // connections that share one.
    const std::string clientId = Format("{0}-{1}", brokerUser, NewSecret().substr(0, 8));
    // The function holds copies of the port, login and id, since the link may call it when the
    // constructor's locals are gone. Each call makes a new session.
    brokerLink.emplace(
        [port = settings.brokerPort, login, clientId] {
            return std::make_shared<MosquittoSession>("127.0.0.1", MqttConnectionOptions{.ProperPort = port}, clientId,
                                                      login);
        },
        Format("127.0.0.1:{0}", settings.brokerPort), log);
}

void Sandbox::Publish(const std::string& topic, const WireRecord& record) {
    brokerLink->Publish(topic, record.Write());
}

// Records each message before the features hear it. Every listener has a transaction of its own,
// so one that fails undoes only its own changes and the rest still hear the line.
void Sandbox::ExchangeMessages() {
    const std::scoped_lock lock(turns);
    try {
        for (const MqttMessage& message : brokerLink->Poll()) {
            const auto kept = chat.Record(message);
            if (!kept) {
                // Other topics may carry messages that are no chat, so only a failure on a chat
                // topic is worth a line in the log.
                if (IsChatTopic(message.Topic))
                    Log(Format("A message of {0} bytes on {1} is no chat message of a tribe or a ship that is there, "
                               "and was dropped",
                               message.Payload.size(), message.Topic));
                continue;
            }
            // The sandbox hears its own messages too, and those of the simulated players.
            const std::int64_t sender = kept->player->id;
            // Without this, a simulated player's answer would be heard as a new line and could be
            // answered in turn, without end.
            if (sender == 0 || OtherPlayers::IsOne(sender))
                continue;
            // A line in the chat counts as a sign of life, as an answered request does in Handle.
            lastSeen.Set(sender, Now());
            for (const auto& hear : handlers.heard) {
                try {
                    store.Transact([&] { hear(*this, message.Topic, *kept); });
                } catch (const std::exception& error) {
                    Log(Format("A line on {0} was not answered: {1}", message.Topic, error.what()));
                }
            }
        }
    } catch (const std::exception& error) {
        Log(std::string("The chat was not recorded: ") + error.what());
    }
}

Broker& Sandbox::broker() {
    if (!ownBroker)
        throw std::logic_error("This sandbox uses a broker of its own process only with a broker port of 0.");
    return *ownBroker;
}

// The size check and the decoding run without the lock, and everything from finding the route on
// runs under it. Whatever goes wrong becomes a response with a code: the Refusal's own, 400 for a
// body that can't be decoded and 500 for any other exception.
Response Sandbox::Handle(const Request& request) {
    // Uses Write rather than Log, so that the refusal is logged even though the request's waiting
    // lines are dropped. Call it with `turns` held, which is why the early refusals below take the
    // lock first.
    const auto refuse = [&](int code, const std::exception& error) {
        Write(Format("{0} answered {1}: {2}", request.path, code, error.what()));
        return Response{.code = code};
    };
    if (const std::size_t largest = LargestBody(request); request.body.size() > largest) {
        const std::scoped_lock lock(turns);
        return refuse(413, Refusal(413, Format("a body of {0} bytes, where this route takes {1} at most",
                                               request.body.size(), largest)));
    }
    std::shared_ptr<WireRecord> body;
    try {
        body = ReadEvents(request);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(turns);
        return refuse(dynamic_cast<const WireError*>(&error) ? 400 : 500, error);
    }
    const std::scoped_lock lock(turns);
    try {
        Call call(*this, request, std::move(body));
        const bool reads = IsRead(request.method);
        const RequestHandler handler = FindRoute(reads ? handlers.reads : handlers.requests, request.path).second;
        // The other table is searched only to tell a known path with the wrong method, 405, from
        // an unknown one, 404.
        if (!handler && FindRoute(reads ? handlers.requests : handlers.reads, request.path).second)
            throw Refusal(405, "not for this method");
        if (!handler)
            throw Refusal(404, "unknown path");
        Response response;
        // From here on Log collects lines instead of writing them. The guard empties `pending` on
        // every way out, so a failed request leaves neither lines nor events about changes that
        // were undone, and the next request starts afresh.
        pending.emplace();
        const ScopeGuard ending([this] { pending.reset(); });
        // The city is saved in the handler's own transaction, so that it never gets out of step
        // with the other tables the handler wrote.
        store.Transact([&] {
            response = handler(call);
            call.SaveCity();
        });
        // Known only if the handler asked for the player, and reached only when it succeeded, so
        // refused requests don't count as being seen.
        if (const auto player = call.knownPlayer())
            lastSeen.Set(*player, Now());
        // The transaction has succeeded by now, so what was held back may be shown. It is taken
        // out of `pending` first, so that Log writes directly again.
        Pending done = *std::exchange(pending, std::nullopt);
        for (const std::string& line : done.lines)
            Write(line);
        std::ranges::move(done.events, std::back_inserter(applied));
        return response;
    } catch (const Refusal& refusal) {
        return refuse(refusal.code, refusal);
    } catch (const WireError& error) {
        return refuse(400, error);
    } catch (const std::exception& error) {
        return refuse(500, error);
    }
}

// Looks at the method and path alone, so it can be asked before the body has arrived, and without
// the lock.
std::size_t Sandbox::LargestBody(const Request& request) const {
    return IsRead(request.method) ? 0 : FindRoute(handlers.largestBodies, request.path).second;
}

// The lock is given up after each step, so that requests can be answered between two acts. That is
// why Step reads a row again before acting on it.
void Sandbox::Tick(int now) {
    OtherPlayers::Round round = [&] {
        const std::scoped_lock lock(turns);
        return others.BeginRound(now);
    }();
    for (bool more = true; more;) {
        const std::scoped_lock lock(turns);
        more = others.Step(round);
    }
}

// An act outside the schedule: the player's stored next time stays as it was.
void Sandbox::ActNow(std::int64_t otherPlayerId, std::string_view actName) {
    const std::scoped_lock lock(turns);
    others.Act(otherPlayerId, Now(), actName);
}

// `pending` belongs to the request that holds `turns`. A caller on another thread must hold the
// lock as well, or its line could end up among that request's lines and be dropped with them.
void Sandbox::Log(const std::string& line) {
    if (pending)
        pending->lines.push_back(line);
    else
        Write(line);
}

void Sandbox::Write(const std::string& line) const {
    if (settings.log)
        settings.log(LogLine(line));
}

// The features' `opened` functions run on every load, in the order of their list. What they change
// in the city lasts only if the caller saves it.
City Sandbox::OpenCity(std::int64_t playerId) {
    City city(playerStore.Load(playerId), rules, map);
    for (const auto settle : handlers.opened)
        settle(city);
    return city;
}

std::int64_t Sandbox::AddPlayer(const std::string& cityName, const std::string& playerName, std::int64_t id) {
    // Each sample city is read and decoded once and then kept. A name without a packed file throws
    // before anything is stored.
    const std::shared_ptr<const LoadData>* sample = cities.Find(cityName);
    if (!sample) {
        cities.Set(cityName, Decode<LoadData>(ReadPacked("sandbox/" + cityName + ".city")));
        sample = cities.Find(cityName);
    }
    // Adding changes only the record's own fields, so the copy shares the rest with the sample.
    LoadData city = **sample;
    city.name = playerName;
    // No reward has been collected yet, so the first is due at once.
    city.dailyRewardIteration = 1;
    // With the setting on, the player counts as having collected today.
    city.dailyRewardLastCollected = settings.firstDailyRewardNextDay ? Now() : 0;
    playerStore.Add(city, id);
    // Read from the record, as Add has put the id there, whether it was given or newly made.
    return city.id;
}

// Evaluates one attribute of a rules instance: "normalPace" and "shortestPause" evaluate
// @shortestPause in the context of normalPace.
Variant Sandbox::Rule(std::string_view instance, std::string_view attribute, VariantMap arguments, IContext* target) {
    ExecutionContext context(instance, target);
    context.Arguments = std::move(arguments);
    return rules.GetVariable("@" + std::string(attribute), context);
}

void Sandbox::AttachGame(LoadData& reply, std::string_view cachedScriptHash) const {
    reply.serverTime = Now();
    reply.scriptHash = *game->scriptHash;
    // A client that already has this script gets only its hash, which is enough to tell that its
    // copy is current.
    if (cachedScriptHash != *game->scriptHash)
        reply.scriptAST = game->scriptAST;
    reply.jsScript = *game->jsScript;
    reply.jsScriptIV = *game->jsScriptIV;
    reply.jsScriptHash = *game->jsScriptHash;
}

// Applies those events of a batch that the player's city hasn't had yet, going by their sequence
// numbers. With 7 applied last, a batch of 6, 7, 8 and 9 applies 8 and 9, while one that starts at
// 9 is refused whole, before any change, as 8 was due. False means such a gap or at least one
// refused event; in the latter case the accepted ones are still saved.
bool Sandbox::ApplyBatch(std::int64_t playerId, const NetworkEventBatch& batch, Goods* handedBack) {
    std::optional<City> city = OpenCity(playerId);
    const std::int64_t lastApplied = city->data().lastSequenceNumber;
    std::vector<const NetworkEvent*> fresh;
    for (const auto& event : batch.events) {
        // Moves on with each event taken, so the numbers in `fresh` have no gap. A lower number is
        // a repeat of an event already dealt with, and is skipped without a word.
        const std::int64_t expected = lastApplied + CountOf(fresh) + 1;
        if (event->sequenceNumber > expected) {
            Log(Format("Player {0} sent event {1} where {2} was due; the batch is refused", playerId,
                       event->sequenceNumber, expected));
            return false;
        }
        if (event->sequenceNumber == expected)
            fresh.push_back(event.get());
        if (fresh.size() == NetworkEventBatch::mostEvents)
            break;
    }
    // A batch that ends exactly at the limit has its last event in `fresh`, so nothing was left
    // out and nothing is logged.
    if (fresh.size() == NetworkEventBatch::mostEvents && fresh.back() != batch.events.back().get())
        Log(Format("Player {0} sent more events than a batch may hold; those after {1} are left out", playerId,
                   fresh.back()->sequenceNumber));

    std::vector<const NetworkEvent*> accepted;
    // A refused event may have got half way, so the city goes back to the last refusal, or to the start, and the
    // events accepted since are applied again. Each is applied twice at most, however many are refused.
    std::optional<std::string> checkpoint;
    // What was handed back is kept in the City beside its record, so the written checkpoint lacks
    // it and needs this copy.
    Goods handedBackAtCheckpoint;
    std::size_t acceptedAtCheckpoint = 0;
    bool allAccepted = true;
    for (const NetworkEvent* event : fresh) {
        bool changed = false;
        try {
            // Admit takes the city as const, so an event refused there leaves nothing to undo.
            // `changed` is set only after it, and marks that Apply may have stopped half way.
            const EventHandler handler = Admit(*city, *event);
            changed = true;
            Apply(*city, *event, handler);
            accepted.push_back(event);
            continue;
        } catch (const std::exception& error) {
            Log(Format("Event {0} ({1}) refused: {2}", *event->type, event->sequenceNumber, error.what()));
            allAccepted = false;
        }
        if (!changed)
            continue;
        // If event 4 of five fails in Apply, the city is loaded again, 1 to 3 are applied anew and
        // the result becomes the checkpoint. If 5 fails too, the city comes back from that
        // checkpoint with nothing to repeat. Loading gives the state before the batch, because
        // this method saves only at its end. A checkpoint is decoded without OpenCity, as it stems
        // from a city that the `opened` functions have already been through.
        city.emplace(checkpoint ? City(Decode<LoadData>(*checkpoint), rules, map) : OpenCity(playerId));
        city->handedBack = handedBackAtCheckpoint;
        // Admit has accepted these events before, so each has a handler.
        for (std::size_t again = acceptedAtCheckpoint; again < accepted.size(); ++again)
            Apply(*city, *accepted[again], handlers.events.GetOr(*accepted[again]->type));
        checkpoint = city->data().Write();
        handedBackAtCheckpoint = city->handedBack;
        acceptedAtCheckpoint = accepted.size();
    }

    // Refused events use up their numbers as well, so that sending them again has no effect and
    // the next batch can go on after them.
    city->data().lastSequenceNumber = lastApplied + CountOf(fresh);
    playerStore.Save(city->data());
    if (handedBack)
        *handedBack = city->handedBack;
    std::string numbers;
    for (const NetworkEvent* event : accepted) {
        // Within a request the events wait along with the log lines, so that none is kept whose
        // transaction is undone.
        if (settings.keepAppliedEvents)
            (pending ? pending->events : applied).push_back(*event);
        numbers += Format(" {0}:{1}", event->sequenceNumber, *event->type);
    }
    if (!numbers.empty())
        Log(Format("Player {0} applied{1}", playerId, numbers));
    return allAccepted;
}

// Checks an event without touching the city, and throws if it can't be applied. If the latest
// applied event is dated 1000, one dated 990 still passes and one dated 989 doesn't. The same ten
// seconds are allowed ahead of the sandbox's own clock.
EventHandler Sandbox::Admit(const City& city, const NetworkEvent& event) const {
    // The client's corrected clock is good to a few seconds, either way.
    constexpr int clockTolerance = 10;
    const EventHandler handler = handlers.events.GetOr(*event.type);
    Require(handler != nullptr, "unknown event");
    // A city without an entry counts from 0, so its first event has no earlier one to come after.
    const int lastTime = ParseInt(city.profile().GetOr(lastEventTimeKey)).value_or(0);
    Require(event.timestamp >= lastTime - clockTolerance, "it is dated before the events already applied");
    Require(event.timestamp <= Now() + clockTolerance, "its time has not come");
    return handler;
}

// Runs the event's handler and then what follows from any event. ApplyBatch may call it again for
// the same event on a restored city, so its outcome must depend on the city and the event.
void Sandbox::Apply(City& city, const NetworkEvent& event, EventHandler handler) {
    const int lastTime = ParseInt(city.profile().GetOr(lastEventTimeKey)).value_or(0);
    const GameEvent applying{Parameters(*event.parameters), event.timestamp, this};
    const int gems = city.Count(ResourceType::gem);
    handler(city, applying);
    // Passes the gems that the event cost: 50 before and 45 after give 5, and an event that earns
    // gems gives a negative number.
    FillPiggyBank(city, gems - city.Count(ResourceType::gem), event.timestamp);
    // These run after the event's own handler, and so see the city as it left it.
    for (const auto hear : handlers.applied)
        hear(city, *event.type, applying);
    // The level is brought up to date before the board, lines and harbor are filled, so that
    // filling them meets the new level.
    city.CatchUpLevel();
    FillOrderBoard(city);
    FillCaravanLines(city);
    FillHarbor(*this, city, event.timestamp);
    // The time only moves forward. If an event dated a little earlier could set it back, the
    // tolerance in Admit would add up from one event to the next.
    if (event.timestamp > lastTime)
        city.profile().Set(lastEventTimeKey, ToString(event.timestamp));
}

// Once this is saved, events dated more than ten seconds before this moment are refused, even if
// the city has had none yet.
void Sandbox::StartClock(City& city) const {
    city.profile().Set(lastEventTimeKey, ToString(Now()));
}

// A file that can't be read throws, and so ends the start when the constructor asks for it. The
// path is in the message.
std::string Sandbox::ReadPacked(const std::string& name) const {
    const std::string path = settings.assetsFolder + "/" + name;
    if (auto bytes = ReadFile(path))
        return *std::move(bytes);
    throw std::runtime_error("Cannot read " + path);
}

} // namespace marnavo::sandbox
