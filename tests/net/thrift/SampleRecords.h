/*
 * Builds sample records whose values strain an encoding: integer extremes, negatives, text outside
 * ASCII and raw bytes. Load nests the results of Mill and Tree, and every call returns a fresh
 * object, so a test may alter its copy. ThriftPeerTest compares these with what peer.py holds, so
 * a value changed here must change there too.
 */
#pragma once

#include "net/thrift/EventRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"

#include <limits>

// The same three records that peer.py spells out by field id.
namespace marnavo::samples {

inline std::shared_ptr<script::Script> Tree() {
    // The source mixes a constant, a formula, a model with a check and an instance with a map,
    // which gives the tree several kinds of node.
    return ScriptCompiler::Compile(R"(
        const HALF = 0.5;
        formula twice(n) { return n * 2; }
        model building { check OnMove { assert 1; } }
        instance mill : building { set needs = [a: "wheat"]; })");
}

inline std::shared_ptr<NetworkEventBatch> Batch() {
    auto batch = std::make_shared<NetworkEventBatch>();
    // One value is multibyte in UTF-8; the other holds quotes, a newline and a backslash, all of
    // which JSON must escape.
    const StringMap parameters{{"product", "نان"}, {"cct", "a \"b\"\n\\"}};
    // 1LL << 40 is 1099511627776, which would be lost in a 32-bit field.
    batch->events = {std::make_shared<NetworkEvent>("OnCollect", 1700000000, parameters, 1LL << 40)};
    batch->playerCurrentState = std::make_shared<PlayerState>(12, -3);
    return batch;
}

inline std::shared_ptr<FactoryData> Mill() {
    auto mill = std::make_shared<FactoryData>();
    mill->baseData = std::make_shared<BuildingData>(-1, 7, 0, 50, 51);
    // The lowest 64-bit value has no positive counterpart, so code that negates it would overflow.
    mill->baseData->id2 = std::numeric_limits<std::int64_t>::min();
    mill->baseData->level = 0;
    mill->productLine = {std::make_shared<QueueData>(4, 2)};
    mill->productLine[0]->product = 1;
    mill->productLine[0]->startTime = std::numeric_limits<std::int32_t>::max();
    mill->storageLine = {};
    return mill;
}

inline std::shared_ptr<LoadData> Load() {
    auto load = std::make_shared<LoadData>();
    load->id = 1LL << 33;
    load->name = "مریم";
    load->salt = "secret";
    load->money = 500;
    load->pearl = 20;
    load->xp = 7;
    load->level = 3;
    load->tutorStep = "finished";
    load->verified = true;
    load->group = "";
    load->invitationCode = "CODE";
    load->lastSequenceNumber = 9;
    load->didILikeThisCity = false;
    load->supports = load->residents = load->obstacles = load->decorations = {};
    load->ports = {};
    load->factories = {Mill()};
    load->orders = {};
    load->storage = {{9, 1}, {2, 30}};
    load->serverTime = 1700000000;
    load->scriptAST = Tree();
    load->settingsData = std::make_shared<SettingsLoadData>(StringMap{{"k", "v"}}, true, 1);
    // The explicit length 4 is needed because the literal begins with a zero byte and would
    // otherwise give an empty string. The bytes ff and 80 are not valid UTF-8, so they cannot pass
    // as text.
    load->jsScript = std::string("\x00\xff\x80\x01", 4);
    return load;
}

} // namespace marnavo::samples
