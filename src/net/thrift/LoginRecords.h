/*
 * Declares the request that opens a session and the platform account that it may carry. Only the
 * device id, the client version and the system version are required, so one record serves the
 * different ways of logging in, and the caller assigns just the fields that its case needs. An
 * optional text counts as present once it is assigned, even with an empty value.
 */
#pragma once

#include "net/thrift/WireRecord.h"

namespace marnavo {

// The player's account on the platform's games service.
struct SocialInfo : WireRecord {
    WIRE_RECORD(SocialInfo);
    WIRE_REQUIRED(1, type, Text);
    WIRE_REQUIRED(2, id, Text);
    WIRE_REQUIRED(3, name, Text);
    WIRE_OPTIONAL(4, email, Text);
    WIRE_OPTIONAL(5, gender, Text);
    WIRE_OPTIONAL(6, photoUrl, Text);
    WIRE_OPTIONAL(7, friends, TextList);

    SocialInfo() = default;
    SocialInfo(std::string type, std::string id, std::string name);
};

// The body of player/load.
struct LoginRequestData : WireRecord {
    WIRE_RECORD(LoginRequestData);
    WIRE_REQUIRED(80, deviceUDID, Text);
    // Secrets in this record have the type Credential, which masks them wherever the record is
    // printed; a new one needs it too.
    WIRE_OPTIONAL(81, salt, Credential);
    WIRE_OPTIONAL(82, restoreCode, Credential);
    WIRE_OPTIONAL(83, name, Text);
    WIRE_OPTIONAL(84, password, Credential);
    WIRE_OPTIONAL(85, token, Text); // for push messages
    WIRE_REQUIRED(86, clientVersion, Text);
    WIRE_REQUIRED(87, osVersion, Text);
    WIRE_OPTIONAL(88, deviceModel, Text);
    WIRE_OPTIONAL(89, accountType, Text);
    WIRE_OPTIONAL(90, accountInfo, std::shared_ptr<SocialInfo>);
    // A shared_ptr member needs only a declaration of the batch type; code that builds or reads
    // the batch must include EventRecords.h.
    WIRE_OPTIONAL(91, recoveryBatch, std::shared_ptr<NetworkEventBatch>); // events never confirmed
    WIRE_OPTIONAL(92, clientMarket, Text);
    WIRE_OPTIONAL(93, language, Text);
    WIRE_OPTIONAL(94, email, Text);
    WIRE_OPTIONAL(95, phone, Text);
    WIRE_OPTIONAL(96, confirmationCode, Credential);
    WIRE_OPTIONAL(97, cachedScriptHash, Text);
    WIRE_OPTIONAL(98, cachedJsScriptHash, Text);
};

} // namespace marnavo
