#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

class Button;
class CustomSlider;
class Factory2;
class Image;
class Producer;
class StateButton;
class Text;
class TextLocalization;

// The product that a factory is making, with its countdown and the two ways to hurry it: gems, or a video.
class ProducerProgressbar : public QovrelObject {
public:
    Ref<Image> productImage;
    Ref<CustomSlider> slider;
    Ref<StateButton> finishButton;
    // The finish button shows the price with its gem, or the free label.
    Ref<TextLocalization> gemText;
    Ref<Node> gemImage;
    Ref<Node> idleMessage;
    Ref<TextLocalization> storageFullMessage;
    Ref<Button> adsButtonReady;
    Ref<Button> adsButtonNotReady;
    Ref<Text> adsTimer;
    Ref<TextLocalization> adsReadyText;

    // May be called at any time, and works everything out anew.
    void Init(Factory2& shown);
    void Close();
    // The first tap on a price only arms the button.
    void FinishProduction();

private:
    void OnCreated() override;
    // Null unless a product has time left.
    std::shared_ptr<Producer> running() const;
    void Producing(bool state);
    void Producer_TimeChangeHandler();
    void SwitchFree(bool free);
    Task<> updateVideoAdsButtons();
    void ShowVideoAdsButtons();
    void TimeSkipAdsClickerHandler(bool canWatchVideo);
    void WatchAdConfirmPopup_AcceptHandler();

    Ref<Factory2> factory;
    std::weak_ptr<Producer> followed;
    // The bundle's last answer.
    bool canShowTimeSkipVideoAds = false;
};

} // namespace marnavo
