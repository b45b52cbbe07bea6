/*
 * Sets up the globals through which scripts reach the client: some plain values, a set of native
 * functions and a _game object. DefineHostGlobals installs them in that order, and the methods of
 * _game merely forward to the native functions whose names start with three underscores. The
 * native functions take a span of Any and read it through Argument, which converts each value and
 * copes with missing ones.
 */
#include "jshost/HostGlobals.h"

#include "base/PropertyTable.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/account/Account.h"
#include "core/text/Texts.h"
#include "core/time/TimeManagerCore.h"
#include "jshost/JsScriptClientEvents.h"
#include "jshost/JsonWriter.h"
#include "jshost/interpreter/Interpreter.h"
#include "map/buildings/Building.h"
#include "model/BuildingType.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/ProfileKeyValueManager.h"
#include "progress/training/TrainingManager2.h"
#include "rules/Variant.h"

namespace marnavo {
namespace {

using Arguments = std::span<const Any>;

// The names called here must match the entries in DefineHostGlobals. Each wrapper passes on only
// the parameters it declares, so surplus arguments from a script are dropped.
constexpr char prelude[] = R"(
    var _game = {
        getProductType: function(x) { return ___getProductType(x); },
        getBuildingType: function(x) { return ___getBuildingType(x); },
        getBuildingIds: function() { return ___getBuildingIds(); },
        getBuildingsOfType: function(x) { return ___getBuildingsOfType(x); },
        getBuilding: function(id) { return ___getBuilding(id); },
        getMapVisitMode: function() { return ___getMapVisitMode(); },
    })";

// A missing argument counts as null.
template <class T = std::string>
T Argument(Arguments arguments, std::size_t index) {
    // The range is tested first because indexing a span past its end is undefined. With one
    // argument given, index 1 takes the empty Any.
    return Coerce<T>(index < arguments.size() ? arguments[index] : Any());
}

Any ScriptLog(Arguments arguments) {
    const Any message = Argument<Any>(arguments, 0);
    // A string is logged as it is, since JSON would put it in quotes; everything else is written
    // as JSON.
    Ulvlogger::LogInfo("JsScriptEngine: " + (message.Is<std::string>() ? message.ToString() : WriteJson(message)));
    return {};
}

Any EmitEvent(Arguments arguments) {
    JsScriptClientEvents::EmitEvent(Argument(arguments, 0), Argument<Any>(arguments, 1));
    return {};
}

// The bundle's numbers stay numbers, so that they are written in the language's digits.
Any Localize(Arguments arguments) {
    AnyList parameters;
    // A second argument that is missing or is no list leaves the parameters empty, and the text is
    // still looked up.
    if (const auto list = Argument<Any>(arguments, 1).list()) {
        for (const Any& parameter : *list)
            parameters.push_back(parameter.isNumber() ? parameter : Any(parameter.ToString()));
    }
    return Texts::instance()->GetString(Argument(arguments, 0), parameters);
}

Any GetMetadata(Arguments arguments) {
    return ProfileKeyValueManager::instance()->getVariable(Argument(arguments, 0)).AsString();
}

Any SetMetadata(Arguments arguments) {
    ProfileKeyValueManager::instance()->setVariable(Argument(arguments, 0), Argument(arguments, 1));
    return {};
}

Any SetMetadataAndSend(Arguments arguments) {
    // Stores the value locally first, then hands the same key and value to updateKey.
    SetMetadata(arguments);
    ProfileKeyValueManager::instance()->updateKey(Argument(arguments, 0), Argument(arguments, 1));
    return {};
}

Any GetProductType(Arguments arguments) {
    // Makes a new Product on each call instead of looking one up among the player's goods.
    return std::make_shared<Product>(Argument<ResourceType>(arguments, 0));
}

Any GetBuildingType(Arguments arguments) {
    return std::make_shared<BuildingType>(Argument<MapElementType>(arguments, 0));
}

Any GetBuilding(Arguments arguments) {
    return Player::instance()->buildings.GetOr(Argument<std::int64_t>(arguments, 0));
}

Any GetBuildingIds(Arguments) {
    AnyList ids;
    // Lists each key of the map without looking at the building behind it, whereas
    // GetBuildingsOfType passes over null entries.
    for (const auto& [id, building] : Player::instance()->buildings)
        ids.emplace_back(id);
    return ids;
}

Any GetBuildingsOfType(Arguments arguments) {
    AnyList found;
    // The building is tested before its type is read, so a null entry is skipped and not
    // dereferenced.
    for (const auto& [id, building] : Player::instance()->buildings)
        if (building && building->type == Argument<MapElementType>(arguments, 0))
            found.emplace_back(building);
    return found;
}

} // namespace

void DefineHostGlobals(const Interpreter& interpreter, const std::string& lastSeasonPassData) {
    interpreter.SetGlobal("_player", Player::instance());
    interpreter.SetGlobal("_tutorial", TrainingManager2::instance());
    interpreter.SetGlobal("_clientVersion", Toolbox::GetVersionCode(AppController::bundleVersion()));
    interpreter.SetGlobal("_env", "client");
    // Scripts see the enumerator's name in lower case, however it is spelled in C++.
    interpreter.SetGlobal("_market", ToLower(EnumName(AppController::market())));

    // The season pass data is captured by value, because scripts can call that function after the
    // parameter's reference has ended.
    const std::pair<const char*, Interpreter::HostFunction> functions[] = {
        {"_toVariant", [](Arguments arguments) { return Any::Box(Variant(Argument(arguments, 0))); }},
        {"_log", ScriptLog},
        {"_timestamp", [](Arguments) { return TimeManagerCore::UtcNowTimestamp(); }},
        {"_getMetadata", GetMetadata},
        {"_setMetadata", SetMetadata},
        {"_setMetadataAndSend", SetMetadataAndSend},
        {"_lastSeasonPassData", [lastSeasonPassData](Arguments) { return lastSeasonPassData; }},
        {"_emitEvent", EmitEvent},
        {"_localize", Localize},
        {"___getProductType", GetProductType},
        {"___getBuildingType", GetBuildingType},
        {"___getBuilding", GetBuilding},
        {"___getBuildingIds", GetBuildingIds},
        {"___getBuildingsOfType", GetBuildingsOfType},
        {"___getMapVisitMode", [](Arguments) { return Account::isMapVisitMode(); }},
    };
    for (const auto& [name, function] : functions)
        interpreter.DefineFunction(name, function);
    // Runs last, so each function that _game forwards to is already defined when its methods can
    // first be called.
    interpreter.Evaluate(prelude, "prelude");
}

} // namespace marnavo
