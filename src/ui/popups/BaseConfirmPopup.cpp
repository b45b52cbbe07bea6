/*
 * Turns a tap on a button or the overlay, or Enter in a field, into one answer and then closes the
 * popup. The answer passes through AnswerAndClose and a Call method to RaiseOnce, which raises one
 * event and clears the other. A handler may open the same popup again meanwhile, so both steps
 * compare `openings` to leave the new opening alone.
 */
#include "ui/popups/BaseConfirmPopup.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"

namespace marnavo {

void BaseConfirmPopup::Open(const Any& data) {
    BasePopup::Open(data);
    ++openings;
    OnAccept.Clear();
    OnCancel.Clear();
}

void BaseConfirmPopup::SetUpButtons() {
    WhenClicked(acceptButton, [this] { AcceptButton_clicked(); });
    WhenClicked(cancelButton, [this] { CancelButton_clicked(); });
    // Enter in one of its fields answers as a tap on the accept button would, while that button can be tapped.
    for (const Ref<InputField>& field : node().GetAllInChildren<InputField>(true))
        field->Submitted.Add(this, [this] {
            if (acceptButton && acceptButton->interactable() && acceptButton->node().activeInTree())
                acceptButton->Clicked.RaiseGuarded();
        });
    if (acceptButton)
        GUIUtils::buttonInteractionSetter().SetTaggedButtonsUnlockable(true);
}

void BaseConfirmPopup::WhenClicked(Button* button, std::function<void()> action) {
    if (!button)
        return;
    button->Clicked.Add(this, [this, action = std::move(action)] {
        if (isOpen())
            action();
    });
}

void BaseConfirmPopup::AcceptButton_clicked() {
    AnswerAndClose([this] { CallAcceptEvent(); });
}

void BaseConfirmPopup::CancelButton_clicked() {
    AnswerAndClose([this] { CallCancelEvent(); });
}

void BaseConfirmPopup::OverlayClicked() {
    if (isOpen())
        AnswerAndClose([this] { CallCancelEvent(); });
}

void BaseConfirmPopup::AnswerAndClose(const std::function<void()>& answer) {
    // If this is 3 and a handler opens the popup again, `openings` becomes 4 and the new question
    // stays up.
    const int answered = openings;
    Guarded(answer);
    if (openings == answered)
        Close();
}

void BaseConfirmPopup::CallAcceptEvent(const Any& data) {
    RaiseOnce(OnAccept, OnCancel, data);
}

void BaseConfirmPopup::CallCancelEvent() {
    RaiseOnce(OnCancel, OnAccept, {});
}

void BaseConfirmPopup::CallTapsellAcceptEvent(const Any& gems) {
    payload.Set("videoGemsGained", gems.GetOr(0));
    CallAcceptEvent(0);
}

void BaseConfirmPopup::RaiseOnce(AcceptHandler& answer, AcceptHandler& other, const Any& data) {
    // Cleared before the raise, so a handler that triggers the opposite answer finds no
    // subscribers there.
    other.Clear();
    // Runs even when a handler throws, but keeps the handlers that were subscribed for a new
    // opening.
    const ScopeGuard forgetHandlers([this, &answer, answered = openings] {
        if (openings == answered)
            answer.Clear();
    });
    answer.Raise(this, {data, payload});
}

} // namespace marnavo
