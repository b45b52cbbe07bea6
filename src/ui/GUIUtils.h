#pragma once

#include "base/Math.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class ButtonInteractionSetter;
class Node;
class Text;

// What the whole interface shares.
class GUIUtils {
public:
    enum class Colors {
        avalaibledBlue,
        avalaibledBlack,
        availabledWhite,
        availabledGreen,
        unavailbledRed,
        unavailbledOrange,
        redAlert
    };

    // Local scales that turn an icon upside down, and back.
    static constexpr Vec2 mirrorVector{1, -1};
    static constexpr Vec2 normalVector{1, 1};

    static Color GetColor(Colors color);
    static Color GetCoopTribeListColor(int index);
    // A price in gems, on a button's light label, is red while the player has fewer gems than that.
    static void ShowGemPrice(Text& label, int gems);

    // 999, 1.5K, 2.1B
    static std::string FormatNumber(int number);
    static std::string MaskEmail(std::string_view email);
    static std::string MaskPhone(std::string_view phone);

    // The canvas over all others, for alerts, tooltips and whatever flies or is dragged.
    static Node& _canvas();

    // The HUD's counter of an item kind, and the place on it where such items land. Empty without a HUD.
    static Ref<Node> GetIndicator(ResourceType type);
    static Ref<Node> GetDestination(ResourceType type);

    // The product icons that are dragged from the two factory screens, made on first use.
    static Ref<Node> _singleDraggable();
    static Ref<Node> _queueDraggable();

    static ButtonInteractionSetter& buttonInteractionSetter();

    // A "marnavo://" link opens a screen, a popup or a player's map; any other leaves the game. A link that makes no
    // sense is logged, and nothing reaches the caller.
    static void OpenURL(const std::string& url);
    static void OpenGUIByURL(StringMap parameters);
};

} // namespace marnavo
