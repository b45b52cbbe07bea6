#pragma once

#include "ui/lists/ListEvent.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class TextLocalization;

// A message with one button for each answer. Its bundle: "title", "message", "messageArgs" (one value) and "buttons"
// (a list of keys). The accept's payload holds "selectedIndex" and "selectedItem"; every other closing cancels.
class ConfirmListPopup : public BaseConfirmPopup {
public:
    bool closedWhenAccept = true;
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
    Ref<ListUI> list;

    void Open(const Any& data) override;
    void Closed() override;

private:
    void OnCreated() override;
    void List_ChangedHandler(const ListEvent::ListChangeEventArgs& args);

    std::string titleString;
    std::string messageString;
    Any messageArgs;
};

} // namespace marnavo
