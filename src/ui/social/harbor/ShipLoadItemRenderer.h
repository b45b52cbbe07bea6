#pragma once

#include "ui/popups/BaseConfirmPopup.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Button;
class ButtonTrainingListener;
class CustomSlider;
class Image;
class Ship;
class Text;
class TextLocalization;
class Requirement;
struct ShipOrderLine;

// One line of a ship's cargo: the good and its count per slot, the filled slots of all, the player's stock of it and
// an arrow that tells whether a slot can be loaded. A press loads one slot; what the player lacks can be bought.
class ShipLoadItemRenderer : public BaseItemRenderer {
public:
    Ref<Button> loadButton;
    Ref<Image> productImage;
    Ref<TextLocalization> needsText;
    Ref<CustomSlider> availableSlider;
    Ref<Image> deliverButtonImage;
    Ref<Node> fullText;
    Ref<TextLocalization> storageText;
    Ref<ButtonTrainingListener> trainingListener;
    float fullAlpha = 0.7f;
    Seconds delayOnOpen = 0.4s;
    Seconds sliderUpdateDuration = 0.8s;

    std::shared_ptr<ShipOrderLine> shipLine;
    std::shared_ptr<ShipOrderLine> oldShipLine;
    std::int64_t productID = 0;

    void SetData(const Any& data) override;
    // True when a slot was loaded, false when the popup that sells what is missing opened instead.
    virtual bool SendLoadEvent(const BaseConfirmPopup::BasePopupArgs* args);
    // A line whose good the game does not know can be neither shown nor loaded.
    bool knownProduct() const { return known; }

protected:
    void OnEnabled() override;
    void OnStart() override;
    virtual void FireShipLoadSlotEvent() {}
    // The ship that the variant follows, and the type of its lines.
    virtual Ship* ship() const = 0;
    virtual int shipType() const = 0;

    void RefereshElements();
    void SetView();
    // Applies the load's effects locally through the harbor's script event of that name.
    void FireLoadScriptEvent(const char* eventName) const;

private:
    void Ship_Update(Ship* sender);
    void BuyRequirementsPopup_Accept(BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args);
    void ShowLoad();
    void SetSliderValue(float value);

    bool known = true;
};

// A line of the harbor's own ship.
class HarborShipLoadItemRenderer : public ShipLoadItemRenderer {
protected:
    void FireShipLoadSlotEvent() override;
    Ship* ship() const override;
    int shipType() const override { return 0; }
};

// A line of the tribe's coop ship.
class CoopShipLoadItemRenderer : public ShipLoadItemRenderer {
protected:
    void FireShipLoadSlotEvent() override;
    Ship* ship() const override;
    int shipType() const override { return 3; }
};

// One row of a ship's board: the rank, the name and the score of a member, the player's own row marked.
class ShipRankItemRenderer : public BaseItemRenderer {
public:
    Ref<Text> rankText;
    Ref<TextLocalization> nameText;
    Ref<Text> scoreText;
    Ref<Image> background;

    void SetData(const Any& data) override;
};

// One good of a ship's cargo, with its count.
class ShipListResourceItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> productCount;
    Ref<Image> productIcon;
    std::shared_ptr<Requirement> requirement;

    void SetData(const Any& data) override;
};

} // namespace marnavo
