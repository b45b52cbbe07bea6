/*
 * Lists the stored goods, shows how full the storage is, and offers to sell a product or upgrade
 * the building. RefershElements rebuilds everything from the player's stock; it runs on resource
 * changes while the screen is open, after a sale, after an upgrade and when the season pass perk
 * changes. The products list it leaves behind is also what a click index refers to.
 */
#include "hud/trade/StorageScreen.h"

#include "base/ScopeGuard.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "map/buildings/Storage.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "ui/effects/ParticleActivator.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {

void StorageScreen::OnCreated() {
    upgradeButton->Clicked.Add(this, [this] {
        Upgrade("storage_upgrade_requirements_header", "storage_upgrade_requirements_info",
                "storage_upgrade_confirm_button");
    });
    seasonPassPerkPrefab->PerkChanged.Add(this, &StorageScreen::RefershElements);
}

void StorageScreen::Open(const ScreenArgs* args) {
    // The close that follows an upgrade must not end a later visit.
    delayedClose.Cancel();
    // Opened without a building, the screen falls back to the one storage, so the code that
    // follows has an owner.
    if (!owner)
        owner = _storageManager()->storage();
    recyclerViewVertical->owner = this;
    MapElementScreen::Open(args);
    // Paired with the removal in StartClosing; AddIfAbsent keeps repeated opening from refreshing
    // twice per change.
    _player()->ResourceGUIUpdate.AddIfAbsent(this, &StorageScreen::RefershElements);
}

void StorageScreen::OnPushTransitionCompleted() {
    MapElementScreen::OnPushTransitionCompleted();
    recyclerViewVertical->RefreshCells();
}

void StorageScreen::RefershElements() {
    const StorageBank& stock = _player()->storage;
    upgradeButton->node().SetActive(CanUpgradeLevel());
    storageEmptyText->SetActive(stock.sum() <= 0);

    products.clear();
    for (const ResourceType item : stock.allKeis())
        if (stock.Count(item) > 0)
            products.Add(item, stock.Count(item));
    // Largest stock first. The sort is stable, so equal counts keep the order of the stock's keys:
    // 5, 9, 5 becomes 9, 5, 5, with the first 5 still ahead.
    std::ranges::stable_sort(products, std::greater(), &Requirement::count);
    recyclerViewVertical->AddDataToSource(products);
    recyclerViewVertical->RefillCells();

    seasonPassPerkPrefab->node().SetActive(seasonPassPerkPrefab->isEnabled());
    UpdateText();
}

void StorageScreen::StartClosing() {
    MapElementScreen::StartClosing();
    _player()->ResourceGUIUpdate.Remove(this, &StorageScreen::RefershElements);
}

void StorageScreen::ShowUpgradeAppearance() {
    // A second upgrade within three seconds starts the wait afresh instead of being cut short by
    // the first timer.
    delayedClose.Cancel();
    MapElementScreen::ShowUpgradeAppearance();
    GUIAnimator::Reward(ResourceType::storage, CapacityGained(), upgradeButton->node().position(), 1s, 1s,
                        /*is3D=*/false);
    RefershElements();
    particleActivator->StartParticleSystem();
    delayedClose = After(3s, [this] {
        if (opened)
            Close();
    });
}

void StorageScreen::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    // Shields the lookup below from an index that no longer fits, as the list can shrink between
    // refreshes.
    if (args.selectedIndex < 0 || args.selectedIndex >= CountOf(products))
        return;
    const AnyMap bundle{{"storage", _storageManager()->storage()},
                        {"requirment", products[args.selectedIndex]},
                        {"overlayEnabled", true}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::systemSell, bundle)
        ->OnAccept.Add(this, &StorageScreen::RefershElements);
}

void StorageScreen::UpdateText() const {
    constexpr Color gold = Color::Rgb(0xFFEB04);
    usedCapacityText->SetText(Localization::GetNumbers(_player()->storageCurrentCapacity()));
    maxCapacityText->SetText(Localization::GetNumbers(_storageManager()->storageCapacity()));
    // Gold needs the perk to be both enabled and unlocked; otherwise the default colour is set
    // again, which undoes an earlier gold.
    maxCapacityText->SetColor(seasonPassPerkPrefab->isEnabled() && seasonPassPerkPrefab->isUnlocked() ? gold : Color());
}

bool StorageScreen::CanUpgradeLevel() {
    Storage& storage = *_storageManager()->storage();
    return !storage.isMaxedLevel() && storage.GetVariable("canUpgradeLevel").AsBool();
}

// Expects the level to be raised already and measures the step just taken. If level 3 holds 150
// and level 2 holds 100, the result is 50.
int StorageScreen::CapacityGained() {
    Storage& storage = *_storageManager()->storage();
    const int capacity = storage.capacity();
    // The guard copies the level before it is lowered and puts it back on leaving, after the
    // result has been computed. Without it the storage would stay one level too low.
    const ScopeGuard restore([&storage, level = storage.level()] { storage.SetLevel(level); });
    storage.SetLevel(storage.level() - 1);
    return capacity - storage.capacity();
}

} // namespace marnavo
