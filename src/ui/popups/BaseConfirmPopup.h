#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

// A popup that is answered. Open forgets the handlers of the last opening, so subscribe after PopupManager::Add.
// At most one of the two events is raised for an opening; the back key raises neither.
class BaseConfirmPopup : public BasePopup {
public:
    struct BasePopupArgs {
        // The gems spent, for the popups that take gems.
        Any data;
        Any payload;
    };
    using AcceptHandler = UniqueEvent<BaseConfirmPopup*, const BasePopupArgs&>;
    using CancelHandler = AcceptHandler;

    AcceptHandler OnAccept;
    CancelHandler OnCancel;

    // Either may be absent.
    Ref<Button> acceptButton;
    Ref<Button> cancelButton;

    void Open(const Any& data) override;
    void OverlayClicked() override;

    // A tap reaches these only while the popup is open.
    virtual void AcceptButton_clicked();
    virtual void CancelButton_clicked();

protected:
    void OnStart() override { SetUpButtons(); }
    virtual void SetUpButtons();

    // Calls `action` for a tap on the button, if there is one, unless the popup is already closing.
    void WhenClicked(Button* button, std::function<void()> action);

    void CallAcceptEvent(const Any& data = {});
    void CallCancelEvent();
    // The accept for a price that a rewarded video paid: `data` is 0, and the payload holds "videoGemsGained".
    void CallTapsellAcceptEvent(const Any& gems);

    // Runs `answer` and closes, unless one of the handlers has opened this popup for a new question.
    void AnswerAndClose(const std::function<void()>& answer);

private:
    void RaiseOnce(AcceptHandler& answer, AcceptHandler& other, const Any& data);

    int openings = 0;
};

} // namespace marnavo
