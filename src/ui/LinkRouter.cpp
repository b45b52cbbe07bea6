#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/resources/ResourceKinds.h"
#include "engine/scene/Template.h"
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
    const std::optional<int> number = ParseInt(text);
    const std::optional<Kind> kind = number ? std::optional(static_cast<Kind>(*number)) : ParseEnum<Kind>(text);
    if (!kind || !Template::Find(EnumName(folder), EnumName(*kind) + suffix))
        throw std::invalid_argument("There is no " + text + suffix + ".");
    return *kind;
}

// False when the screen's building is not ready for it.
bool OpenScreen(ScreenType type, const Any& payload) {
    Navigator::instance()->Push(type, {.payload = payload});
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
                value = "club";
                OpenGUIByURL(parameters);
                return;
            } else if (NamesScreen(key) &&
                       !OpenScreen(ParseKind<ScreenType>(value, PrefabType::screens, "_Screen"), payload)) {
                return;
            }
        }
    } catch (const std::invalid_argument& error) {
        LogBadLink(error);
    }
}

} // namespace marnavo
