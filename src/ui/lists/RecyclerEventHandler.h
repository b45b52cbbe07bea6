#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class RecyclerVerticalScroll;

struct ListCustomFeatures {
    // What a click on a cell does. With `ButtonEvent` the cell calls ClickEventSender from its own buttons.
    enum class ListKinds { None, Tooltip, ClickEvent, ButtonEvent };
};

// The owner of a recycled list, which hears of the clicks on its cells.
class IRecyclerAware {
public:
    virtual void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) = 0;

protected:
    ~IRecyclerAware() = default;
};

// Lies on every cell of a recycled list whose kind is not `None`.
class RecyclerEventHandler : public Component, public ClickHandler {
public:
    Ref<RecyclerVerticalScroll> recyclerViewOwner;
    // The row that the cell shows.
    int index = -1;

    void ClickEventSender(const ListEvent::ListCustomEventArgs& args) const;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace marnavo
