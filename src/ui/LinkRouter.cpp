#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/resources/ResourceKinds.h"
#include "engine/scene/Template.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

bool NamesScreen(std::string_view key) {
    return key == "screen" || key == "modal";
}

// By name or by number. Throws for a kind that is unknown or has no template.
template <class Kind>
Kind ParseKind(const std::string& text, PrefabType folder, const std::string& suffix) {
    // The text "12" becomes the kind with the value 12, other text is looked up by name. The
    // template check below applies to both.
    const std::optional<int> number = ParseInt(text);
    const std::optional<Kind> kind = number ? std::optional(static_cast<Kind>(*number)) : ParseEnum<Kind>(text);
    if (!kind || !Template::Find(EnumName(folder), EnumName(*kind) + suffix))
        throw std::invalid_argument("There is no " + text + suffix + ".");
    return *kind;
}

// The first building whose kind has the screen's name.
Ref<Building> FindOwner(ScreenType type) {
    const Ref<SceneManager> scene = SceneManager::instance();
    if (!scene) {
        Ulvlogger::Log("There is no map in which to look for the screen's building.");
        return nullptr;
    }
    for (const Ref<MapElement>& element : scene->mapElements.all()) {
        if (element && element->typeString == EnumName(type))
            return element.As<Building>();
    }
    return nullptr;
}

// Tells the player when it is not.
bool IsReady(Building& building) {
    const auto alert = [](const std::string& key, const AnyList& arguments) {
        LogManager::instance()->Alert(key, LogManager::Type::info, {}, LogManager::AlertPosition::top, arguments);
    };
    const std::string name = Localization::instance()->GetString(building.typeString);
    if (building.locked()) {
        alert("locked_building_with_name", {name, building.unlockLevel()});
        return false;
    }
    // Level 0, or a state other than normal, counts as not ready. The camera then moves to the
    // building, to show the player what to finish.
    if (building.level() == 0 || building.state() != Building::State::normal) {
        alert("need_unlock_building", {name});
        building._cameraPan()->Moveto(building.node().position());
        return false;
    }
    return true;
}

// False when the screen's building is not ready for it.
bool OpenScreen(ScreenType type, const Any& payload) {
    // A screen for which no building is found opens all the same, with an empty owner. A building
    // that is found but not ready stops it.
    const Ref<Building> owner = FindOwner(type);
    if (owner && !IsReady(*owner))
        return false;
    Navigator::instance()->Push(type, {.owner = owner, .payload = payload});
    return true;
}

void LogBadLink(const std::invalid_argument& error) {
    Ulvlogger::LogWarningFormat("Can't follow the link: {0}", error.what());
}

} // namespace

void GUIUtils::OpenURL(const std::string& url) {
    if (!Contains(url, "marnavo://")) {
        Platform::instance().shell().OpenUrl(url);
        return;
    }

    try {
        const StringMap parameters = Toolbox::ConvertQueryStringToDic(url);
        if (Contains(url, "mapvisit"))
            Navigator::instance()->GoToMapByURL(parameters);
        else
            OpenGUIByURL(parameters);
    } catch (const std::invalid_argument& error) {
        LogBadLink(error);
    }
}

void GUIUtils::OpenGUIByURL(StringMap parameters) {
    // The payload is completed before anything opens, so it does not depend on the order of the
    // parameters. The keys "screen" and "modal" stay out of it, "popup" does not.
    Any payload = AnyMap();
    for (const auto& [key, value] : parameters) {
        if (!NamesScreen(key))
            payload.Set(key, value);
    }

    try {
        for (auto& [key, value] : parameters) {
            if (key == "popup") {
                PopupManager::instance()->Add(ParseKind<PopupType>(value, PrefabType::popups, "_Popup"), payload);
            } else if (NamesScreen(key) && value == "invitation") {
                // `value` refers into this call's own copy of the parameters, so the nested call
                // finds "club" under this key and builds its payload anew.
                value = "club";
                OpenGUIByURL(parameters);
                return;
            } else if (NamesScreen(key) &&
                       !OpenScreen(ParseKind<ScreenType>(value, PrefabType::screens, "_Screen"), payload)) {
                // A building that is not ready ends the walk: the parameters after this one open
                // nothing.
                return;
            }
        }
    } catch (const std::invalid_argument& error) {
        LogBadLink(error);
    }
}

} // namespace marnavo
