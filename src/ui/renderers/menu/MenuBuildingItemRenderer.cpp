/*
 * Draws a card of the build menu and animates it. SetData stops what still runs from the last row,
 * sets the parts common to all cards, then shows either the price and population or the reason why
 * the kind can't be built. StateChanged answers the selection of such a blocked card by swelling
 * the text that explains it.
 */
#include "ui/renderers/menu/MenuBuildingItemRenderer.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "engine/widgets/Text.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BuildingPortrait.h"
#include "ui/text/TextLocalization.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {

void MenuBuildingItemRenderer::SetData(const Any& data) {
    // A row of another type leaves the former data in place, and the card is drawn again from
    // that.
    if (auto row = data.Shared<MenuBuildingData>())
        _data = std::move(row);
    if (!_data)
        return;
    const BuildingsRules& rules = _data->rules;
    node().name = rules.name;
    node().Get<MenuBuildingTrainingListener>()->SetKey("point_building_button_" + rules.name);
    StopAnimations();
    ShowBuildingPortrait(*icon, rules);

    const bool available = _data->availabled();
    // There are three looks: available, waiting for a later level but still drawn in colour, and
    // out of reach, which is grey and has no title.
    const bool inReach = available || waitsForNextLevel();
    backgroundImage->SetSprite(ResourceManager::GetSprite(inReach ? "9slice-frame" : "9slice-frame-disabled"));
    icon->node().GetOrAdd<GraphicGroup>().grey = !inReach;
    titleTextLocalization->node().SetActive(inReach);
    titleTextLocalization->SetText(true, rules.name);

    // A limit of -1 hides the ratio, and so does a card out of reach.
    availablesText->node().SetActive(inReach && _data->constructionLimit() != -1);
    availablesText->SetColor(available ? availableColor : unavailableColor);
    availablesText->SetText(Localization::GetRatio(_data->numExists(), _data->totalAvailablesInMyLevel()));

    unavailableText->node().SetActive(!available);
    unavailableText->text().SetColor(inReach ? availableColor : unavailableColor);
    reqBackgroundImage->node().SetActive(available);
    // The people line is for kinds that need population or bring some; one with 0 for both goes
    // without.
    const bool showsPeople = available && (_data->requiredPopulation() != 0 || _data->populationRatio() > 0);
    peopleImage->node().SetActive(showsPeople);
    peopleText->node().SetActive(showsPeople);
    if (!available) {
        ShowReason();
        return;
    }
    ShowCost();
    ShowPopulation();
    // A kind that the player has not built yet draws attention to itself. The timer is kept so
    // that StopAnimations and OnDestroy can cancel it.
    if (_data->numExists() == 0)
        punchNew = After(0.2s, [this] { PunchNew(); });
    // The row was drawn afresh, so the current state is applied to it again, as if the card came
    // from disabled.
    StateChanged(currentState(), States::disabled);
}

bool MenuBuildingItemRenderer::waitsForNextLevel() const {
    return _data->unlockedButNotAvailabled() && _data->nextAvailabled() > 0;
}

// Stopping a tween midway can leave its node at an odd scale, so each node that PunchNew or
// PunchTexts animates goes back to 1.
void MenuBuildingItemRenderer::StopAnimations() {
    punchNew.Cancel();
    for (Node* animated : {&icon->node(), &unavailableText->node(), &availablesText->node()}) {
        Tween::Stop(*animated);
        animated->SetLocalScale({1, 1, 1});
    }
}

void MenuBuildingItemRenderer::ShowCost() {
    const std::shared_ptr<Requirements>& cost = _data->constructionRequirements();
    // A missing cost counts as free. This test also guards the uses of the pointer below.
    const bool isFree = !cost || cost->free();
    reqImage->node().SetActive(!isFree);
    reqTextLocalization->text().SetColor(isFree || cost->enough() ? availableColor : errorColor);
    if (isFree) {
        reqTextLocalization->SetText(true, "skip_free");
        return;
    }
    // Only the first requirement is printed, but the colour above depends on the whole cost.
    const Requirement& first = (*cost)[0];
    reqImage->SetSprite(ResourceManager::GetSprite(EnumName(first.type())));
    reqTextLocalization->SetText(false, Localization::GetIntegralNumber(first.count));
}

void MenuBuildingItemRenderer::ShowPopulation() {
    constexpr int housesCategory = 0;
    // A house shows what it adds, such as +5; other kinds show the population that they need.
    if (_data->rules.menuType == housesCategory) {
        peopleText->SetText("+" + Localization::GetNumbers(_data->populationRatio()));
        peopleText->SetColor(availableColor);
        return;
    }
    // The first building of a kind has its own requirement. A population equal to the need is
    // enough: with 20 needed, 19 turns the number to the error colour and 20 does not.
    const bool isFirst = _data->totalAvailablesInMyLevel() > 0 && _data->numExists() == 0;
    const int needed = isFirst ? _data->firstRequiredPopulation() : _data->requiredPopulation();
    peopleText->SetText(Localization::GetNumbers(needed));
    peopleText->SetColor(_player()->population() < needed ? errorColor : availableColor);
}

// The order decides the message. A level limit that will rise comes first, then a kind not yet
// unlocked: at level 5 with unlock level 8, the text gets 8. When nothing comes later, no more can
// be built.
void MenuBuildingItemRenderer::ShowReason() {
    const bool comesLater = _data->nextAvailabled() != 0;
    if (comesLater && _data->unlockedButNotAvailabled())
        unavailableText->SetText(true, "building_next_available", _data->nextAvailabled());
    else if (comesLater && _player()->level() < _data->unlockLevel())
        unavailableText->SetText(true, "building_not_available2", _data->unlockLevel());
    else
        unavailableText->SetText(true, "cant_build_more");
}

void MenuBuildingItemRenderer::StateChanged(States newState, States oldState) {
    MenuItemRenderer::StateChanged(newState, oldState);
    if (newState == States::selected && _data && !_data->availabled())
        PunchTexts();
}

void MenuBuildingItemRenderer::PunchNew() {
    Tween::PunchScale(icon->node(), {.x = 0.5f, .y = 0.5f}, 1s);
}

void MenuBuildingItemRenderer::PunchTexts() {
    StopAnimations();
    // A card that waits for a level swells its ratio, others the reason. StopAnimations goes
    // first, so that repeated selections start from scale 1.
    Tween::ScaleFrom(waitsForNextLevel() ? availablesText->node() : unavailableText->node(), {.x = 2, .y = 2}, 1s);
}

} // namespace marnavo
