// Donation requests: a member asks the tribe for a number of one product, the other members give one unit at a time,
// and the asking member collects what was given. The number asked for follows from the product's production level,
// the wait between two requests from the rules, and every figure of a record that goes out from the server's own
// rows. Each request, donation and collection is told on the tribe's chat topic.

#include "base/Format.h"
#include "net/thrift/ChatRecords.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

struct Request {
    std::int64_t id = 0;
    std::int64_t tribe = 0;
    std::int64_t owner = 0;
    ResourceType product{};
    int current = 0;
    int max = 0;
    int createdAt = 0;
    std::optional<int> collectedAt;
    // The record as it went out first, with its owner as it was then.
    std::shared_ptr<DonationRequest> record;

    // As it stands now.
    std::shared_ptr<DonationRequest> Record() const {
        auto now = std::make_shared<DonationRequest>(*record);
        now->currentValue = current;
        if (collectedAt) {
            now->collectedAt = *collectedAt;
            now->isCollected = true;
        }
        return now;
    }
};

std::optional<Request> FindRequest(Sandbox& sandbox, std::int64_t id) {
    const auto rows = sandbox.database().Run(
        "SELECT tribe, owner, product, current, max, createdAt, collectedAt, record FROM donations WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows[0];
    const auto number = [&](std::size_t column) { return static_cast<int>(row[column].As<std::int64_t>()); };
    Request found{.id = id,
                  .tribe = row[0].As<std::int64_t>(),
                  .owner = row[1].As<std::int64_t>(),
                  .product = static_cast<ResourceType>(number(2)),
                  .current = number(3),
                  .max = number(4),
                  .createdAt = number(5),
                  .record = Decode<DonationRequest>(row[7].As<std::string>())};
    if (!row[6].isNull())
        found.collectedAt = number(6);
    return found;
}

// The quantity that the client's request popup offers for the text of the product's production level.
int RequestedCount(const std::string& productionLevel) {
    static const OrderedMap<std::string, int> counts{{"1", 10}, {"1.2", 5}, {"1.5", 3}, {"1.8", 2}};
    return counts.GetOr(productionLevel, 1);
}

// A client's own id for its message, when it looks like one; the server's otherwise.
std::string MessageId(Sandbox& sandbox, const ChatMessageData& sent) {
    constexpr std::size_t longestId = 64;
    const std::string& id = sent.id;
    const bool plain = !id.empty() && id.size() <= longestId && std::ranges::all_of(id, [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == '-';
    });
    return plain ? id : NewMessageId(sandbox);
}

std::shared_ptr<ChatMessageData> RequestOfMessage(const std::string& body) {
    auto sent = Decode<ChatMessageData>(body);
    if (!sent->donationRequest)
        throw Refusal(400, "the message carries no request");
    return sent;
}

// Tells the tribe how the request stands after what the sender did.
void Tell(Sandbox& sandbox, const Request& request, std::int64_t senderId, std::string messageId) {
    ChatMessageData message(MemberRecord(sandbox, senderId), "", Now());
    message.donationRequest = request.Record();
    message.id = std::move(messageId);
    sandbox.Publish(TribeTopic(request.tribe), message);
}

// A new request of the member, told to its tribe. It fails when the member's last one is too recent.
std::optional<ChatMessageData> Post(Sandbox& sandbox, std::int64_t ownerId, ResourceType product, int count, int now,
                                    std::string messageId) {
    const Membership mine = RequireMembership(sandbox, ownerId);
    const auto last =
        sandbox.database().Value("SELECT max(createdAt) FROM donations WHERE owner = ?", {ownerId}).Get<std::int64_t>();
    if (last && now < *last + RequestDelay(sandbox))
        return std::nullopt;

    auto record = std::make_shared<DonationRequest>(static_cast<std::int32_t>(product), 0, count, now,
                                                    MemberRecord(sandbox, ownerId));
    const std::int64_t id = sandbox.database()
                                .Value("INSERT INTO donations (tribe, owner, product, current, max, createdAt, record) "
                                       "VALUES (?, ?, ?, 0, ?, ?, '') RETURNING id",
                                       {mine.tribe, ownerId, static_cast<std::int64_t>(product), count, now})
                                .As<std::int64_t>();
    record->id = id;
    sandbox.database().Run("UPDATE donations SET record = ? WHERE id = ?", {record->Write(), id});

    ChatMessageData message(record->owner, "", now);
    message.donationRequest = record;
    message.id = std::move(messageId);
    PlanDonations(sandbox, id, now);
    sandbox.Publish(TribeTopic(mine.tribe), message);
    return message;
}

int CountFor(City& city, const std::string& product) {
    return RequestedCount(city.Attribute(product, "productionLevel").AsString());
}

Response Ask(Call& call) {
    const auto sent = RequestOfMessage(call.request.body);
    const std::int64_t playerId = call.playerId();
    RequireMembership(call.sandbox, playerId);
    City& city = call.city();
    const auto product = static_cast<ResourceType>(sent->donationRequest->product);
    const std::string name = EnumName(product);
    if (name.empty() || !city.IsA(name, "product"))
        throw Refusal(400, "no such product");
    if (city.Attribute(name, "unlockLevel").AsInt() > city.data().level)
        throw Refusal(403, "the product is not made at the player's level");
    const int count = CountFor(city, name);
    if (sent->donationRequest->maxValue != count)
        throw Refusal(400, Format("{0} is asked for {1} at a time", name, count));
    const auto posted = Post(call.sandbox, playerId, product, count, Now(), MessageId(call.sandbox, *sent));
    if (!posted)
        throw Refusal(409, "the player has asked the tribe too recently");
    return {posted->Write()};
}

// The unit leaves the donor's stock here; the client has taken it from its own already.
Response Donate(Call& call) {
    const auto sent = RequestOfMessage(call.request.body);
    if (!sent->donationRequest->id.IsSet())
        throw Refusal(400, "the request has no id");
    const std::int64_t playerId = call.playerId();
    const Membership mine = RequireMembership(call.sandbox, playerId);
    auto request = FindRequest(call.sandbox, sent->donationRequest->id);
    if (!request)
        throw Refusal(404, "no such request");
    Require(request->tribe == mine.tribe, "the request is not of the donor's tribe");
    Require(request->owner != playerId, "a player can't donate to the own request");
    Require(!request->collectedAt, "the request has been collected");
    Require(request->current < request->max, "the request is full");
    Require(Now() < request->createdAt + RequestDelay(call.sandbox), "the request has expired");

    call.city().Take(request->product, 1);
    ++request->current;
    call.sandbox.database().Run("UPDATE donations SET current = ? WHERE id = ?", {request->current, request->id});
    CountDonation(call.sandbox, playerId, mine.tribe);
    Tell(call.sandbox, *request, playerId, MessageId(call.sandbox, *sent));
    return {};
}

Response Collect(Call& call) {
    const std::int64_t playerId = call.playerId();
    auto request = FindRequest(call.sandbox, call.form().Int64("donationRequestId"));
    if (!request || request->owner != playerId)
        throw Refusal(404, "the player has no such request");
    Require(!request->collectedAt, "the request has been collected");
    City& city = call.city();
    Require(city.stockSize() + request->current <= city.stockCapacity(), "the warehouse has no room");

    city.Add(request->product, request->current);
    request->collectedAt = Now();
    call.sandbox.database().Run("UPDATE donations SET collectedAt = ? WHERE id = ?",
                                {*request->collectedAt, request->id});
    Tell(call.sandbox, *request, playerId, NewMessageId(call.sandbox));
    return {request->Record()->Write()};
}

// Those still open, and those whose time is over with something left to collect.
Response ListActive(Call& call) {
    DonationRequestList reply;
    reply.donationRequests = {};
    if (const auto mine = MembershipOf(call.sandbox, call.playerId())) {
        const auto rows = call.sandbox.database().Run(
            "SELECT id FROM donations WHERE tribe = ? AND collectedAt IS NULL AND (createdAt + ? > ? OR current > 0) "
            "ORDER BY createdAt, id",
            {mine->tribe, RequestDelay(call.sandbox), Now()});
        for (const auto& row : rows)
            reply.donationRequests.push_back(FindRequest(call.sandbox, row[0].As<std::int64_t>())->Record());
    }
    return {reply.Write()};
}

// A simulated member gives one unit to the player's request while the player is there, and the next one follows.
void DonateToPlayer(Deed& deed) {
    auto request = FindRequest(deed.sandbox, deed.subject);
    if (!request || request->collectedAt || request->current >= request->max ||
        deed.time >= request->createdAt + RequestDelay(deed.sandbox))
        return;
    const auto mine = MembershipOf(deed.sandbox, deed.actor);
    if (mine && mine->tribe == request->tribe && request->owner != deed.actor &&
        IsActive(deed.sandbox, request->owner)) {
        ++request->current;
        deed.sandbox.database().Run("UPDATE donations SET current = ? WHERE id = ?", {request->current, request->id});
        CountDonation(deed.sandbox, deed.actor, request->tribe);
        Tell(deed.sandbox, *request, deed.actor, NewMessageId(deed.sandbox));
    }
    if (request->current < request->max)
        PlanDonations(deed.sandbox, request->id, deed.time);
}

} // namespace

bool PostRequest(Sandbox& sandbox, std::int64_t ownerId, ResourceType product, int now) {
    City city = sandbox.OpenCity(ownerId);
    return Post(sandbox, ownerId, product, CountFor(city, EnumName(product)), now, NewMessageId(sandbox)).has_value();
}

int RequestDelay(Sandbox& sandbox) {
    return sandbox.Rule("tribe", "requestDelayTime").AsInt();
}

void AddDonations(Handlers& handlers) {
    handlers.requests["donation/requestForDonation"] = Ask;
    handlers.requests["donation/donateOneItem"] = Donate;
    handlers.requests["donation/collectById"] = Collect;
    handlers.requests["donation/getMyTribeActiveDonationRequests"] = ListActive;
    handlers.reactions["tribeDonate"] = DonateToPlayer;
}

} // namespace marnavo::sandbox
