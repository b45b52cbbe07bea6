#pragma once

#include "map/walkers/Character.h"

namespace marnavo {

class WorldSprite;

// Over a customer: the first thing that is wanted, on green when the player has all of the order and on red if not.
class OrderBalloon : public QovrelObject {
public:
    Ref<WorldSprite> background;
    Ref<WorldSprite> icon;
    // Says that more is wanted than the icon shows.
    Ref<WorldSprite> more;

    void Init(CustomerCharacter& customer);
    bool availabled() const;

private:
    void Activate();
    void UpdateRequirements();
    void UpdateColor();
    void SetSortingLayerName();

    Ref<CustomerCharacter> owner;
};

// Over the customer who brings an advertisement.
class AdsOrderBalloon : public QovrelObject {
public:
    Ref<WorldSprite> background;
    Ref<WorldSprite> icon;

    void Init(CustomerCharacter& customer);

private:
    void Activate();
    void UpdateRequirements();

    Ref<CustomerCharacter> owner;
};

} // namespace marnavo
