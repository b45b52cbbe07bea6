/*
 * Runs the toolbar for the building selected in edit mode. Set shows the tools that suit the
 * selection, or none, and switches edit mode on; StartClosing switches it off again. The tool
 * actions reach the building through the owner, so their click handlers check it first. Deleting
 * goes through a popup if the decoration cost gems, and a successful delete leaves the toolbar
 * open with nothing selected.
 */
#include "hud/screens/EditModeScreen.h"

#include "engine/widgets/Button.h"
#include "map/buildings/SmallBuildings.h"
#include "map/touch/TileTouchHandler.h"
#include "model/BuildingsRules.h"
#include "model/Requirements.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void EditModeScreen::OnCreated() {
    // The toolbar can still be touched while it slides out.
    const auto onTool = [this](Button& button, std::function<void()> action) {
        // The check is made at each click and not on subscribing, because the selection changes
        // while these handlers stay. The actions rely on it and use the owner unchecked.
        button.Clicked.Add(this, [this, action] {
            if (opened && building())
                action();
        });
    };
    onTool(*rotationButton, [this] { owner->DispatchRotateEvent(); });
    onTool(*floorButton, [this] { FloorButton_Clicked(); });
    onTool(*deleteButton, [this] { DeleteButton_Clicked(); });
    // The tick puts the element down where it stands, or, where it cannot stay, back where it stood, and says why.
    // Leaving by the back key puts it back as well, without a word.
    acceptButton->Clicked.Add(this, [this] {
        if (!opened)
            return;
        // The alert must come before the pop, while the element still counts as displaced and its
        // place can be tested.
        if (owner && owner == TileTouchHandler::DISPLACED_ELEMENT() && !OwnerFits())
            LogManager::instance()->Alert("cant_build_on_this");
        _navigator()->Pop();
    });
}

void EditModeScreen::OnFrame() {
    ShowWhetherOwnerFits(*acceptButton, owner && owner == TileTouchHandler::DISPLACED_ELEMENT());
}

void EditModeScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    if (args && building())
        ShowToolsFor(*building());
    else
        Decative();
    Building::SetEditMode(true);
}

void EditModeScreen::StartClosing() {
    MapElementScreen::StartClosing();
    Building::SetEditMode(false);
}

void EditModeScreen::ShowToolsFor(Building& selected) {
    const BuildingsRules& rules = selected.assetRules();
    // With a single floor type there is nothing to switch to.
    floorButton->node().SetActive(rules.floorTypes.size() > 1);
    rotationButton->node().SetActive(rules.rotatable);
    deleteButton->node().SetActive(dynamic_cast<Decorative*>(&selected) && selected.state() == BuildingState::normal);
    titleText->SetText(true, "edit_modal_title", _localization()->GetString(selected.typeString));
}

void EditModeScreen::Decative() {
    for (Button* tool : {floorButton.get(), rotationButton.get(), deleteButton.get()})
        tool->node().SetActive(false);
    titleText->SetText(true, "edit_modal_title", "");
}

void EditModeScreen::FloorButton_Clicked() {
    // The tens of the variation hold the floor: 23 / 10 gives 2, and NextFloor goes on from there.
    building()->DispatchFloorChange(owner->assetRules().NextFloor(owner->variation / 10));
}

void EditModeScreen::DeleteButton_Clicked() {
    const auto price = building()->constructionRequirements();
    // Only the first requirement decides. A building with no price, an empty one or one that
    // starts with another resource is deleted without a question.
    if (!price || price->empty() || price->front().type() != ResourceType::gem) {
        Delete();
        return;
    }
    const AnyMap bundle{{"overlayEnabled", true}, {"message", "confirmButton_removeGemDecoration"}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::simpleConfirm, bundle)
        ->OnAccept.Add(this, &EditModeScreen::Delete);
}

void EditModeScreen::Delete() {
    // The building is looked up again, since the selection may be gone by the time the popup is
    // accepted. If DestroyBuilding refuses, the tools stay as they are.
    if (building() && building()->DestroyBuilding())
        Decative();
}

} // namespace marnavo
