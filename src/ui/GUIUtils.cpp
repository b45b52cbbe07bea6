/*
 * Holds what many parts of the interface share: colours, shortened numbers, masked contact data,
 * the top canvas, the HUD's zones and the drag icons. The canvas and the two draggables are
 * fetched on first use and kept in ProcessState. A draggable is created with the canvas as an
 * argument, so the first request for one resolves the canvas as well.
 */
#include "ui/GUIUtils.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/ResourceType.h"
#include "ui/GuiScene.h"
#include "ui/IndicatorZone.h"
#include "ui/buttons/ButtonInteractionSetter.h"

namespace marnavo {
namespace {

// In the order of GUIUtils::Colors.
constexpr Color colourValues[] = {Color::Rgb(0x323C5A), Color::Rgb(0x000000), Color::Rgb(0xFFFFFF),
                                  Color::Rgb(0x09BE00), Color::Rgb(0xFF0000), Color::Rgb(0xFF2E00),
                                  Color::Rgb(0xFF6464)};
constexpr Color coopTribeListColors[] = {Color::Rgb(0xFFB739), Color::Rgb(0xFA6121), Color::Rgb(0x878787),
                                         Color::Rgb(0x466289), Color::Rgb(0xA0AEC1)};

struct SharedObjects {
    Ref<Node> canvas;
    Ref<Node> singleDraggable;
    Ref<Node> queueDraggable;
};

// The reference points into the shared objects, so assigning it here is what makes the next call
// return the same node.
Ref<Node> Draggable(Ref<Node>& kept, const std::string& name) {
    if (!kept)
        kept = ResourceManager::InstantiatePrefab(name, PrefabType::others, false, &GUIUtils::_canvas());
    return kept;
}

Ref<IndicatorZone> ZoneOf(ResourceType type) {
    using Kind = IndicatorZone::Kind;
    switch (type) {
    case ResourceType::gem: return IndicatorZone::Of(Kind::gem);
    case ResourceType::money: return IndicatorZone::Of(Kind::money);
    case ResourceType::xp: return IndicatorZone::Of(Kind::xp);
    case ResourceType::leaguePoint: return IndicatorZone::Of(Kind::rank);
    case ResourceType::population: return IndicatorZone::Of(Kind::population);
    // A resource type without a case above goes to the storage zone.
    default: return IndicatorZone::Of(Kind::storage);
    }
}

} // namespace

Color GUIUtils::GetColor(Colors color) {
    // The enum value is the index and is not checked, so a new colour needs its entry at the same
    // position in colourValues.
    return colourValues[static_cast<int>(color)];
}

void GUIUtils::ShowGemPrice(Text& label, int gems) {
    const Ref<Player> player = Player::instance();
    // Without a player the price counts as affordable and stays white.
    const bool short_ = player && player->pearl() < gems;
    label.SetColor(GetColor(short_ ? Colors::unavailbledRed : Colors::availabledWhite));
}

Color GUIUtils::GetCoopTribeListColor(int index) {
    if (index >= 0 && index < std::ssize(coopTribeListColors))
        return coopTribeListColors[index];
    // Indices 0 to 4 have a colour; another one is logged and gets a default Color.
    Ulvlogger::LogError("Color index is out of range.");
    return {};
}

std::string GUIUtils::FormatNumber(int number) {
    // Largest first, since the first unit that fits is taken: 1,500,000 stops at M and never
    // reaches K. Numbers below 1000, negative ones included, are written in full.
    constexpr std::pair<int, char> units[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [size, letter] : units) {
        if (number >= size)
            return FormatValue(static_cast<float>(number) / static_cast<float>(size), "0.#") + letter;
    }
    return std::to_string(number);
}

std::string GUIUtils::MaskEmail(std::string_view email) {
    if (Trim(email).empty())
        return {};
    // Counted in code points, so a cut can't split a character of several bytes.
    const std::u32string text = ToUtf32(email);
    const std::size_t at = text.find(U'@');
    if (at == std::u32string::npos || at < 2)
        return std::string(email);
    // Keeps two characters, then the one before the @ and all that follows: a name "anna" becomes
    // "an^^^^a". The mask has a fixed length, whatever the name's.
    return ToUtf8(text.substr(0, 2) + U"^^^^" + text.substr(at - 1));
}

std::string GUIUtils::MaskPhone(std::string_view phone) {
    std::u32string text = ToUtf32(phone);
    // Three characters stay at each end, so "0123456789" becomes "012^^^^789". Below 7 there is no
    // middle to fill, and under 6 the two iterators would cross.
    if (text.size() >= 7)
        std::fill(text.begin() + 3, text.end() - 3, U'^');
    return ToUtf8(text);
}

Node& GUIUtils::_canvas() {
    Ref<Node>& canvas = ProcessState<SharedObjects>().canvas;
    // Finds the node that BuildGuiServices tags, so that must have run before the first call.
    if (!canvas)
        canvas = World::current().FindByTag(topCanvasTag);
    return *canvas;
}

Ref<Node> GUIUtils::GetIndicator(ResourceType type) {
    const Ref<IndicatorZone> zone = ZoneOf(type);
    return zone ? &zone->node() : nullptr;
}

Ref<Node> GUIUtils::GetDestination(ResourceType type) {
    const Ref<IndicatorZone> zone = ZoneOf(type);
    return zone ? zone->icon : nullptr;
}

Ref<Node> GUIUtils::_singleDraggable() {
    return Draggable(ProcessState<SharedObjects>().singleDraggable, "ProductDraggable");
}

Ref<Node> GUIUtils::_queueDraggable() {
    return Draggable(ProcessState<SharedObjects>().queueDraggable, "QueueProductDraggable");
}

ButtonInteractionSetter& GUIUtils::buttonInteractionSetter() {
    return ProcessState<ButtonInteractionSetter>();
}

} // namespace marnavo
