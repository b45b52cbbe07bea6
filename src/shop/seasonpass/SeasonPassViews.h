#pragma once

#include "shop/ui/ShopTabView.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

class Image;
class PassRoadPack;
class RecyclerVerticalScroll;
struct Perk;

// The road tab: one row per pack, scrolled to the first, with each row's bar set from where the pass currency stands.
class PassRoadView : public ShopTabView {
public:
    Ref<ListUI> bundlesItemsList;

    void Open() override;
    void Closed() override;
    Task<std::optional<std::vector<std::shared_ptr<PassRoadPack>>>> RefreshPassRoadData();
    void SetSlideState();

private:
    Task<> Fill();
    void BundleItemsList_InitializeCompeletedHandler();
    void HandleOnPassCurrencyGUIUpdate() { SetSlideState(); }
    void PassRoadStateUpdatedHandler() { RefreshOnStateUpdate(); }
    Task<> RefreshOnStateUpdate();
    void BundleItemsList_ChangedHandler() {}
};

// The perks tab, or the season's end.
class PerksView : public ShopTabView, public IRecyclerAware {
public:
    Ref<RecyclerVerticalScroll> recyclerViewVertical;
    Ref<Image> deactiveBackgroundImag;
    std::vector<std::shared_ptr<Perk>> perkCache;

    void Open() override;
    void RefreshPerksData();
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs&) override {}
};

} // namespace marnavo
