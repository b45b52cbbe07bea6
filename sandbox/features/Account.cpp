// Names, contact data and the ways back into a city. The sandbox sends no mail and no text message: it logs them.
// A wrong code is answered and not refused, because a refusal would undo the counting of the try.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "sandbox/features/Features.h"

#include <utf8proc.h>

namespace marnavo::sandbox {
namespace {

using Link = Accounts::Link;
using Purpose = Accounts::Purpose;

constexpr int longestName = 20;
constexpr std::size_t suggestionCount = 3;

void Send(Call& call, const std::string& contact, const std::string& text) {
    call.sandbox.Log(Format("Message to {0}: {1}", contact, text));
}

// Counts a message with a code to the address, unless it has had all of its messages for the hour.
bool CodesLeft(Call& call, const std::string& contact) {
    return call.sandbox.limits().Allow(Limits::Kind::codeSent, contact);
}

void SendCode(Call& call, Purpose purpose, std::int64_t playerId, const std::string& contact) {
    Send(call, contact, "your code is " + call.sandbox.accounts().IssueCode(purpose, playerId, contact));
}

bool IsArabicLetter(char32_t codePoint) {
    const bool inScript = (codePoint >= 0x0600 && codePoint <= 0x06FF) ||
                          (codePoint >= 0x0750 && codePoint <= 0x077F) ||
                          (codePoint >= 0xFB50 && codePoint <= 0xFDFF) || (codePoint >= 0xFE70 && codePoint <= 0xFEFF);
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    return inScript && category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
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
// the caller's own city, which a games account without one is now linked to. The record proves nothing of its owner,
// so only a sandbox that is told to trust it serves this.
Response LinkGamesAccount(Call& call) {
    if (!call.sandbox.options().trustGamesAccounts)
        throw Refusal(403, "a games account can't be checked here");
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
        if (!IsShowableName(name))
            throw Refusal(400, "the name holds a character that can't be shown");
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
        if (!CodesLeft(call, form.Text("phone")))
            return {.code = 429};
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

// Whoever asks gets nothing but a mail to the owner: the new password replaces the old one only when it is used.
// Unknown addresses count against the limit too, so that they cannot be tried by the thousand.
Response RecoverPassword(Call& call) {
    const std::string email = call.form().Text("email");
    if (!CodesLeft(call, email))
        return {.code = 429};
    const auto owner = call.sandbox.accounts().FindByLink(Link::email, email);
    if (!owner)
        return {.code = 404};
    Send(call, email,
         Format("your city is {0}, its new password is {1} from the first sign-in with it within ten minutes, and its "
                "restore code is {2}",
                call.sandbox.players().BriefOf(*owner).name,
                call.sandbox.accounts().IssueCode(Purpose::resetPassword, *owner, email),
                call.sandbox.players().Issue(Players::Token::restoreCode, *owner)));
    return {};
}

Response RequestCode(Call& call) {
    const Parameters form = call.form();
    const bool byEmail = form.Has("email");
    const std::string& contact = form.Text(byEmail ? "email" : "phone");
    if (!CodesLeft(call, contact))
        return {.code = 429};
    const auto owner = call.sandbox.accounts().FindByLink(byEmail ? Link::email : Link::phone, contact);
    if (!owner)
        return {.code = 404};
    SendCode(call, Purpose::signIn, *owner, contact);
    return {};
}

Response SignOut(Call& call) {
    call.sandbox.accounts().RemoveLink(Link::games, call.playerId());
    return {};
}

Response RegisterForLeague(Call& call) {
    const std::string phone = call.form().Text("phone");
    if (!CodesLeft(call, phone))
        return {.code = 429};
    SendCode(call, Purpose::joinLeague, call.playerId(), phone);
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
        Format("{0} likes the city of {1}", *deed.city().data().name, deed.sandbox.players().BriefOf(hostId).name));
}

} // namespace

// The zero-width non-joiner stays between two Persian or Arabic letters, where it belongs to the spelling.
bool IsShowableName(const std::string& name) {
    const std::u32string codePoints = ToUtf32(name);
    if (ToUtf8(codePoints) != name)
        return false;
    for (std::size_t at = 0; at < codePoints.size(); ++at) {
        constexpr char32_t nonJoiner = 0x200C;
        if (codePoints[at] == nonJoiner && at > 0 && at + 1 < codePoints.size() && IsArabicLetter(codePoints[at - 1]) &&
            IsArabicLetter(codePoints[at + 1]))
            continue;
        switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoints[at]))) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return false;
        default: break;
        }
    }
    return true;
}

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
    if (likes)
        TellLike(sandbox, liker, hostId);
}

bool IsSignIn(const LoginRequestData& login) {
    return login.restoreCode.IsSet() || login.password.IsSet() || login.confirmationCode.IsSet();
}

std::optional<std::int64_t> SignIn(Sandbox& sandbox, const LoginRequestData& login) {
    if (login.restoreCode.IsSet())
        return sandbox.players().FindByToken(Players::Token::restoreCode, login.restoreCode);
    if (login.password.IsSet()) {
        const auto owner = sandbox.players().FindByName(login.name);
        if (!owner)
            return std::nullopt;
        if (sandbox.accounts().HasPassword(*owner, login.password))
            return owner;
        // The password that a recovery mail proposed now takes the old one's place.
        if (!sandbox.accounts().RedeemCode(Purpose::resetPassword, *owner, login.password))
            return std::nullopt;
        sandbox.accounts().SetPassword(*owner, login.password);
        return owner;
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
