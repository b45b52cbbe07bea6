#pragma once

#include "model/ListRecords.h"
#include "ui/renderers/BaseTabButtonItemRenderer.h"
#include "ui/tooltips/ButtonListTooltip.h"

namespace marnavo {

class Image;
class RecyclerEventHandler;
class TextLocalization;
struct TribeData;

// A tab of the tribe screen; its row is a boxed TribeBaseView::Type.
class TribeTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    void SetData(const Any& data) override;
};

// A tribe in the search list.
class TribeListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> tribeName;
    Ref<TextLocalization> tribeMemberCount;
    Ref<TextLocalization> tribeDescription;

    // Nothing given shows the stored tribe again.
    void SetData(const Any& data) override;
    const std::shared_ptr<TribeData>& GetData() const { return _data; }

private:
    std::shared_ptr<TribeData> _data;
};

// The menu of a tribe's row: ask to join, see its profile, report it.
class TribeItemButtonListTooltipTrigger : public ButtonListTooltipTrigger {
public:
    std::shared_ptr<TribeData> tribeData;
    Ref<TribeListItemRenderer> itemRenderer;

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void ButtonList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args) override;

private:
    void RequestMembership() const;
    void ShowProfile();
    Task<> Report();

    Ref<RecyclerEventHandler> recyclerEventHandler;
};

// A tribe of the coop event, on a ticket in the tribe's colour.
class TribeTicketItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> tribeName;
    Ref<Image> frame;
    std::optional<TribeTicketItemData> ticketData;

    void SetData(const Any& data) override;
    void SetAppearance();
};

} // namespace marnavo
