#include "base/Format.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

using Token = Players::Token;

Response StartSession(Sandbox& sandbox, std::int64_t playerId, const std::string& credential,
                      std::string_view cachedScriptHash, const std::string& language) {
    City city = sandbox.OpenCity(playerId);
    PrepareForLoad(city, Now());
    FillHarbor(sandbox, city, Now());
    sandbox.StartClock(city);
    city.profile().Set("service.host", Format("http://127.0.0.1:{0}", sandbox.options().port));
    city.profile().Set("broker.port", ToString(sandbox.options().brokerPort));
    city.profile().Set("sandbox.chatNeedsPhone", sandbox.options().chatNeedsPhone ? "1" : "0");
    SetLanguage(city, language);
    city.data().currentLeague = LeagueOf(sandbox, city.data().leaguePoints);
    sandbox.players().Save(city.data());
    city.data().rank = RankOf(sandbox, playerId);

    LoadData& reply = city.data();
    reply.salt = credential;
    // An address is confirmed as it is registered here.
    reply.verified = !reply.emailAddress.empty();
    reply.settingsData->count = CountOf(city.profile());
    sandbox.AttachGame(reply, cachedScriptHash);
    return {.body = reply.Write(), .setCookie = Call::SessionCookie(sandbox.players().Issue(Token::session, playerId))};
}

Response SignUp(Call& call) {
    call.form().Text("udid");
    const std::int64_t playerId = call.sandbox.AddPlayer(call.sandbox.options().city);
    Response started = StartSession(call.sandbox, playerId, call.sandbox.players().Issue(Token::credential, playerId),
                                    {}, call.form().TextOr("language"));
    // In the language that the client has just told.
    WelcomeToInbox(call.sandbox, playerId);
    return started;
}

Response LoadOnAnotherDevice(Sandbox& sandbox, const LoginRequestData& login) {
    // A restore code is too long to guess; a password or a code is tried a limited number of times.
    const std::string address = login.password.IsSet() ? *login.name
                                : login.email.empty()  ? *login.phone
                                                       : *login.email;
    if (!login.restoreCode.IsSet() && !sandbox.limits().Allow(Limits::Kind::signInTry, address))
        return {.code = 429};
    const auto playerId = SignIn(sandbox, login);
    if (!playerId)
        return {.code = 404};
    return StartSession(sandbox, *playerId, sandbox.players().Issue(Token::credential, *playerId),
                        login.cachedScriptHash, login.language);
}

Response Load(Call& call) {
    const auto login = call.body<LoginRequestData>();
    const auto playerId = call.sandbox.players().FindByToken(Token::credential, login->salt);
    // Whichever city is asked for, the batch is that of the one which the device has been playing.
    if (playerId && login->recoveryBatch)
        call.sandbox.ApplyBatch(*playerId, *login->recoveryBatch);
    if (IsSignIn(*login))
        return LoadOnAnotherDevice(call.sandbox, *login);
    if (!playerId)
        throw Refusal(404, "no player has this credential");
    return StartSession(call.sandbox, *playerId, login->salt, login->cachedScriptHash, login->language);
}

// The host's city as it stands, without anything private. Nothing is stored.
Response Visit(Call& call) {
    call.playerId();
    const auto hostId = call.sandbox.players().FindByName(call.form().Text("name"));
    if (!hostId)
        throw Refusal(404, "no player has this name");
    City city = call.sandbox.OpenCity(*hostId);
    PrepareForLoad(city, Now());

    LoadData& reply = city.data();
    reply.settingsData = std::make_shared<SettingsLoadData>(StringMap(), true, 0);
    reply.didILikeThisCity = LikesCity(call.city(), *hostId);
    reply.currentLeague = LeagueOf(call.sandbox, reply.leaguePoints);
    reply.rank = RankOf(call.sandbox, *hostId);
    reply.invitationCode = "";
    reply.emailAddress = "";
    reply.phoneNumber = "";
    call.sandbox.AttachGame(reply, {});
    return {reply.Write()};
}

// A batch with a refused event, or one out of turn, is answered 409, on which the client loads the city as the sandbox
// has it. One longer than any client sends is refused whole with 413, and applies nothing.
Response FireEvents(Call& call) {
    const auto batch = call.body<NetworkEventBatch>();
    if (batch->events.size() > NetworkEventBatch::mostEvents)
        throw Refusal(413, Format("the batch holds {0} events, more than the {1} that one may", batch->events.size(),
                                  NetworkEventBatch::mostEvents));
    NetworkResultData result;
    result.serverTime = Now();
    Goods handedBack;
    if (!call.sandbox.ApplyBatch(call.playerId(), *batch, &handedBack))
        return {.code = 409};
    for (const auto& [item, count] : handedBack)
        result.unusedRequirements.Set(static_cast<std::int32_t>(item), count);
    // The whole board and both ports, so that a reply that gets lost costs no order.
    const auto city = call.sandbox.players().Load(call.playerId());
    result.orders = *city->orders;
    result.ports = *city->ports;
    // Others pass the player, and the player passes them.
    result.rank = RankOf(call.sandbox, call.playerId());
    return {result.Write()};
}

// Besides those under "sandbox.", the season's number and its pass currency, whose names the client knows.
bool IsServersKey(const std::string& key) {
    return key.starts_with("sandbox.") || key == "seasonpass.version" ||
           (key.starts_with("ts.temp.seasonpass") && key.ends_with(".currency"));
}

// An empty key with an empty value only reads. The keys under "sandbox." hold what only the server may change.
Response SetProfileValue(Call& call) {
    const Parameters form = call.form();
    const std::string& key = form.Text("key");
    const std::string& value = form.Text("value");
    if (IsServersKey(key))
        throw Refusal(403, "that key is not the client's");
    if (key.empty() && !value.empty())
        throw Refusal(400, "a value needs a key");
    ProfileSettingsData reply;
    reply.data = {};
    if (call.hasSession() && key.empty())
        reply.data = call.sandbox.OpenCity(call.playerId()).profile();
    else if (call.hasSession()) {
        call.city().profile().Set(key, value);
        reply.data = call.city().profile();
    }
    return {reply.Write()};
}

} // namespace

void PrepareForLoad(City& city, int time) {
    for (BuildingData* building : city.buildings()) {
        building->id = static_cast<int>(*building->id2);
        if (building->status == underConstruction && building->finishTime <= time)
            building->status = opening;
    }
    for (const auto& factory : city.data().factories) {
        AdvanceProduction(city, *factory, time);
        for (const auto* line : {&factory->productLine, &factory->storageLine})
            for (const auto& slot : *line)
                if (slot->id < 0)
                    slot->id = city.NewId();
    }
    FillOrderBoard(city);
    FillCaravanLines(city);
}

void AddSession(Handlers& handlers) {
    handlers.requests["player/signup"] = SignUp;
    handlers.requests["player/load"] = Load;
    handlers.requests["player/visit"] = Visit;
    handlers.requests["player/profile"] = SetProfileValue;
    handlers.requests["event/fire"] = FireEvents;
}

} // namespace marnavo::sandbox
