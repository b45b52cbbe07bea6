#pragma once

#include "base/Math.h"
#include "model/Requirements.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class ListUI;
class Text;
class TextLocalization;
struct CoopShipProposal;

// A row of the event's ship list: the proposal, and whether the player's choice of it waits for the server.
struct ShipItemRendererData {
    std::shared_ptr<CoopShipProposal> shipProposal;
    bool waitingMode = false;
};

// A ship that the event proposes: its cargo and finish score, and the tag and name of the tribe that took it. A free
// ship sways and bobs; a taken one only bobs, half as high.
class CoopShipItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> tribeTag;
    Ref<Image> shipImage;
    Ref<TextLocalization> score;
    Ref<TextLocalization> tribeName;
    Ref<ListUI> requirementsList;
    Ref<Node> waitingImageObject;
    Seconds shipAnimationDuration = 2s;
    float shipAnimationRotationDegree = 12;
    float shipAnimationHeight = 3;

    Vec3 startingShipPos;
    ShipItemRendererData data;

    void SetData(const Any& row) override;
    bool isReserved() const { return _isReserved; }
    const std::shared_ptr<CoopShipProposal>& GetShipProposal() const { return data.shipProposal; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void SetAppearance();
    void StartShipAnimaton();
    void StopShipAnimation();
    void Bob(float height);
    void Sway();

    bool _isReserved = false;
    Timer swayStart;
};

// One of the rewards offered for the tribe's points: its items' icons and the first item's count, fading in.
class CoopRewardButtonItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> button;
    Ref<TextLocalization> count;
    Ref<Node> resourceGrid;
    std::vector<Ref<Image>> resourceImages;
    Requirements requirements;

    void SetData(const Any& row) override;

private:
    void SetAlpha(float alpha);
};

struct CoopShipRankingItemData {
    std::string playerName;
    int point = 0;
};

// A player on the board of the tribe's coop ship.
class CoopShipRankingItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> playerName;
    Ref<Text> point;

    void SetData(const Any& row) override;
};

// A past event; its labels keep the texts of their template.
class CoopHistoryListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> eventScore;
    Ref<TextLocalization> eventDate;

    void SetData(const Any& /*row*/) override {}
};

} // namespace marnavo
