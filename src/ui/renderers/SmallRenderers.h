#pragma once

#include "ui/renderers/BaseTabButtonItemRenderer.h"

namespace marnavo {

class Text;

// One statistic of a player's profile.
struct PlayerProfileExtensionItem {
    // A key.
    std::string Label;
    int Value = 0;
};

class PlayerProfileExtensionItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> Label;
    Ref<Text> Value;

    void SetData(const Any& data) override;
};

// An answer of a confirmation list; its row is the answer's key.
class ConfirmListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> labelText;

    void SetData(const Any& data) override;
};

// For both, the row is the tab's number.
class ClubTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    void SetData(const Any& data) override;
};

class SettingsTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    void SetData(const Any& data) override;
};

} // namespace marnavo
