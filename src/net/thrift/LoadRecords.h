/*
 * Declares what the client receives when it loads a player. LoadData is the root: it holds the
 * buildings, ports, orders and offers as lists of records from the other headers, and the settings
 * and the rules script as single nested records. Read fills an existing record, so a value preset
 * by a constructor stays unless the input carries that field. Optional numbers read as zero when
 * they are absent, and only IsSet tells the two cases apart.
 */
#pragma once

#include "net/thrift/CityRecords.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/WireRecord.h"

namespace marnavo {

// The player's profile settings.
struct SettingsLoadData : WireRecord {
    // Each record type also needs its line in Schemas.cpp, which defines the Schema method;
    // without it the program does not link.
    WIRE_RECORD(SettingsLoadData);
    // Field numbers need to be unique only within one record, so counting from 1 again here does
    // not clash with the records that hold this one.
    WIRE_REQUIRED(1, settingsData, TextMap);
    WIRE_REQUIRED(2, isFilled, bool);
    WIRE_REQUIRED(3, count, std::int32_t);

    // Has to be spelled out, because the constructor below suppresses the implicit one, and a
    // record must exist before Read can fill it.
    SettingsLoadData() = default;
    SettingsLoadData(StringMap settingsData, bool isFilled, std::int32_t count);
};

// A timed discount of one shop item.
struct ShopReductionData : WireRecord {
    WIRE_RECORD(ShopReductionData);
    WIRE_REQUIRED(720, sku, Text);
    WIRE_REQUIRED(721, startTime, std::int32_t);
    WIRE_REQUIRED(722, endTime, std::int32_t);
    WIRE_REQUIRED(723, percent, std::int32_t);
};

// The answer to player/load: the player's whole state, the rules and the enciphered bundle.
struct LoadData : WireRecord {
    WIRE_RECORD(LoadData);
    // Wider than PlayerRecord::id, which has 32 bits, so a larger value would be cut if it were
    // copied there.
    WIRE_REQUIRED(10, id, std::int64_t);
    WIRE_REQUIRED(11, name, Text);
    // A Credential rather than a Text, so that printing the answer masks it.
    WIRE_REQUIRED(12, salt, Credential);
    WIRE_REQUIRED(13, money, std::int32_t);
    WIRE_REQUIRED(14, pearl, std::int32_t);
    WIRE_REQUIRED(15, xp, std::int32_t);
    WIRE_OPTIONAL(16, currentLeague, std::int32_t);
    WIRE_REQUIRED(17, leaguePoints, std::int32_t);
    WIRE_REQUIRED(18, level, std::int32_t);
    WIRE_REQUIRED(19, tutorStep, Text);
    WIRE_REQUIRED(20, rank, std::int32_t);
    WIRE_REQUIRED(21, verified, bool);
    WIRE_REQUIRED(22, group, Text);
    WIRE_REQUIRED(23, invitationCode, Text);
    WIRE_REQUIRED(24, removedExtension, std::int32_t);
    WIRE_REQUIRED(25, lastSequenceNumber, std::int64_t); // the last event that the server applied
    WIRE_OPTIONAL(26, countryCode, Text);
    WIRE_OPTIONAL(27, currentEventName, Text);
    WIRE_OPTIONAL(28, version, std::int32_t);
    WIRE_OPTIONAL(30, dailyRewardLastCollected, std::int32_t);
    WIRE_OPTIONAL(31, dailyRewardIteration, std::int32_t);
    WIRE_OPTIONAL(32, likesReceivedTotal, std::int32_t);
    WIRE_OPTIONAL(33, likesReceivedSinceLastLoad, std::int32_t);
    WIRE_OPTIONAL(34, didILikeThisCity, bool);
    WIRE_REQUIRED(41, supports, List<BuildingData>);
    WIRE_REQUIRED(42, residents, List<BuildingData>);
    WIRE_REQUIRED(43, ports, List<PortData>);
    WIRE_REQUIRED(44, obstacles, List<BuildingData>);
    WIRE_REQUIRED(45, decorations, List<BuildingData>);
    WIRE_REQUIRED(46, factories, List<FactoryData>);
    WIRE_REQUIRED(47, orders, List<OrderData>);
    WIRE_REQUIRED(50, storage, Counts);
    WIRE_OPTIONAL(53, offers, List<OfferData>);
    WIRE_REQUIRED(60, serverTime, std::int32_t);
    WIRE_OPTIONAL(61, scriptAST, std::shared_ptr<script::Script>); // left out when the cached one is current
    WIRE_OPTIONAL(62, shopReductions, List<ShopReductionData>);
    WIRE_OPTIONAL(65, uncollectedCoopRewardPoint, std::int64_t);
    WIRE_OPTIONAL(66, promotionGroup, std::int32_t);
    // Held by pointer: on a record that did not come from the server, check it before following
    // it.
    WIRE_REQUIRED(69, settingsData, std::shared_ptr<SettingsLoadData>);
    WIRE_REQUIRED(70, usedInvitationCode, bool);
    WIRE_OPTIONAL(150, purchasedSingleUseBundles, TextList);
    // The constructor presets this and the two times below to 0, so IsSet is true even when the
    // server sent no discount; test the value instead.
    WIRE_OPTIONAL(160, globalDiscount, std::int32_t);
    WIRE_OPTIONAL(161, globalDiscountStartTime, std::int32_t);
    WIRE_OPTIONAL(162, globalDiscountEndTime, std::int32_t);
    WIRE_OPTIONAL(170, phoneVerified, bool);
    WIRE_OPTIONAL(171, phoneNumber, Text);
    WIRE_OPTIONAL(172, emailAddress, Text);
    WIRE_OPTIONAL(174, scriptHash, Text);
    // Raw bytes, which the JSON protocol carries in Base64. This field and the two below are
    // optional one by one, so check each before using them together.
    WIRE_OPTIONAL(180, jsScript, Binary);
    WIRE_OPTIONAL(181, jsScriptIV, Text);
    WIRE_OPTIONAL(182, jsScriptHash, Text);

    // Starts with no single-use bundle and no discount, so these are present even if the server leaves them out.
    LoadData();
};

} // namespace marnavo
