#pragma once

#include "ui/popups/stock/SimpleConfirmPopup.h"

namespace marnavo {

class RewardVideoOffer;

// Asks whether to pay the bundle's "gemCount", which is the accept's `data`. The caller spends the gems.
class ConfirmGemPopup : public SimpleConfirmPopup {
public:
    Ref<TextLocalization> buttonText;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

private:
    int gemCount = 0;
};

// Takes the bundle's "gemCount" in gems or as a video, and then accepts. The bundle may also hold "title", "message",
// "buttonText", "reasonEvent" and "reasonDetails"; none of them is kept from the last opening.
class ConsumeGemPopup : public SimpleConfirmPopup {
public:
    Ref<TextLocalization> buttonText;
    Ref<RewardVideoOffer> video;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

private:
    void OnCreated() override;

    int gemCount = 0;
};

// Tells how much time a video saved. Its bundle: "title", "message" and "time" in seconds.
class TimeSkipAdsWatchedPopup : public SimpleConfirmPopup {
public:
    Ref<TextLocalization> time;
    Ref<Button> okButton;

    void Open(const Any& data) override;

private:
    void SetUpButtons() override;
};

} // namespace marnavo
