// The season pass: the seasons come from the rules' table and the clock, and the road and the perks from their
// tables, which the bundle reads too. Only the server writes the player's part: the registration, the currency, the
// claims and the purchase of the pass, in profile keys that the client may read and not write.

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr char seasonRow[] = "season";
constexpr char roadModel[] = "passRoadPack";
constexpr char purchasedKey[] = "sandbox.seasonpass.purchased";

// The pictures that the client downloads, for the season pass and the piggy bank.
constexpr std::string_view downloads[] = {"sp-icon",           "sp-screen",          "sp-hud-gray", "sp-hud-green",
                                          "sp-hud-gray-frame", "sp-hud-green-frame", "pb-hud-gray", "pb-hud-green",
                                          "pb-hud-gray-frame", "pb-hud-green-frame"};

bool Registered(City& city, const Season& season) {
    return RegisteredSeason(city) == season.number;
}

Season RequireSeason(City& city, int now) {
    const auto season = RunningSeason(city, now);
    Require(season.has_value(), "no season runs");
    return *season;
}

std::string ClaimKey(int season, const std::string& item) {
    return Format("sandbox.seasonpass.{0}.claimed.{1}", season, item);
}

std::string Millis(int seconds) {
    return ToString(std::int64_t{seconds} * 1000);
}

// A client that plays its built-in city has no session, and no season either.
Response TellSeason(Call& call) {
    if (!call.hasSession())
        return {.code = 404};
    const auto season = RunningSeason(call.city(), Now());
    if (!season)
        return {.code = 404};
    return {Format(R"({{"version":{0},"startTime":{1},"questTime":{2},"completionTime":{3}}})", season->number,
                   Millis(season->start), Millis(season->questEnd), Millis(season->end))};
}

// A player below the season's level, or already in it, is refused: the client asks only when it may.
Response Register(Call& call) {
    City& city = call.city();
    const auto season = RunningSeason(city, Now());
    if (!season)
        throw Refusal(409, "no season runs");
    if (city.data().level < city.Attribute(seasonRow, "unlockLevel").AsInt())
        throw Refusal(409, "the season opens at a higher level");
    if (Registered(city, *season))
        throw Refusal(409, "the player takes part already");
    city.profile().Set("seasonpass.version", ToString(season->number));
    city.profile().Set(PassCurrencyKey(season->number), "0");
    call.sandbox.Log(Format("Player {0} takes part in season {1}", call.playerId(), season->number));
    return {"{}"};
}

Response TellRegistration(Call& call) {
    City& city = call.city();
    const auto season = RunningSeason(city, Now());
    const bool registered = season && Registered(city, *season);
    return {Format(R"({{"isPlayerRegistered":{0}}})", registered ? "true" : "false")};
}

Response ListGraphics(Call& call) {
    std::string list;
    for (const std::string_view key : downloads)
        list += Format(R"({0}{{"key":"{1}","url":"http://127.0.0.1:{2}/downloads/{1}.png"}})", list.empty() ? "" : ",",
                       key, call.sandbox.options().port);
    return {"[" + list + "]"};
}

// The art's build writes each as an atlas of its own, whose one page is the picture.
Response SendPicture(Call& call) {
    const std::string& path = call.request.path;
    const std::string key = path.substr(path.rfind('/') + 1);
    const bool known =
        key.ends_with(".png") &&
        std::ranges::find(downloads, std::string_view(key).substr(0, key.size() - 4)) != std::end(downloads);
    const auto bytes = known ? ReadFile(Format("{0}/downloads/download-{1}-0.png", call.sandbox.options().assetsFolder,
                                               key.substr(0, key.size() - 4)))
                             : std::nullopt;
    if (!bytes)
        throw Refusal(404, "no such picture");
    return {*bytes};
}

// An item is "PACK.free" or "PACK.paid". Its reward is granted once, when its goal is reached and, for the paid one,
// the pass has been bought.
void CollectRoadReward(City& city, const GameEvent& event) {
    const Season season = RequireSeason(city, event.time);
    Require(Registered(city, season), "the player takes no part in the season");
    const std::string& item = event.Text("passRoadId");
    const auto dot = item.rfind('.');
    Require(dot != std::string::npos, "no such reward");
    const std::string pack = item.substr(0, dot);
    const std::string line = item.substr(dot + 1);
    Require(city.IsA(pack, roadModel) && (line == "free" || line == "paid"), "no such reward " + item);
    Require(line == "free" || IsSeasonPassBought(city, event.time), "the pass has not been bought");
    const int goal = city.Attribute(pack, "goal").AsInt();
    Require(PassCurrency(city, season.number) >= goal, "the goal of " + pack + " has not been reached");
    Require(city.profile().GetOr(ClaimKey(season.number, item)).empty(), "the reward of " + item + " was collected");
    for (const auto& [reward, count] : ToGoods(city.Attribute(pack, line)))
        city.Add(reward, count);
    city.profile().Set(ClaimKey(season.number, item), "1");
}

} // namespace

std::optional<Season> RunningSeason(City& city, int now) {
    const int epoch = city.Attribute(seasonRow, "epoch").AsInt();
    const int cycle = city.Attribute(seasonRow, "cycle").AsInt();
    if (now < epoch || cycle <= 0)
        return std::nullopt;
    const int index = (now - epoch) / cycle;
    Season season{.number = index + 1, .start = epoch + index * cycle};
    season.questEnd = season.start + city.Attribute(seasonRow, "questPeriod").AsInt();
    season.end = season.start + city.Attribute(seasonRow, "length").AsInt();
    if (now >= season.end)
        return std::nullopt;
    return season;
}

std::optional<Season> JoinedSeason(City& city, int now) {
    const auto season = RunningSeason(city, now);
    return season && Registered(city, *season) ? season : std::nullopt;
}

std::string PassCurrencyKey(int season) {
    return Format("ts.temp.seasonpass{0}.currency", season);
}

int PassCurrency(City& city, int season) {
    return ParseInt(city.profile().GetOr(PassCurrencyKey(season))).value_or(0);
}

bool IsSeasonPassBought(City& city, int now) {
    const auto season = RunningSeason(city, now);
    return season && city.profile().GetOr(purchasedKey) == ToString(season->number);
}

void RequireSeasonPassBuyable(City& city, int now) {
    const Season season = RequireSeason(city, now);
    Require(Registered(city, season), "the player takes no part in the season");
    Require(!IsSeasonPassBought(city, now), "the pass of this season has been bought");
    // Once the quests are over, the pass earns only the paid rewards of the goals that the currency has reached. The
    // road's start has no reward, and no attribute for it.
    const auto earns = [&](const std::string& pack) {
        return city.HasOwnAttribute(pack, "paid") && !ToGoods(city.Attribute(pack, "paid")).empty() &&
               PassCurrency(city, season.number) >= city.Attribute(pack, "goal").AsInt();
    };
    Require(now < season.questEnd || std::ranges::any_of(city.rules().GetAllInstancesOfModel(roadModel), earns),
            "the pass would earn nothing more in this season");
}

void GrantSeasonPass(City& city, int now) {
    city.profile().Set(purchasedKey, ToString(RequireSeason(city, now).number));
}

int SeasonStorageBonus(City& city, int now) {
    return IsSeasonPassBought(city, now) ? city.Attribute("storagePerk", "bonus").AsInt() : 0;
}

void AddSeasonPass(Handlers& handlers) {
    handlers.reads["player/getLastSeasonPassData"] = TellSeason;
    handlers.requests["player/checkAndRegisterPlayerForSeasonPass"] = Register;
    handlers.requests["player/isPlayerRegisteredSeasonPass"] = TellRegistration;
    handlers.requests["settings/getGraphics"] = ListGraphics;
    handlers.reads["downloads/*"] = SendPicture;
    handlers.events["OnPassRoadRewardCollected"] = CollectRoadReward;
}

} // namespace marnavo::sandbox
