#pragma once

#include "core/events/BuildingEvent.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class BuildingHeader;
class Button;
class Requirements;

// A screen about one element of the map. With the gradient overlay it brings that element to the middle of the view.
class MapElementScreen : public BaseScreen {
public:
    // May be absent.
    Ref<BuildingHeader> header;
    bool hideOnMove = true;

    // Drops the old owner's listeners, deselects it, binds the new owner and calls RefershElements.
    void Set(const ScreenArgs* args) override;
    void Closed() override { RemoveListeners(); }
    bool DeselectOwner() override;

    // Runs while `owner` is still the element that was listened to. An override calls this one too.
    virtual void RemoveListeners();
    // Asks the player to pay for the building's next level. The three are keys.
    virtual void Upgrade(const std::string& title, const std::string& message, const std::string& buttonText);
    // After an upgrade that took place.
    virtual void ShowUpgradeAppearance();

    Ref<MapElement> mapElement() const { return owner; }
    // Empty when the owner is no building.
    Ref<Building> building() const;

protected:
    // Where the gradient overlay brings the view: the middle of the owner's footprint.
    virtual Vec3 CameraTarget() const;
    // The tick that puts the owner down is grey while the owner, being placed, stands where it cannot stay.
    void ShowWhetherOwnerFits(Button& accept, bool placing) const;
    // Whether the owner's tiles are free where it stands.
    bool OwnerFits() const;

private:
    void CenterCameraOnOwner() const;
    void Building_MoveHandler(MapElement* sender, const BuildingEvent::MoveEventArgs& args);
    void UpgradePopup_AcceptHandler(BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args);

    // What the last upgrade cost, read before the level rose.
    std::shared_ptr<Requirements> spentRequirements;
};

} // namespace marnavo
