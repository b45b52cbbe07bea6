/*
 * Declares the screen over the warehouse's stock, a recycled list whose row events arrive through
 * IRecyclerAware. BuildStorage in the layouts adds this component to the root node and fills the
 * public references.
 */
#pragma once

#include "hud/MapElementScreen.h"
#include "model/Requirements.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

class Button;
class ParticleActivator;
class SPGoldenTicketPrefab;
class Text;

// What the warehouse holds, largest stock first. A tap on a good offers to sell it.
class StorageScreen : public MapElementScreen, public IRecyclerAware {
public:
    // A builder has to assign all of these references; the class itself gives them no widgets.
    Ref<Button> upgradeButton;
    Ref<RecyclerVerticalScroll> recyclerViewVertical;
    Ref<Node> storageEmptyText;
    Ref<Text> usedCapacityText;
    Ref<Text> maxCapacityText;
    // BuildStorage switches its playOnEnable off, so enabling the node does not start the effect.
    Ref<ParticleActivator> particleActivator;
    Ref<SPGoldenTicketPrefab> seasonPassPerkPrefab;

    void Open(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void RefershElements() override;
    void StartClosing() override;
    void ShowUpgradeAppearance() override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

protected:
    void OnCreated() override;

private:
    void UpdateText() const;
    static bool CanUpgradeLevel();
    static int CapacityGained();

    Requirements products;
    Timer delayedClose;
};

} // namespace marnavo
