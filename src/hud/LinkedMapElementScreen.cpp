/*
 * Steps from the screen's owner to another map element that has something to show. The buttons are
 * bound on creation and shown or hidden at each opening. Both lead to GotoNeighbour, which walks
 * the scene's collection, closes this screen and selects what it found.
 */
#include "hud/LinkedMapElementScreen.h"

#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/walkers/Character.h"
#include "model/BuildingBank.h"
#include "model/Player.h"
#include "ui/localization/Localization.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

bool HasScreenToShow(MapElement& element) {
    if (const auto* building = dynamic_cast<Building*>(&element))
        return building->state() == BuildingState::normal;
    const auto* customer = dynamic_cast<CustomerCharacter*>(&element);
    return customer && customer->isWaitingToBeServed();
}

} // namespace

// The buttons must be assigned before this runs, as one that is still empty gets no handler.
void LinkedMapElementScreen::OnCreated() {
    if (nextButton)
        nextButton->Clicked.Add(this, &LinkedMapElementScreen::GotoNextOwner);
    if (previousButton)
        previousButton->Clicked.Add(this, &LinkedMapElementScreen::GotoPrevOwner);
}

void LinkedMapElementScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    // The count includes the owner itself, so a count of 1 means there is nowhere to go and hides
    // both buttons.
    const bool hasNeighbours =
        owner && _player()->buildingCount.Contains(owner->type) && _player()->buildingCount.Count(owner->type) > 1;
    for (Button* button : {nextButton.get(), previousButton.get()})
        if (button)
            button->node().SetActive(hasNeighbours);
}

bool LinkedMapElementScreen::GotoNeighbour(bool isNext) {
    if (!owner)
        return false;
    // The walk compares each candidate with this element to notice that it has come full circle,
    // so it must be set first.
    startingMapElement = owner;
    const Ref<MapElement> neighbour = GetNeghbourByRecursive(*owner, isNext);
    // Leaving before Closed() keeps the screen open when no neighbour was found.
    if (!neighbour || neighbour == owner)
        return false;
    Closed();
    neighbour->Select(false);
    return true;
}

Ref<MapElement> LinkedMapElementScreen::GetNeghbourByRecursive(MapElement& element, bool isNext) {
    MapElementsCollection& elements = _sceneManager()->mapElements;
    Ref<MapElement> candidate = element;
    // The number of steps is capped at the collection's size, so the walk ends even if it never
    // meets startingMapElement, for example when that is empty.
    for (std::size_t stepsLeft = elements.all().size(); stepsLeft > 0; --stepsLeft) {
        candidate = elements.GetNext(*candidate, isNext);
        if (!candidate || candidate == startingMapElement)
            break;
        if (HasScreenToShow(*candidate))
            return candidate;
    }
    return nullptr;
}

void AddLinkButtons(LinkedMapElementScreen& screen, Node& frame) {
    using skin::Anchor;
    constexpr float overhang = 124;
    // In a right-to-left language the two glyphs swap, while the anchors and offsets stay as
    // written.
    const bool mirrored = Localization::isRTL();
    screen.previousButton = skin::RoundButton(frame, "previous", mirrored ? "skin-glyph-right" : "skin-glyph-left")
                                .At(Anchor::start, {-overhang, 0});
    screen.nextButton = skin::RoundButton(frame, "next", mirrored ? "skin-glyph-left" : "skin-glyph-right")
                            .At(Anchor::end, {overhang, 0});
}

} // namespace marnavo
