/*
 * Plays the part of a game client against a Sandbox in the same process. Client signs up when
 * constructed, gathers events in a batch and sends them with Fire or as the recovery batch of
 * Load. Its copy of the city changes only when a sign-up or a load is adopted, so a test has to
 * load again before it looks at the effect of its events. The batch is not emptied after sending,
 * so a later send repeats the earlier events under their old sequence numbers.
 */
#pragma once

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/LoginRecords.h"
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

namespace marnavo::sandbox {

// A client reduced to its requests.
struct Client {
    explicit Client(Sandbox& server) : server(server) { Adopt(server.Handle({"player/signup", "udid=test&"})); }

    // A failed assertion leaves only this method: the caller goes on with the old cookie and city,
    // or with no city at all after a failed sign-up.
    void Adopt(const Response& reply) {
        ASSERT_EQ(reply.code, 200);
        cookie = Split(reply.setCookie, ";").front();
        city = Decode<LoadData>(reply.body);
        // Add counts on from here, so new events follow the last one the server knows of.
        sequence = city->lastSequenceNumber;
    }

    // What this device sends to load its city.
    LoginRequestData Login() const {
        LoginRequestData login;
        login.deviceUDID = "test";
        login.clientVersion = "1.0.0";
        login.osVersion = "test";
        login.salt = *city->salt;
        login.cachedScriptHash = *city->scriptHash;
        return login;
    }

    void Load(std::shared_ptr<NetworkEventBatch> recovery = nullptr) {
        LoginRequestData login = Login();
        login.recoveryBatch = std::move(recovery);
        Adopt(server.Handle({"player/load", login.Write()}));
    }

    Response Post(const std::string& path, const std::string& body) { return server.Handle({path, body, cookie}); }

    void Add(const std::string& type, StringMap parameters, std::optional<int> time = {}) {
        batch->events.push_back(
            std::make_shared<NetworkEvent>(type, time.value_or(Now()), std::move(parameters), ++sequence));
    }

    int Fire() { return server.Handle({"event/fire", batch->Write(), cookie}).code; }
    int Stock(ResourceType item) const { return city->storage.GetOr(static_cast<int>(item)); }

    // Filters a copy of the list, but the factory itself belongs to the city, so the reference
    // holds only while that city is kept. A missing index throws.
    const FactoryData& Factory(MapElementType kind, std::size_t index = 0) const {
        auto ofKind = *city->factories;
        std::erase_if(ofKind, [&](const auto& each) { return each->baseData->type != static_cast<int>(kind); });
        return *ofKind.at(index);
    }

    // Takes the position in the production line and sends the id found there, as the server
    // expects.
    void Produce(const FactoryData& factory, int slot, const std::string& product) {
        Add("OnCreateProductStarted", {{"product", product},
                                       {"queueId", ToString(factory.productLine[slot]->id)},
                                       {"buildingId", ToString(*factory.baseData->id2)}});
    }

    Sandbox& server;
    std::string cookie;
    std::shared_ptr<LoadData> city;
    std::int64_t sequence = 0;
    std::shared_ptr<NetworkEventBatch> batch = std::make_shared<NetworkEventBatch>();
};

class SandboxTest : public testing::Test {
protected:
    // A folder of assets other than the build's gives the sample game with changed rules.
    explicit SandboxTest(const std::string& assetsFolder = MARNAVO_ASSETS_DIR)
        : server({.assetsFolder = assetsFolder,
                  .city = "grown",
                  .log = [this](auto line) { log.push_back(line); },
                  .keepAppliedEvents = true}) {}

    // The order of these members matters: the server's callback writes to the log, and the player
    // signs up through the server while being constructed.
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server;
    Client player{server};
};

} // namespace marnavo::sandbox
