/*
 * Opens the base popup first and then fills the title and the message from the bundle, with the
 * arguments of the message if the bundle brings a list of them.
 */
#include "ui/popups/stock/SimpleConfirmPopup.h"

#include "ui/text/TextLocalization.h"

namespace marnavo {

void SimpleConfirmPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    ReadText("title", titleString);
    ReadText("message", messageString);
    if (bundle.Has("message_args"))
        messageArgs = bundle["message_args"].GetOr<AnyList>();

    titleText->SetText(true, titleString);
    messageText->SetText(true, messageString, messageArgs);
}

} // namespace marnavo
