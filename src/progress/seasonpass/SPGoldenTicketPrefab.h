#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

class TextLocalization;

// Marks what a perk of the season pass improves: golden once the perk is unlocked, a ticket to the pass before. The
// screen that carries it names the perk.
class SPGoldenTicketPrefab : public QovrelObject {
public:
    std::string perkName;
    // Either may be absent.
    Ref<Node> purchasedGameObject;
    Ref<Node> notPurchasedGameObject;
    Ref<TextLocalization> perkButtonDescription;
    // After each change of the perks, once the element shows it.
    Event<> PerkChanged;

    bool isEnabled() const;
    bool isUnlocked() const;
    void UpdateUI();
    void OnClick();

private:
    void OnCreated() override;
};

} // namespace marnavo
