#pragma once

#include "base/OrderedMap.h"
#include "base/Task.h"
#include "core/events/UniqueEvent.h"
#include "jshost/JsValue.h"

namespace marnavo {

// An advantage of the season pass, as the bundle describes it for the running season.
struct Perk {
    std::string name;
    bool isUnlocked = false;
    bool isEnabled = false;

    // Throws JsError for a value of another shape.
    static std::shared_ptr<Perk> FromScript(const JsValue& value);
};

// Keeps the bundle's last perk list, and builds it into perks when they are next asked for.
class SeasonPassPerkController : public Object {
public:
    OrderedMap<std::string, std::shared_ptr<Perk>> perks;
    std::optional<JsValue> perksData;
    bool shouldCreatePerks = false;
    // After each load.
    UniqueEvent<> OnSeasonPassPerkChanged;

    SeasonPassPerkController();

    Task<> LoadPerksFromJsScript();
    std::vector<std::shared_ptr<Perk>> GetAllPerks();
    bool IsPerkEnabled(const std::string& perkName);
    bool IsPerkUnlocked(const std::string& perkName);

private:
    void CreatePerks();
    void Reload() { LoadPerksFromJsScript(); }
};

} // namespace marnavo
