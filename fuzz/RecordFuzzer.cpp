// Reads arbitrary bytes as records. The first byte picks the protocol and the record.

#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "net/thrift/ServiceRecords.h"

#include <cstdlib>

namespace {

using namespace marnavo;

// Whatever reads must also print, write, and read back as the same bytes; read exactly, it reads as the same record
// or not at all.
template <class T>
void RoundTrip(std::string_view bytes, Protocol protocol) {
    T exact;
    bool readExactly = true;
    try {
        exact.Read(bytes, protocol, Reading::exact);
    } catch (const WireError&) {
        readExactly = false;
    }
    T record;
    try {
        record.Read(bytes, protocol);
    } catch (const WireError&) {
        (void)record.ToString();
        if (readExactly)
            std::abort();
        return;
    }
    (void)record.ToJson();
    const std::string written = record.Write();
    if (Decode<T>(written)->Write() != written || (readExactly && exact.Write() != written))
        std::abort();
    // What is written reads exactly.
    (void)Decode<T>(written, Protocol::compact, Reading::exact);
}

// Every record that the game or the sandbox reads from outside: from the server, the broker, a client, or a file
// that the game keeps. The others arrive inside these. New ones go at the end, so that the seeds keep their targets.
constexpr void (*targets[])(std::string_view, Protocol) = {
    RoundTrip<LoadData>,
    RoundTrip<NetworkEventBatch>,
    RoundTrip<script::Script>,
    RoundTrip<NetworkResultData>,
    RoundTrip<ChatMessageData>,
    RoundTrip<CoopMQTTNotification>,
    RoundTrip<OfferDataList>,
    RoundTrip<script::Statement>,
    RoundTrip<LoginRequestData>,
    RoundTrip<SocialInfo>,
    RoundTrip<TribeData>,
    RoundTrip<ProfileSettingsData>,
    RoundTrip<LocalizationData>,
    RoundTrip<PlayerRecord>,
    RoundTrip<VerifyEmailData>,
    RoundTrip<PortData>,
    RoundTrip<PlayerRecordList>,
    RoundTrip<TribeList>,
    RoundTrip<RankingData>,
    RoundTrip<InboxData>,
    RoundTrip<FriendListData>,
    RoundTrip<DonationRequestList>,
    RoundTrip<CargoData>,
    RoundTrip<CoopData>,
    RoundTrip<UserMQTTNotification>,
    RoundTrip<DonationRequest>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    targets[data[0] / 2 % std::size(targets)](bytes, data[0] % 2 == 0 ? Protocol::compact : Protocol::json);
    return 0;
}
