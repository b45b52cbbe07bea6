/*
 * Asks a question whose answers are the rows of a list. Open fills the texts and hands the button
 * keys to the list; a change of the list's selection then becomes the accept, with the chosen row
 * in the payload.
 */
#include "ui/popups/stock/ConfirmListPopup.h"

#include "ui/lists/ListUI.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ConfirmListPopup::OnCreated() {
    list->Change.Add(this, &ConfirmListPopup::List_ChangedHandler);
}

void ConfirmListPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    ReadText("title", titleString);
    ReadText("message", messageString);
    if (bundle.Has("messageArgs"))
        messageArgs = bundle["messageArgs"];

    titleText->SetText(true, titleString);
    messageText->SetText(true, messageString, messageArgs);
    if (const auto buttons = bundle["buttons"].Get<std::vector<std::string>>())
        list->SetData(*buttons);
}

void ConfirmListPopup::List_ChangedHandler(const ListEvent::ListChangeEventArgs& args) {
    // The list can change while the popup is not open, and such a change is no answer.
    if (!isOpen())
        return;
    // Filled before CallAcceptEvent, so that the choice is in place when the accept is raised.
    payload.Set("selectedIndex", args.selectedIndex);
    payload.Set("selectedItem", args.selectedItem);
    if (closedWhenAccept)
        Close();
    CallAcceptEvent();
}

void ConfirmListPopup::Closed() {
    BaseConfirmPopup::Closed();
    if (!isOpen()) // A handler of OnClosed may have asked a new question.
        CallCancelEvent();
}

} // namespace marnavo
