#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class AnimatedButton;
class CustomSlider;
class ListUI;
class TextLocalization;

// Shows the buildings and the products that a level brings.
class LevelUnlocksPopup : public BasePopup {
public:
    Ref<ListUI> buildingList;
    Ref<ListUI> productList;
    // What is hidden with an empty list, and with both.
    Ref<Node> buildingSection;
    Ref<Node> productSection;
    Ref<Node> unlocksHeading;

protected:
    // Gives the number of lists that have something to show.
    int ShowUnlocks(const AnyList& buildings, int level);
};

// Celebrates the level that the TrainingManager has just given. Accepting takes that level back and lets the rules
// script give it again, with the rewards.
class LevelupPopup : public LevelUnlocksPopup {
public:
    Ref<ListUI> rewardList;
    Ref<TextLocalization> levelup;
    Ref<AnimatedButton> okButton;
    // Holds the three lists.
    Ref<Node> panel;

    void Open(const Any& data) override;

private:
    void OnStart() override;
    void GrowOkButton();
    void ShowRewards();
    static void SetUserPrefsForNewBadges();
    void Accept();
    Task<> Rewards_Animation();
    void CloseLevelupPopup() { Close(); }
};

// How far the next level is, and what it will bring.
class NextLevelInfoPopup : public LevelUnlocksPopup {
public:
    Ref<CustomSlider> slider;
    Ref<Button> okButton;

    void Open(const Any& data) override;

private:
    void OnStart() override;
};

} // namespace marnavo
