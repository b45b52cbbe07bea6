/*
 * Writes population, storage fill and likes into their counters, first from the current state and
 * then at each change event. Population and likes start when the map has loaded, storage when the
 * loader is gone.
 */
#include "hud/indicators/SimpleIndicators.h"

#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/StorageBank.h"
#include "ui/localization/Localization.h"

namespace marnavo {

Task<> PopulationIndicator::OnMapLoaded() {
    UpdateLabel(_player()->population());
    _player()->PopulationGUIUpdate.Add(this, [this](const PlayerEvent::PlayerGUIUpdateArgs& args) {
        UpdateLabel(_player()->population());
        PunchIfAnimated(args);
    });
    return {};
}

Task<> StorageIndicator::OnLoaderKilled() {
    ShowFill();
    // The ratio has two sources, so a new capacity redraws it just as a new stock does.
    _storageManager()->OnCapacityChange.Add(this, &StorageIndicator::ShowFill);
    _player()->ResourceGUIUpdate.Add(this, [this](const PlayerEvent::PlayerGUIUpdateArgs& args) {
        PunchIfAnimated(args);
        ShowFill();
    });
    return {};
}

void StorageIndicator::ShowFill() {
    // A sum below zero counts as 0.
    UpdateLabel(Localization::GetRatio(std::max(_player()->storage.sum(), 0), _storageManager()->storageCapacity()));
}

Task<> LikeIndicator::OnMapLoaded() {
    UpdateLabel(_player()->likesReceivedTotal());
    _player()->OnLikeChanged.Add(this,
                                 [this](const PlayerEvent::PlayerChangesArgs& args) { UpdateLabel(args.newValue); });
    return {};
}

} // namespace marnavo
