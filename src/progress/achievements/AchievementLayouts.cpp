/*
 * Builds the node trees of the achievements popup: a dialog with a vertical list, whose rows come
 * from a cell builder and hold a reward list with a cell builder of its own. Each builder adds its
 * component and then stores the nodes it makes in that component's fields, so the popup and the
 * renderers can fill and toggle them later without searching the tree. Texts and pictures that
 * depend on the data stay empty here.
 */
#include "engine/tween/Tween.h"
#include "progress/achievements/AchievementPopup.h"
#include "ui/panels/CustomSlider.h"
#include "ui/renderers/AchievementItemRenderer.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float starSize = 52;

void BuildMedal(AchievementItemRenderer& cell, Node& parent) {
    Node& medal = Area(parent, "medal").Size(210, 200);
    cell.icon = Icon(medal, "icon", {}, 138).At(Anchor::bottom, {0, 2});
    cell.starsGrid = Area(medal, "stars").Size(4 * starSize, starSize).At(Anchor::top, {0, -22});
    // For i from 0 to 3 the offsets are -72, -24, 24 and 72: steps of 48, so neighbouring stars of
    // 52 overlap by 4 and the row stays centred.
    for (int i = 0; i < AchievementItemRenderer::starCount; ++i)
        cell.starImages[i] = Icon(*cell.starsGrid, "star" + std::to_string(i + 1), "achievement-star", starSize)
                                 .At(Anchor::center, {(i - 1.5f) * (starSize - 4), 0});
}

void BuildRewardCell(Node& root) {
    auto& cell = root.Add<StorageItemRenderer>();
    const Slot slot = ItemSlot(root, "slot");
    slot.box.Fill();
    cell.icon = slot.icon;
    cell.countText = slot.count;
}

void BuildAchievementCell(Node& root) {
    auto& cell = root.Add<AchievementItemRenderer>();
    MakeRow(root, {.padding = {24, 10}, .surface = Surface::card});
    BuildMedal(cell, root);

    Node& texts = Column(root, "texts", {.gap = 6}).Width(500).Grow();
    cell.headerText = Label(texts, "header", {}, Look::heading, Anchor::start);
    cell.messageText = Label(texts, "message", {}, Look::body, Anchor::start);
    cell.rewardList = RowList(root, "rewards", {.cellSize = {124, 124}, .cell = BuildRewardCell, .gap = 10});

    // Bar, button and tick share one area and lie over each other, so the last two start hidden.
    Node& state = Area(root, "state").Size(340, 140);
    cell.progressbar = LabelledBar(state, "progress").Width(330);
    cell.progressbar->format = CustomSlider::labelFormat::Ratio;
    cell.collectButton = TextButton(state, "collect", "achievement_collect", Tone::gold).Width(280).Hidden();
    cell.achievementCompletedImage = Icon(state, "completed", "icon-ok", 120).Hidden();
}

// Stars that twinkle down both sides of the frame.
Node& BuildCelebration(Node& frame) {
    Node& celebration = Area(frame, "celebration").Fill().Hidden();
    for (int i = 0; i < 14; ++i) {
        const float size = 64 + 22.0f * (i % 3);
        // Odd stars go to the right edge and even ones to the left. The distance runs 10, 36, 62,
        // 10, 36 and repeats, while the height falls from 330 to -424.
        const Vec2 offset{(i % 2 ? 1 : -1) * (10 + 26.0f * (i % 5 % 3)), 330 - 58.0f * i};
        Node& star =
            Icon(celebration, "star", "achievement-star", size).At(i % 2 ? Anchor::end : Anchor::start, offset);
        star.SetLocalAngles({0, 0, 25.0f * i});
        // Durations run from 0.45 to 0.8 seconds, so neighbouring stars fall out of step.
        Tween::ScaleTo(star, {.x = 0.3f, .y = 0.3f}, 0.45s + 0.07s * (i % 6)).Easing(Ease::inSine).PingPong();
    }
    return celebration;
}

void BuildAchievements(Node& root) {
    auto& popup = root.Add<AchievementPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "popup_achievement_title", .width = 1720, .height = 940});
    popup.list =
        VerticalList(dialog.body, "achievements", {.cellSize = {1500, 220}, .cell = BuildAchievementCell}).Grow();
    popup.celebrationObject = BuildCelebration(dialog.frame);
}

const Template achievements("popups", "achievement_Popup", BuildAchievements);

} // namespace
} // namespace marnavo
