/*
 * Passes the notice's text and visibility on to NotifyText. Without one the getters give an empty
 * string and false, and the setters do nothing.
 */
#include "ui/buttons/NotifyButton.h"

#include "engine/widgets/Text.h"

namespace marnavo {

std::string NotifyButton::NotifyMessage() const {
    return NotifyText ? NotifyText->text() : "";
}

void NotifyButton::SetNotifyMessage(std::string message) {
    if (NotifyText)
        NotifyText->SetText(std::move(message));
}

bool NotifyButton::NotifyVisible() const {
    return NotifyText && NotifyText->node().switchedOn();
}

void NotifyButton::SetNotifyVisible(bool visible) {
    if (NotifyText)
        NotifyText->node().SetActive(visible);
}

} // namespace marnavo
