#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// The answer to player/profile.
struct ProfileSettingsData : WireRecord {
    WIRE_RECORD(ProfileSettingsData);
    WIRE_REQUIRED(800, data, TextMap);
};

// The answer to player/localization.
struct LocalizationData : WireRecord {
    WIRE_RECORD(LocalizationData);
    WIRE_REQUIRED(950, hash, Text);
    // The catalog, unless the client's is current.
    WIRE_OPTIONAL(951, data, Binary);
};

// The answer to player/verifyEmail.
struct VerifyEmailData : WireRecord {
    WIRE_RECORD(VerifyEmailData);
    WIRE_REQUIRED(952, isVerified, bool);
    WIRE_OPTIONAL(953, verifiedEmail, Text);
};

// A pack of the shop as the server reports it.
struct GemPack : WireRecord {
    WIRE_RECORD(GemPack);
    WIRE_REQUIRED(710, name, Text);
    WIRE_REQUIRED(712, sku, Text);
    WIRE_REQUIRED(713, quantity, std::int32_t);
    WIRE_REQUIRED(714, price, std::int32_t);
};

// Texts in order.
struct StringList : WireRecord {
    WIRE_RECORD(StringList);
    WIRE_REQUIRED(101, stringArray, TextList);
};

} // namespace marnavo
