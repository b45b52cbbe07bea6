// Names, contact data and the ways back into a city. The sandbox sends no mail and no text message: it logs them.
// A wrong code is answered and not refused, because a refusal would undo the counting of the try.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "sandbox/Secrets.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

using Link = Accounts::Link;
using Purpose = Accounts::Purpose;

constexpr int longestName = 20;
constexpr std::size_t suggestionCount = 3;

void Send(Call& call, const std::string& contact, const std::string& text) {
    call.sandbox.Log(Format("Message to {0}: {1}", contact, text));
}

void SendCode(Call& call, Purpose purpose, std::int64_t playerId, const std::string& contact) {
    Send(call, contact, "your code is " + call.sandbox.accounts().IssueCode(purpose, playerId, contact));
}

void RequireUnclaimed(Call& call, Link kind, const std::string& value) {
    if (value.empty())
        throw Refusal(400, "the address or number is empty");
    if (call.sandbox.accounts().FindByLink(kind, value).value_or(call.playerId()) != call.playerId())
        throw Refusal(406, "another player has this address or number");
}

Response SuggestNames(Players& players, const std::string& wanted) {
    const std::string stem = ToUtf8(ToUtf32(wanted).substr(0, longestName - 4));
    NetworkResultData reply;
    std::vector<std::string> names;
    for (int number = 2; names.size() < suggestionCount; ++number)
        if (const std::string name = stem + ToString(number); !players.FindByName(name))
            names.push_back(name);
    reply.suggestions = names;
    return {.body = reply.Write(), .code = 409};
}

// The reply describes the city that the games account leads to. Its photoUrl is a credential for it, unless that is
// the caller's own city, which a games account without one is now linked to.
Response LinkGamesAccount(Call& call) {
    const auto profile = Decode<SocialInfo>(call.request.body);
    const std::string account = *profile->type + ":" + *profile->id;
    const std::int64_t owner = call.sandbox.accounts().FindByLink(Link::games, account).value_or(call.playerId());
    call.sandbox.accounts().SetLink(Link::games, account, owner);

    const auto city = call.sandbox.players().Load(owner);
    PlayerRecord reply;
    reply.id = static_cast<int>(owner);
    reply.name = *city->name;
    reply.level = city->level;
    reply.xp = city->xp;
    if (owner != call.playerId())
        reply.photoUrl = call.sandbox.players().Issue(Players::Token::credential, owner);
    return {reply.Write()};
}

Response UpdateAccount(Call& call) {
    // The first byte of a record whose first field is a text. No form begins with it.
    if (call.request.body.starts_with('\x18'))
        return LinkGamesAccount(call);

    const Parameters form = call.form();
    if (form.Has("name")) {
        const std::string& name = form.Text("name");
        if (Trim(name).empty() || Utf16Length(name) > longestName)
            throw Refusal(400, "the name is empty or too long");
        if (call.sandbox.players().FindByName(name).value_or(call.playerId()) != call.playerId())
            return SuggestNames(call.sandbox.players(), name);
        call.city().data().name = name;
    }
    if (form.Has("password"))
        call.sandbox.accounts().SetPassword(call.playerId(), form.Text("password"));
    if (form.Has("email")) {
        RequireUnclaimed(call, Link::email, form.Text("email"));
        call.sandbox.accounts().SetLink(Link::email, form.Text("email"), call.playerId());
        call.city().data().emailAddress = form.Text("email");
        // What a real server would mail is a link; here the address is confirmed at once, and the log says so.
        Send(call, form.Text("email"), "the address is confirmed, with no link to follow on this server");
    }
    if (form.Has("phone")) {
        RequireUnclaimed(call, Link::phone, form.Text("phone"));
        SendCode(call, Purpose::addPhone, call.playerId(), form.Text("phone"));
    }
    return {};
}

// There is no link to follow here, so an address counts as verified once it is registered.
Response TellEmailState(Call& call) {
    VerifyEmailData reply;
    if (call.hasSession() && !call.city().data().emailAddress.empty()) {
        reply.isVerified = true;
        reply.verifiedEmail = *call.city().data().emailAddress;
    }
    return {reply.Write()};
}

Response VerifyPhone(Call& call) {
    const auto phone = call.sandbox.accounts().RedeemCode(Purpose::addPhone, call.playerId(), call.form().Text("code"));
    if (!phone)
        return {.code = 404};
    RequireUnclaimed(call, Link::phone, *phone);
    call.sandbox.accounts().SetLink(Link::phone, *phone, call.playerId());
    call.city().data().phoneNumber = *phone;
    call.city().data().phoneVerified = true;
    return {};
}

std::int64_t OwnerOf(Call& call, Link kind, const std::string& contact) {
    if (const auto owner = call.sandbox.accounts().FindByLink(kind, contact))
        return *owner;
    throw Refusal(404, "no player has this address or number");
}

Response RecoverPassword(Call& call) {
    const std::string email = call.form().Text("email");
    const std::int64_t owner = OwnerOf(call, Link::email, email);
    const std::string password = NewSecret().substr(0, 10);
    call.sandbox.accounts().SetPassword(owner, password);
    Send(call, email,
         Format("your city is {0}, its password is {1} and its restore code is {2}",
                *call.sandbox.players().Load(owner)->name, password,
                call.sandbox.players().Issue(Players::Token::restoreCode, owner)));
    return {};
}

Response RequestCode(Call& call) {
    const Parameters form = call.form();
    const bool byEmail = form.Has("email");
    const std::string& contact = form.Text(byEmail ? "email" : "phone");
    SendCode(call, Purpose::signIn, OwnerOf(call, byEmail ? Link::email : Link::phone, contact), contact);
    return {};
}

Response SignOut(Call& call) {
    call.sandbox.accounts().RemoveLink(Link::games, call.playerId());
    return {};
}

Response RegisterForLeague(Call& call) {
    SendCode(call, Purpose::joinLeague, call.playerId(), call.form().Text("phone"));
    return {};
}

Response JoinLeague(Call& call) {
    const Parameters form = call.form();
    if (call.sandbox.accounts().RedeemCode(Purpose::joinLeague, call.playerId(), form.Text("verifyCode")) !=
        form.Text("phone"))
        return {.code = 400};
    call.city().data().currentEventName = "fendaro_free";
    return {};
}

Response Like(Call& call) {
    const Parameters form = call.form();
    const std::int64_t hostId = form.Int64("targetPlayerId");
    if (hostId == call.playerId())
        throw Refusal(403, "a player cannot like the own city");
    if (!call.sandbox.players().Exists(hostId))
        throw Refusal(404, "no player has this id");

    SetLike(call.sandbox, call.city(), hostId, form.Int("toggle") == 1);
    return {};
}

// A simulated player likes a city that it does not like yet, if there is one.
void LikeACity(Deed& deed) {
    std::vector<std::int64_t> hosts = deed.sandbox.players().Ids();
    std::erase_if(hosts, [&](std::int64_t id) { return OtherPlayers::IsOne(id) || LikesCity(deed.city(), id); });
    if (hosts.empty())
        return;
    const std::int64_t hostId = hosts[deed.Pick(CountOf(hosts))];
    SetLike(deed.sandbox, deed.city(), hostId, true);
    deed.sandbox.Log(
        Format("{0} likes the city of {1}", *deed.city().data().name, *deed.sandbox.players().Load(hostId)->name));
}

} // namespace

bool LikesCity(const City& liker, std::int64_t hostId) {
    return liker.profile().GetOr(Format("sandbox.likes.{0}", hostId)) == "1";
}

void SetLike(Sandbox& sandbox, City& liker, std::int64_t hostId, bool likes) {
    if (LikesCity(liker, hostId) == likes)
        return;
    liker.profile().Set(Format("sandbox.likes.{0}", hostId), likes ? "1" : "0");
    const auto host = sandbox.players().Load(hostId);
    host->likesReceivedTotal = *host->likesReceivedTotal + (likes ? 1 : -1);
    sandbox.players().Save(*host);
}

bool IsSignIn(const LoginRequestData& login) {
    return login.restoreCode.IsSet() || login.password.IsSet() || login.confirmationCode.IsSet();
}

std::optional<std::int64_t> SignIn(Sandbox& sandbox, const LoginRequestData& login) {
    if (login.restoreCode.IsSet())
        return sandbox.players().FindByToken(Players::Token::restoreCode, login.restoreCode);
    if (login.password.IsSet()) {
        const auto owner = sandbox.players().FindByName(login.name);
        return owner && sandbox.accounts().HasPassword(*owner, login.password) ? owner : std::nullopt;
    }
    const auto owner = login.email.empty() ? sandbox.accounts().FindByLink(Link::phone, login.phone)
                                           : sandbox.accounts().FindByLink(Link::email, login.email);
    return owner && sandbox.accounts().RedeemCode(Purpose::signIn, *owner, login.confirmationCode) ? owner
                                                                                                   : std::nullopt;
}

void AddAccount(Handlers& handlers) {
    handlers.requests["player/signin"] = UpdateAccount;
    handlers.requests["player/signout"] = SignOut;
    handlers.requests["player/verifyEmail"] = TellEmailState;
    handlers.requests["player/verifyPhone"] = VerifyPhone;
    handlers.requests["player/forget"] = RecoverPassword;
    handlers.requests["player/requestCode"] = RequestCode;
    handlers.requests["player/like"] = Like;
    handlers.acts["like"] = LikeACity;
    handlers.requests["fendaro/registerPhone"] = RegisterForLeague;
    handlers.requests["fendaro/completeRegistration"] = JoinLeague;
}

} // namespace marnavo::sandbox
