#pragma once

#include "shop/ui/ShopTabView.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

class Image;
class RecyclerVerticalScroll;

// The quest tab of the season pass screen: the quests that the bundle wants shown, kept up to date while the tab is
// open. Once the season's quest period is over it shows only its message. The template "QuestView" of the kind
// "seasonpass" builds it into the screen's quest panel.
class QuestView : public ShopTabView, public IRecyclerAware {
public:
    Ref<RecyclerVerticalScroll> recyclerViewVertical;
    // Shown while there is no quest to show; its text child says why.
    Ref<Image> deactiveBackgroundImag;

    // Each time the tab is selected. Nobody waits for it.
    void Open() override;
    void Closed() override;
    Task<> RefreshQuestData();
    Task<> QuestStateUpdatedHandler();
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs&) override {}

private:
    Task<> Refresh();
};

} // namespace marnavo
