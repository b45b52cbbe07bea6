#include "tools/playtest/CitySummary.h"

#include "base/Format.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/tiles/TileManager2.h"
#include "model/Order.h"
#include "model/Player.h"
#include "model/Producer.h"

#include <set>

namespace marnavo {
namespace {

std::string Summarise(const Requirements& items) {
    std::string text;
    for (const Requirement& item : items)
        text += Format(" {0}:{1}", item.type(), item.count);
    return text;
}

// Sorted, because which slot holds what is of no consequence.
std::string Summarise(const Factory2::Slots& slots) {
    std::multiset<std::string> contents;
    for (const auto& slot : slots)
        contents.insert(slot->product                             ? slot->product->name
                        : slot->state == FactorySlot::State::free ? "free"
                                                                  : "locked");
    std::string text;
    for (const std::string& content : contents)
        text += " " + content;
    return text;
}

std::string Summarise(Building& building) {
    const IntVector2 corner = TileManager2::instance()->GetCornerTile(building.position(), building.size());
    std::string text = Format("{0} at {1}, level {2}, {3}, look {4}", building.typeString, corner.ToString(),
                              building.level(), building.state(), building.variation);
    if (const auto* factory = dynamic_cast<Factory2*>(&building))
        text +=
            Format(", making {0}, queue{1}, storage{2}", factory->producer() ? factory->producer()->name : "nothing",
                   Summarise(factory->productLine()), Summarise(factory->storage()));
    return text;
}

void SummarisePlayer(std::vector<std::string>& lines) {
    const Player& player = *Player::instance();
    lines.push_back(Format("level {0}, experience {1}, coins {2}, gems {3}, population {4}", player.level(),
                           player.xp(), player.money(), player.pearl(), player.population()));
}

void SummariseStock(std::vector<std::string>& lines) {
    const Player& player = *Player::instance();
    for (const ResourceType item : player.storage.allKeis())
        lines.push_back(Format("stock of {0}: {1}", item, player.storage.Count(item)));
}

void SummariseOrders(std::vector<std::string>& lines) {
    for (const auto& order : Player::instance()->currentOrders)
        lines.push_back(Format("order {0} wants{1} for {2} coins, {3} experience{4}, {5}", order->index,
                               Summarise(order->requirements), order->money, order->xp, Summarise(order->rewards),
                               order->orderDeliveryState() == OrderDeliveryState::ready ? "ready" : "not yet"));
}

void SummariseBuildings(std::vector<std::string>& lines) {
    for (const Ref<MapElement>& element : SceneManager::instance()->mapElements.all())
        if (Building* building = element.As<Building>(); building && building->state() != BuildingState::preview)
            lines.push_back(Summarise(*building));
}

// A feature that keeps state on the server adds its part here.
constexpr CitySummaryPart parts[] = {SummarisePlayer, SummariseStock, SummariseOrders, SummariseBuildings};

} // namespace

std::vector<std::string> SummariseCity() {
    std::vector<std::string> lines;
    for (const CitySummaryPart part : parts)
        part(lines);
    std::ranges::sort(lines);
    return lines;
}

} // namespace marnavo
