#pragma once

#include "net/thrift/EventRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/Broker.h"
#include "sandbox/BrokerLink.h"
#include "sandbox/ChatHistory.h"
#include "sandbox/City.h"
#include "sandbox/Http.h"
#include "sandbox/Limits.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Players.h"
#include "sandbox/TurnLock.h"

namespace marnavo::sandbox {

class Sandbox;

// The name under which the sandbox logs in to the broker.
inline constexpr char brokerUser[] = "marnavo-sandbox";

struct Options {
    // The build's assets, with the packed sample game.
    std::string assetsFolder;
    // Empty keeps the players in memory.
    std::string dataFolder;
    // What a new player starts with: a file of content/city.
    std::string city = "new";
    // Told to the client, so that it finds the log service and the broker.
    int port = 8470;
    // Where the sandbox publishes too. 0 keeps a broker in this process instead, for tests.
    int brokerPort = 8471;
    // A games account's record carries no proof that it is the caller's, so only a test may sign in by one.
    bool trustGamesAccounts = false;
    // Gets every line of the sandbox's log, if set.
    std::function<void(const std::string&)> log;
    // The chat's rules in the bundle then refuse a player without a verified phone.
    bool chatNeedsPhone = false;
    // With the clock, it decides what the simulated players do.
    std::uint64_t seed = 1;
    SocialPace socialPace = SocialPace::normal;
    // While set, a new harbor ship has no other member than the player, and so is cancelled when it arrives.
    bool loneHarborShips = false;
    // For tests: appliedEvents() lists every event applied, which a sandbox that runs for long could not afford.
    bool keepAppliedEvents = false;
    // For the playtests of other things: a new player's first daily reward is due a day after the city is founded,
    // so that the shop does not open by itself at the first start. Otherwise it is due at once.
    bool firstDailyRewardNextDay = false;
};

// One request, inside its transaction.
class Call {
public:
    // Refuses a malformed query with 400. `body` is the request's body as a record, if it has been read already.
    Call(Sandbox& sandbox, const Request& request, std::shared_ptr<WireRecord> body = nullptr)
        : sandbox(sandbox), request(request), query(Parameters::FromQuery(request.query)), read(std::move(body)) {}

    Sandbox& sandbox;
    const Request& request;
    const Parameters query;

    // The body as a record of that kind: a malformed one is refused with 400.
    template <class T>
    std::shared_ptr<T> body() const {
        if (auto record = std::dynamic_pointer_cast<T>(read))
            return record;
        return Decode<T>(request.body);
    }

    Parameters form() const { return Parameters::FromForm(request.body); }
    // False for a client that plays from its built-in city and so has never signed in.
    bool hasSession() const { return sessionToken().has_value(); }
    // Refused with 401 without a valid session.
    std::int64_t playerId() const;
    // The player, if the handler has asked who it is.
    std::optional<std::int64_t> knownPlayer() const { return known; }
    // The session's city. What is changed in it is stored when the handler returns.
    City& city();
    void SaveCity();

    static std::string SessionCookie(const std::string& token);

private:
    std::optional<std::string> sessionToken() const;

    std::shared_ptr<WireRecord> read;
    std::optional<City> opened;
    mutable std::optional<std::int64_t> known;
};

// One game event of a batch.
struct GameEvent : Parameters {
    // When the player acted, which may be long before the batch arrives.
    int time = 0;
    // The server that applies it, for what the city does not hold. An event may read the database, but changes only
    // the city: a refused event has the events before it applied again.
    Sandbox* sandbox = nullptr;
};

using RequestHandler = Response (*)(Call&);
// Throws Refusal, which undoes what it has changed.
using EventHandler = void (*)(City&, const GameEvent&);

// What the files in features/ fill in. Requests find theirs by FindRoute.
struct Handlers {
    // POST
    OrderedMap<std::string, RequestHandler> requests;
    // GET, which also answers HEAD.
    OrderedMap<std::string, RequestHandler> reads;
    // The longest body that the POST routes take, by keys as those of `requests`; FindRoute picks the entry. A body
    // longer than its route's is refused with 413 before it is read, and a read takes none.
    OrderedMap<std::string, std::size_t> largestBodies;
    OrderedMap<std::string, EventHandler> events;
    // Each hears every event of its kind once its handler has applied it, to count what the player has done.
    std::vector<void (*)(City&, std::string_view type, const GameEvent&)> applied;
    // What the simulated players may do, each as likely as the others.
    OrderedMap<std::string, Act> acts;
    // What they do only when a feature has planned it, at its time: OtherPlayers::Plan.
    OrderedMap<std::string, Act> reactions;
    // Each stores at the start what the data folder lacks of its feature's world, as the other players are stored.
    std::vector<void (*)(Sandbox&, int now)> populations;
    // Each sets a city right as it is opened, before anything reads or changes it: what an older sandbox stored, or
    // what the client wrote of the server's figures.
    std::vector<void (*)(City&)> opened;
    // Each hears a chat message that a player published on a chat topic, once it is kept in the history.
    std::vector<void (*)(Sandbox&, const std::string& topic, const ChatMessageData& message)> heard;
};

// The whole server but its socket. Handle may be called from any thread.
//
// One lock guards all of it, and is held for one short piece of work at a time: a request, one act or reaction of
// a simulated player, or one exchange with the broker. So a player's request waits behind one of those at most, and
// never behind a whole tick of the world.
class Sandbox {
public:
    // Throws when the sample game or the data folder is unusable.
    explicit Sandbox(Options options);

    Response Handle(const Request& request);
    // The most bytes of body that the request's route takes, by its method and path.
    std::size_t LargestBody(const Request& request) const;
    // Lets the world go on to `now`: the simulated players act, under the lock one act or reaction at a time, so that
    // requests are answered between them. All that was due at `now` is done when it returns.
    void Tick(int now);
    // Has a simulated player act at once: the named act, or the one that chance picks.
    void ActNow(std::int64_t otherPlayerId, std::string_view actName = {});

    // On the broker, as the server, from a handler or otherwise under the sandbox's lock. The message is lost when
    // the broker is away.
    void Publish(const std::string& topic, const WireRecord& record);
    // Keeps the connection to the broker, and records the chat that it carried. Takes the sandbox's lock.
    void ExchangeMessages();
    bool connectedToBroker() const { return brokerLink->connected(); }
    // The broker in this process; only with a broker port of 0.
    Broker& broker();
    ChatHistory& chatHistory() { return chat; }

    const Options& options() const { return settings; }
    // Read at each request, so that a test may change it.
    Options& options() { return settings; }
    // What the features answer. A test may add its own before the first request.
    Handlers& features() { return handlers; }
    Database& database() { return store; }
    Players& players() { return playerStore; }
    Accounts& accounts() { return accountStore; }
    Limits& limits() { return limitStore; }
    OtherPlayers& otherPlayers() { return others; }
    // Within a request, the line is written once its changes are stored, and not at all if they are undone.
    void Log(const std::string& line);
    // When the player last made a request or wrote a line since the sandbox started; 0 for never.
    int LastSeen(std::int64_t playerId) const { return lastSeen.GetOr(playerId, 0); }

    City OpenCity(std::int64_t playerId);
    // A new player with one of the sample cities. Returns the id, which is the next free one unless it is given.
    std::int64_t AddPlayer(const std::string& cityName, const std::string& playerName = {}, std::int64_t id = 0);
    // An attribute of the rules that needs no player: Rule("fastPace", "shortestPause").
    Variant Rule(std::string_view instance, std::string_view attribute, VariantMap arguments = {},
                 IContext* target = nullptr);
    // Everything that a load sends besides the city: the rules, the bundle and the time.
    void AttachGame(LoadData& reply, std::string_view cachedScriptHash) const;

    // Events from now on may not be dated before this moment: called at each load, after its batch.
    void StartClock(City& city) const;
    // Applies those events that the player's city has not seen yet, and stores it. Returns false when one was refused;
    // that one is logged and skipped for good, and the others still count. A batch whose new events do not number on
    // from the last applied one is refused whole. Of a batch longer than a batch may be, only as many new events as
    // one may hold are applied, and those after them are left out, to be taken from the next batch that carries them.
    // What the applied events hand back to the player goes to `handedBack`.
    bool ApplyBatch(std::int64_t playerId, const NetworkEventBatch& batch, Goods* handedBack = nullptr);
    // Every event applied and stored since the start, oldest first, with the option keepAppliedEvents; else none.
    const std::vector<NetworkEvent>& appliedEvents() const { return applied; }

private:
    std::string ReadPacked(const std::string& name) const;
    // The event's handler, unless the event is refused before it changes anything.
    EventHandler Admit(const City& city, const NetworkEvent& event) const;
    void Apply(City& city, const NetworkEvent& event, EventHandler handler);
    void Write(const std::string& line) const;

    Options settings;
    // See the class's comment. Granted in turn, so that a request waits behind the step under way only.
    TurnLock turns;
    Database store;
    Players playerStore;
    Accounts accountStore{store};
    Limits limitStore{store};
    Handlers handlers;
    // The built-in load record, of which the rules and the bundle are used.
    std::shared_ptr<LoadData> game;
    ScriptEvaluator rules;
    MapArea map;
    std::vector<NetworkEvent> applied;
    OtherPlayers others;
    ChatHistory chat{store};
    std::optional<Broker> ownBroker;
    std::optional<BrokerLink> brokerLink;
    // What the request under way has logged and applied, until its transaction commits.
    struct Pending {
        std::vector<std::string> lines;
        std::vector<NetworkEvent> events;
    };
    std::optional<Pending> pending;
    OrderedMap<std::int64_t, int> lastSeen;
    // The sample cities, each read once.
    OrderedMap<std::string, std::shared_ptr<const LoadData>> cities;
};

int Now();
// A line of the log as it is written: control characters and bytes that are no UTF-8 escaped as "\x1b", and the line
// cut short, so that no text from outside can forge lines of its own, steer a terminal or fill the disk.
std::string LogLine(std::string_view text);
// What the sandbox's database is made of, step by step; see Database::Migrate.
std::span<const char* const> SchemaSteps();

} // namespace marnavo::sandbox
