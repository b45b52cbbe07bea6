// The leaderboards, the likes of a city and the players' profiles, worked out from all the stored players. A board
// lists its first rows and, after them, those around the player who asks; a player in a league is ranked among its
// members, and otherwise among everyone by experience.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr int mostRows = 100;
constexpr int mapLikeNotice = 2;
constexpr std::string_view likedAtKey = "sandbox.likedAt.";
constexpr std::string_view openedKey = "sandbox.leaderboardOpened";
constexpr std::string_view inLeaguesKey = "sandbox.inLeagues";
// The league points of a simulated player who had none, at most, and how many in a hundred of them play in each of
// the league programme's two boards.
constexpr int mostStartingPoints = 4500;
constexpr int inFreeLeague = 50;
constexpr int inPaidLeague = 20;

// A board's rows, best first, each with its rank; `subject` is the id of a player, or of a tribe on the tribe board.
struct Standing {
    std::int64_t subject;
    std::shared_ptr<PlayerRecord> record;
};

// What a board ranks a player by, as the stored players keep it.
struct Summary {
    std::int64_t id;
    std::string name;
    int level;
    int xp;
    int leaguePoints;
    int likes;
    std::string event;
};

std::shared_ptr<PlayerRecord> RecordOf(Sandbox& sandbox, const Summary& player, int score) {
    auto record = std::make_shared<PlayerRecord>(static_cast<std::int32_t>(player.id), player.name);
    record->score = score;
    record->level = player.level;
    record->leaguePoints = player.leaguePoints;
    record->league = LeagueOf(sandbox, player.leaguePoints);
    record->likesReceivedCount = player.likes;
    return record;
}

Summary SummaryOf(const LoadData& city) {
    return {city.id, city.name, city.level, city.xp, city.leaguePoints, city.likesReceivedTotal, city.currentEventName};
}

void Rank(std::vector<Standing>& rows) {
    std::ranges::stable_sort(
        rows, [](const Standing& one, const Standing& other) { return *one.record->score > *other.record->score; });
    for (std::size_t place = 0; place < rows.size(); ++place)
        rows[place].record->rank = static_cast<std::int32_t>(place + 1);
}

// Of every stored player that `takes` scores, by that score; a tie goes to the earlier player.
template <class Score>
std::vector<Standing> PlayerBoard(Sandbox& sandbox, Score takes) {
    std::vector<Standing> rows;
    const auto stored = sandbox.database().Run(
        "SELECT s.player, p.name, s.level, s.xp, s.leaguePoints, s.likes, s.event FROM standings s "
        "JOIN players p ON p.id = s.player ORDER BY s.player");
    for (const auto& row : stored) {
        const auto number = [&](std::size_t column) { return static_cast<int>(row[column].As<std::int64_t>()); };
        const Summary player{
            row[0].As<std::int64_t>(), row[1].As<std::string>(), number(2), number(3), number(4), number(5),
            row[6].As<std::string>()};
        if (const std::optional<int> score = takes(player))
            rows.push_back({player.id, RecordOf(sandbox, player, *score)});
    }
    Rank(rows);
    return rows;
}

std::vector<Standing> TribeBoard(Sandbox& sandbox) {
    std::vector<Standing> rows;
    for (const auto& row : sandbox.database().Run("SELECT id, name, level, score FROM tribes ORDER BY id")) {
        auto record = std::make_shared<PlayerRecord>(0, row[1].As<std::string>());
        record->level = static_cast<std::int32_t>(row[2].As<std::int64_t>());
        record->score = static_cast<std::int32_t>(row[3].As<std::int64_t>());
        rows.push_back({row[0].As<std::int64_t>(), record});
    }
    Rank(rows);
    return rows;
}

// Refused with 404 for a board that there is not.
std::vector<Standing> Board(Sandbox& sandbox, const std::string& name) {
    if (name == "weeklyLikes")
        return PlayerBoard(sandbox, [](const Summary& player) { return std::optional<int>(player.likes); });
    if (name == "xp")
        return PlayerBoard(sandbox, [](const Summary& player) { return std::optional<int>(player.xp); });
    if (name == "tribe")
        return TribeBoard(sandbox);
    for (const auto& [board, event] :
         {std::pair("fendaroFree", "fendaro_free"), std::pair("fendaroPaid", "fendaro_paid")})
        if (name == board)
            return PlayerBoard(sandbox, [event](const Summary& player) {
                return player.event == event ? std::optional<int>(player.leaguePoints) : std::nullopt;
            });
    // "league0" is the board of a player in no league, and has nobody on it.
    if (name.starts_with("league"))
        if (const auto league = ParseInt(std::string_view(name).substr(6)); league && *league >= 0)
            return PlayerBoard(sandbox, [&sandbox, league](const Summary& player) {
                return *league > 0 && LeagueOf(sandbox, player.leaguePoints) == *league
                           ? std::optional<int>(player.leaguePoints)
                           : std::nullopt;
            });
    throw Refusal(404, "there is no such board");
}

// Where the player stands on the board, or the player's tribe on the tribe board.
std::optional<std::size_t> PlaceOf(Sandbox& sandbox, const std::vector<Standing>& rows, const std::string& board,
                                   std::int64_t playerId) {
    std::int64_t subject = playerId;
    if (board == "tribe") {
        const auto membership = MembershipOf(sandbox, playerId);
        if (!membership)
            return std::nullopt;
        subject = membership->tribe;
    }
    const auto found = std::ranges::find(rows, subject, &Standing::subject);
    return found == rows.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - rows.begin()));
}

Response Leaderboard(Call& call) {
    const Parameters form = call.form();
    const std::string& board = form.Text("board");
    const int length = form.Int("recordCount");
    const int nears = form.Amount("nearCount");
    if (length <= 0 || length > mostRows || nears > mostRows)
        throw Refusal(400, "a board has from 1 to 100 rows");
    const std::vector<Standing> rows = Board(call.sandbox, board);

    RankingData reply;
    reply.topPlayers = {};
    reply.nearPlayers = {};
    const std::size_t top = std::min(rows.size(), static_cast<std::size_t>(length));
    for (std::size_t place = 0; place < top; ++place)
        reply.topPlayers.push_back(rows[place].record);
    if (const auto place = PlaceOf(call.sandbox, rows, board, call.playerId()); place && *place >= top) {
        const std::size_t from = std::max(top, *place - std::min<std::size_t>(*place, nears));
        const std::size_t to = std::min(rows.size(), *place + static_cast<std::size_t>(nears) + 1);
        for (std::size_t near = from; near < to; ++near)
            reply.nearPlayers.push_back(rows[near].record);
    }
    return {reply.Write()};
}

// Newest first; the time of the like travels as the time of the last gift.
Response MyLikes(Call& call) {
    const std::int64_t me = call.playerId();
    std::vector<std::pair<int, std::shared_ptr<PlayerRecord>>> likers;
    for (const std::int64_t id : call.sandbox.players().Ids()) {
        if (id == me)
            continue;
        City liker = call.sandbox.OpenCity(id);
        if (!LikesCity(liker, me))
            continue;
        const int time = ParseInt(liker.profile().GetOr(Format("{0}{1}", likedAtKey, me))).value_or(0);
        auto record = RecordOf(call.sandbox, SummaryOf(liker.data()), 0);
        record->lastGiftReceivedAt = time;
        likers.emplace_back(time, record);
    }
    std::ranges::stable_sort(likers, std::greater{}, [](const auto& liker) { return liker.first; });
    PlayerRecordList reply;
    reply.players = {};
    for (auto& [time, record] : likers)
        reply.players.push_back(std::move(record));
    return {reply.Write()};
}

// What the card of a player shows. What the sandbox does not count is -1, and has no row.
Response ExtendedRecord(Call& call) {
    call.playerId();
    const auto id = call.sandbox.players().FindByName(call.form().Text("playername"));
    if (!id)
        throw Refusal(404, "no player has this name");
    City city = call.sandbox.OpenCity(*id);
    const LoadData& data = city.data();
    const auto record = RecordOf(call.sandbox, SummaryOf(data), data.xp);
    record->rank = RankOf(call.sandbox, *id);
    record->xp = data.xp;
    record->cityPopulation = city.getVariable("population").AsInt();
    record->storageCapacity = city.getVariable("storageMaxCapacity").AsInt();
    const auto membership = MembershipOf(call.sandbox, *id);
    const auto tribe = membership ? FindTribe(call.sandbox, membership->tribe) : nullptr;
    record->tribeName = tribe ? std::string(*tribe->name) : "0";
    const auto counter = [&](std::string_view key) { return ParseInt(city.profile().GetOr(key)).value_or(0); };
    record->totalCoopContribution = -1;
    record->totalTribeDonation = -1;
    if (tribe)
        for (const auto& member : tribe->members)
            if (member->id == *id)
                record->totalTribeDonation = *member->donationCount;
    record->totalCaravansariesCompleted = counter("totalDelivered.caravans");
    record->totalOrdersCompleted = counter("totalDelivered.orders");
    record->giftsSent = -1;
    record->totalIncome = counter("metric.totalGold");
    return {record->Write()};
}

// The rankings open from the rank on the HUD, which shows only from its level on.
void OpenLeaderboard(City& city, const GameEvent&) {
    const int shownFrom = city.rules().EvaluateFormula("get_indicator_show_level", {{"t", "RankIndicator"}}).AsInt();
    Require(city.data().level >= shownFrom, "the rankings are not open at this level");
    city.AddToCounter(openedKey, 1);
}

// A data folder from before the standings has them made once, from its cities.
void KeepStandings(Sandbox& sandbox, int) {
    for (const auto& row :
         sandbox.database().Run("SELECT id FROM players WHERE id NOT IN (SELECT player FROM standings)"))
        sandbox.players().Save(*sandbox.players().Load(row[0].As<std::int64_t>()));
}

// The other players play the leagues as the player does: a simulated player without league points gets some, so that
// every league has its rivals, and many of them have entered the league programme's free or paid board.
void EnterLeagues(Sandbox& sandbox, int) {
    for (const std::int64_t id : sandbox.otherPlayers().ids()) {
        City city = sandbox.OpenCity(id);
        if (!city.profile().GetOr(inLeaguesKey).empty())
            continue;
        Dice dice(static_cast<std::int64_t>(sandbox.options().seed) ^ (id * 2654435761));
        LoadData& data = city.data();
        if (data.leaguePoints <= 0)
            data.leaguePoints = dice.Between(1, mostStartingPoints);
        const int share = dice.Below(100);
        if (data.currentEventName.empty() && share < inFreeLeague + inPaidLeague)
            data.currentEventName = share < inFreeLeague ? "fendaro_free" : "fendaro_paid";
        city.profile().Set(inLeaguesKey, "1");
        sandbox.players().Save(data);
    }
}

} // namespace

int LeagueOf(Sandbox& sandbox, int leaguePoints) {
    int league = 0;
    int position = 0;
    for (const auto& [key, entry] : sandbox.Rule("league", "leagueList").AsMap()) {
        if (position > 0 && leaguePoints >= entry.AsMap().at("reachPoint").AsInt())
            league = position;
        ++position;
    }
    return league;
}

int RankOf(Sandbox& sandbox, std::int64_t playerId) {
    const Any points = sandbox.database().Value("SELECT leaguePoints FROM standings WHERE player = ?", {playerId});
    const int league = LeagueOf(sandbox, static_cast<int>(points.GetOr<std::int64_t>(0)));
    const std::string board = league > 0 ? Format("league{0}", league) : "xp";
    const std::vector<Standing> rows = Board(sandbox, board);
    const auto place = PlaceOf(sandbox, rows, board, playerId);
    return place ? static_cast<int>(*place) + 1 : 0;
}

void TellLike(Sandbox& sandbox, City& liker, std::int64_t hostId) {
    liker.profile().Set(Format("{0}{1}", likedAtKey, hostId), ToString(Now()));
    UserMQTTNotification notice;
    notice.type = mapLikeNotice;
    notice.str1 = liker.data().name;
    sandbox.Publish(Format("unity/marnavo/user{0}", hostId), notice);
}

void AddRankings(Handlers& handlers) {
    handlers.populations.push_back(KeepStandings);
    handlers.populations.push_back(EnterLeagues);
    handlers.requests["player/leaderboard"] = Leaderboard;
    handlers.requests["player/mylikes"] = MyLikes;
    handlers.requests["player/playerExtendedRecordByName"] = ExtendedRecord;
    handlers.events["OnLeaderboardOpened"] = OpenLeaderboard;
}

} // namespace marnavo::sandbox
