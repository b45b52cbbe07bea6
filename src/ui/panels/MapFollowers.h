#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

class Button;
class Text;
class TextLocalization;

// Tells whose city is shown.
class CityOwnerPanel : public LoadingStateHandler {
public:
    Ref<Button> rankingButton;
    Ref<Button> viewProfileButton;
    Ref<Text> levelText;
    Ref<Text> rankText;
    Ref<TextLocalization> playerName;

private:
    Task<> OnMapLoaded() override;
};

// Switches the objects that differ while another player's map is visited.
class MapVisitUISetter : public LoadingStateHandler {
public:
    std::vector<Ref<Node>> showOnMapVisitObjects;
    std::vector<Ref<Node>> hideOnMapVisitObjects;

private:
    Task<> OnMapLoaded() override;
};

// Hides `target` while the map is in edit mode.
class EditModeListener : public LoadingStateHandler {
public:
    Ref<Node> target;

private:
    Task<> OnLoaderKilled() override;
};

} // namespace marnavo
