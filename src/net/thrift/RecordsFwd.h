/*
 * Declares the record types without their members, so that a header can name them in pointers,
 * references and function signatures without including the record headers. Code that creates a
 * record or touches its members still needs the full definition. The list matches the one in
 * Schemas.cpp, so a new record belongs in both.
 */
#pragma once

namespace marnavo {

struct BuildingData;
struct CargoData;
struct ChatMessageData;
struct CoopData;
struct CoopList;
struct CoopMQTTNotification;
struct CoopRewardData;
struct CoopShipProposal;
struct DonationRequest;
struct DonationRequestList;
struct FactoryData;
struct FriendListData;
struct GemPack;
struct HarborShipData;
struct InboxData;
struct InboxMessage;
struct InvitedPlayerRecord;
struct KeyValue;
struct LightTribeRecord;
struct LoadData;
struct LocalizationData;
struct LoginRequestData;
struct MessageData;
struct NetworkEvent;
struct NetworkEventBatch;
struct NetworkResultData;
struct OfferData;
struct OfferDataList;
struct OrderData;
struct PlayerRecord;
struct PlayerRecordList;
struct PlayerState;
struct PortData;
struct PortLineData;
struct ProfileSettingsData;
struct QueueData;
struct RankingData;
struct SettingsLoadData;
struct ShipOrderLine;
struct ShopReductionData;
struct SocialInfo;
struct StringList;
struct TribeData;
struct TribeList;
struct UserMQTTNotification;
struct VerifyEmailData;

namespace script {
// The tree's types must be declared inside this namespace; declared one level up, they would be
// different types that are never defined.
struct AssignStatement;
struct AssocArray;
struct BinaryExpression;
struct Binding;
struct Constant;
struct Expression;
struct ForeachStatement;
struct Formula;
struct IfStatement;
struct Instance;
struct KeyValuePair;
struct Model;
struct Script;
struct Statement;
} // namespace script

} // namespace marnavo
