#pragma once

#include "base/Math.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class Text;
class TextLocalization;
struct PlayerRecord;

// The row of a player in the friend and tribe member lists. It shares the record with the list, so that what the
// row's menu writes into it stays.
class FriendListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> playerName;
    Ref<TextLocalization> playerLevel;
    // "ID: " and the id, for moderators only. May be absent.
    Ref<Text> playerId;

    void SetData(const Any& data) override;
    const std::shared_ptr<PlayerRecord>& GetData() const { return _data; }
    static bool IsCurrentPlayer(std::string_view name);

protected:
    std::shared_ptr<PlayerRecord> _data;
};

// A friend in the club's list, with when the last gift came.
class SortableFriendListItemRenderer : public FriendListItemRenderer {
public:
    // How many days a gift counts as recent; the friend view sets them.
    static int& GIVERS_OPPORTUNITY();
    static int& HELPERS_OPPORTUNITY();

    Ref<Image> background;
    Color selectedColor;
    Color normalColor;
    Ref<TextLocalization> playerLastGift;
    Ref<TextLocalization> playerLeaguePoint;
    Ref<TextLocalization> playerOrdersScore;
    Ref<Node> giverPart;
    Ref<Node> leaguePart;
    Ref<Node> orderPart;
    Ref<Node> helperPart;

    void SetData(const Any& data) override;

    // The key and argument of the last-gift line for a gift at `receivedAt` (Unix seconds, 0 for never), seen at
    // `utcNow` by a device whose local date is `localToday` (days since 1970).
    static std::pair<std::string, AnyList> LastGiftMessage(std::int64_t receivedAt, std::int64_t utcNow,
                                                           std::int64_t localToday, int giversOpportunity);

private:
    void SetProperLastGiftMessageForFriend();
};

// A member of a tribe, with the badge of an elder or of the creator.
class TribeMemberListItemRenderer : public FriendListItemRenderer {
public:
    Ref<Node> creatorImage;
    Ref<Node> elderImage;
    Ref<TextLocalization> coopPoint;
    Ref<TextLocalization> donationPoint;
    Ref<Image> background;
    Color selectedColor;
    Color normalColor;

    void SetData(const Any& data) override;
};

} // namespace marnavo
