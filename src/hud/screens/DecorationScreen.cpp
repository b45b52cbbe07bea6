/*
 * Removes the owner's building when the delete button is clicked, then closes the screen.
 */
#include "hud/screens/DecorationScreen.h"

#include "engine/widgets/Button.h"
#include "map/buildings/Building.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void DecorationScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    deleteButton->Clicked.AddIfAbsent(this, &DecorationScreen::OnDeleteButtonClicked);
}

void DecorationScreen::RefershElements() {
    titleText->SetText(true, "confirmButton_removableObjectView");
}

void DecorationScreen::OnDeleteButtonClicked() {
    // Unsubscribing first keeps a second click during the closing from destroying again; the next
    // Open subscribes anew.
    deleteButton->Clicked.RemoveAll(this);
    if (building())
        building()->DestroyBuilding();
    if (opened)
        _navigator()->Pop();
}

} // namespace marnavo
