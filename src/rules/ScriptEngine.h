#pragma once

#include "core/QovrelObject.h"
#include "model/MapElementType.h"
#include "rules/ScriptEvaluator.h"

namespace marnavo {

// The game's rules: holds the installed script and runs it for the player. ScriptEvaluator.h says what each call does.
class ScriptEngine : public QovrelObject, public Singleton<ScriptEngine> {
public:
    // Raised after a script is installed.
    static Event<> LoadComplete;

    ScriptEngine();

    void SetScript(std::shared_ptr<script::Script> script);
    // Null until start-up installs one.
    const std::shared_ptr<script::Script>& Script() const { return evaluator.Script(); }
    std::string GetVersion() const;

    const script::Instance* FindInstance(std::string_view name) const { return evaluator.FindInstance(name); }
    const script::Model* FindModel(std::string_view name) const { return evaluator.FindModel(name); }
    std::vector<std::string> GetAllInstancesOfModel(std::string_view model) const {
        return evaluator.GetAllInstancesOfModel(model);
    }

    bool FireCheck(ExecutionContext& context) { return evaluator.FireCheck(context); }
    bool FireCheck(ExecutionContext&& context) { return FireCheck(context); }
    bool FireEvent(ExecutionContext& context) { return evaluator.FireEvent(context); }
    bool FireEvent(ExecutionContext&& context) { return FireEvent(context); }

    Variant GetVariable(std::string_view name, ExecutionContext& context) {
        return evaluator.GetVariable(name, context);
    }
    Variant GetVariable(std::string_view name, ExecutionContext&& context) { return GetVariable(name, context); }
    void SetVariable(std::string_view name, ExecutionContext& context, const Variant& value) {
        evaluator.SetVariable(name, context, value);
    }
    Variant EvaluateFormula(std::string_view name, VariantMap arguments = {}) {
        return evaluator.EvaluateFormula(name, std::move(arguments));
    }
    std::string GetConstant(std::string_view name) { return evaluator.GetConstant(name); }

    // What a level allows. To ask about another level, the player's own is changed for the time of one read.

    // A construction limit that is none.
    static constexpr int unlimited = -1;

    // The construction limit at the player's level, and at another.
    int GetNumberOfAvailables(std::string_view instance);
    int GetNumberOfAvailablesUntilLevel(MapElementType kind, int level);
    // How many more of each kind the level allows than the player's own does, and than the one before it does.
    OrderedMap<MapElementType, int> GetUnlockBuildingsInLevel(int level);
    OrderedMap<MapElementType, int> GetAvailableBuildingsInLevel(int level);
    // 1 for a kind that names none, and 0 with a warning for one that the script lacks.
    int GetBuildingUnlockLevel(const std::string& instance);
    std::vector<std::string> GetUnlockProductsInLevel(int level);
    // The first level, from the player's to 15 above it, at which one more can be built; 0 when there is none.
    int GetBuildingAvailabilityLevel(MapElementType kind);
    int GetMinXpForPlayerLevel(int level);

private:
    int ReadAtLevel(std::string_view attribute, std::string_view instance, int level);

    // Passes the "_player" names on to whichever player there is at the time.
    struct CurrentPlayer : IContext {
        Variant getVariable(std::string_view name) override;
        void setVariable(std::string_view name, const Variant& value) override;
    };

    CurrentPlayer currentPlayer;
    ScriptEvaluator evaluator;
    OrderedMap<std::string, int> buildingUnlockLevelsCache;
};

} // namespace marnavo
