// Turns the table of every record into its schema, here and nowhere else.

#include "net/thrift/ChatRecords.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "net/thrift/ServiceRecords.h"
#include "net/thrift/codec/SchemaBuilder.h"

// Defines the Schema method of one record. The schema is built on the first call, exactly once
// even if several threads arrive together, and later calls return a reference to the same object.
// __VA_OPT__ adds the comma only if a dialect follows: BuildingData becomes
// BuildSchema<BuildingData>("BuildingData"), and Script becomes BuildSchema<Script>("Script",
// treeDialect). The name is used unqualified, so expand the macro in the record's own namespace.
#define WIRE_SCHEMA(Name, ...)                                                                                         \
    const wire::RecordSchema& Name::Schema() const {                                                                   \
        static const wire::RecordSchema schema = wire::BuildSchema<Name>(#Name __VA_OPT__(, ) __VA_ARGS__);            \
        return schema;                                                                                                 \
    }

namespace marnavo {

// One line for each record: a second one for the same type would define its method twice. Records
// without a second argument take the default dialect; HarborShipData and MessageData each depart
// from it in one setting.
WIRE_SCHEMA(BuildingData)
WIRE_SCHEMA(CargoData)
WIRE_SCHEMA(ChatMessageData)
WIRE_SCHEMA(CoopData)
WIRE_SCHEMA(CoopList)
WIRE_SCHEMA(CoopMQTTNotification)
WIRE_SCHEMA(CoopRewardData)
WIRE_SCHEMA(CoopShipProposal)
WIRE_SCHEMA(DonationRequest)
WIRE_SCHEMA(DonationRequestList)
WIRE_SCHEMA(FactoryData)
WIRE_SCHEMA(FriendListData)
WIRE_SCHEMA(GemPack)
WIRE_SCHEMA(HarborShipData, {.absentRecordText = ""})
WIRE_SCHEMA(InboxData)
WIRE_SCHEMA(InboxMessage)
WIRE_SCHEMA(InvitedPlayerRecord)
WIRE_SCHEMA(KeyValue)
WIRE_SCHEMA(LightTribeRecord)
WIRE_SCHEMA(LoadData)
WIRE_SCHEMA(LocalizationData)
WIRE_SCHEMA(LoginRequestData)
WIRE_SCHEMA(MessageData, {.checksPresence = false})
WIRE_SCHEMA(NetworkEvent)
WIRE_SCHEMA(NetworkEventBatch)
WIRE_SCHEMA(NetworkResultData)
WIRE_SCHEMA(OfferData)
WIRE_SCHEMA(OfferDataList)
WIRE_SCHEMA(OrderData)
WIRE_SCHEMA(PlayerRecord)
WIRE_SCHEMA(PlayerRecordList)
WIRE_SCHEMA(PlayerState)
WIRE_SCHEMA(PortData)
WIRE_SCHEMA(PortLineData)
WIRE_SCHEMA(ProfileSettingsData)
WIRE_SCHEMA(QueueData)
WIRE_SCHEMA(RankingData)
WIRE_SCHEMA(SettingsLoadData)
WIRE_SCHEMA(ShipOrderLine)
WIRE_SCHEMA(ShopReductionData)
WIRE_SCHEMA(SocialInfo)
WIRE_SCHEMA(StringList)
WIRE_SCHEMA(TribeData)
WIRE_SCHEMA(TribeList)
WIRE_SCHEMA(UserMQTTNotification)
WIRE_SCHEMA(VerifyEmailData)

namespace script {

// Combines both departures, no presence check and an empty text for an absent record, for the
// whole syntax tree. A new kind of node has to be given it as well, or it falls back to the
// defaults.
constexpr wire::Dialect treeDialect{.checksPresence = false, .absentRecordText = ""};

// Some of these types contain each other, as Expression and BinaryExpression do, and IfStatement
// contains itself. Building a schema must therefore not ask for a member's schema at once, because
// entering the initialisation of the same static again is undefined.
WIRE_SCHEMA(AssignStatement, treeDialect)
WIRE_SCHEMA(AssocArray, treeDialect)
WIRE_SCHEMA(BinaryExpression, treeDialect)
WIRE_SCHEMA(Binding, treeDialect)
WIRE_SCHEMA(Constant, treeDialect)
WIRE_SCHEMA(Expression, treeDialect)
WIRE_SCHEMA(ForeachStatement, treeDialect)
WIRE_SCHEMA(Formula, treeDialect)
WIRE_SCHEMA(IfStatement, treeDialect)
WIRE_SCHEMA(Instance, treeDialect)
WIRE_SCHEMA(KeyValuePair, treeDialect)
WIRE_SCHEMA(Model, treeDialect)
WIRE_SCHEMA(Script, treeDialect)
WIRE_SCHEMA(Statement, treeDialect)

} // namespace script

} // namespace marnavo
