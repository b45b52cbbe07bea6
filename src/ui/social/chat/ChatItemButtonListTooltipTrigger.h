#pragma once

#include "ui/tooltips/ButtonListTooltip.h"

namespace marnavo {

class ChatItemRenderer;
struct ChatMessageData;

// The menu of another player's line in a chat: report it. The player's own lines offer nothing.
class ChatItemButtonListTooltipTrigger : public ButtonListTooltipTrigger {
public:
    std::shared_ptr<ChatMessageData> chatMessageData;
    Ref<ChatItemRenderer> itemRenderer;

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void ButtonList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args) override;

private:
    Task<> Report();
};

} // namespace marnavo
