/*
 * Builds the node trees of the two piggy bank popups and stores the parts that change in the
 * popups' fields. The popups use those fields without checking them, so a builder must set each
 * one before its popup is used. Most buttons get their handlers in the popup classes; the info
 * popup's next button, which has no field, is wired here.
 */
#include "engine/tween/Animator.h"
#include "shop/ui/PiggyBankPopups.h"
#include "shop/ui/PopupPriceLayout.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// Shared by the bar and the row of marks, so that the middle label is centred at 320, where a
// half-filled bar ends.
constexpr float barWidth = 640;

// The bar, with the capacity's half under its middle and the capacity under its end.
void BuildMilestones(Node& parent, PiggyBankPopup& popup) {
    Node& column = Column(parent, "milestones", {.gap = 4}).Width(barWidth);
    popup.slider = Bar(column, "slider", Tone::gold).Size(barWidth, 44);
    Node& marks = Area(column, "marks").Size(barWidth, 50);
    popup.milestone1Text = Label(marks, "half", {}, Look::body).Size(140, 50).At(Anchor::center);
    popup.milestone2Text = Label(marks, "full", {}, Look::body, Anchor::end).Size(140, 50).At(Anchor::end);
}

void BuildDeal(Node& parent, PiggyBankPopup& popup) {
    Node& deal = Row(parent, "deal", {.gap = 30});
    // The okay and purchase buttons share this row, and FillSavings shows at most one of them:
    // okay while the bank fills, purchase once it can be bought. The key keeps the price outside
    // the button, so it can be read in both cases.
    BuildPopupPrice(deal, popup, "piggy_bank_buy");
    popup.okayButton = TextButton(deal, "okay", "ok");
}

void BuildPiggyBank(Node& root) {
    auto& popup = root.Add<PiggyBankPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "bundle_piggy_bank", .width = 1200});
    popup.closeButton = dialog.close;
    popup.helpButton =
        RoundButton(dialog.frame, "help", "skin-glyph-info").Size(96, 96).At(Anchor::topStart, {40, -40});

    Node& savings = Row(dialog.body, "savings", {.gap = 30});
    Icon(savings, "picture", "piggy-bank-large", 180);
    Node& facts = Column(savings, "facts", {.gap = 12});
    Node& saved = Row(facts, "saved", {.gap = 10});
    Icon(saved, "gem", "gem", 72);
    popup.piggyCurrency = Label(saved, "amount", {}, Look::heading).Size(200, 72);
    popup.descriptionText = Paragraph(facts, "description", {}, Look::body).Width(700);
    BuildMilestones(facts, popup);

    Node& time = Row(dialog.body, "time", {.gap = 10});
    // The popup hides this whole row, clock and label together, unless the bank is full.
    popup.remainingTimeObject = time;
    Icon(time, "clock", "timer", 64);
    popup.remainingTimeText = Label(time, "remaining", {}, Look::heading).Size(260, 64);
    BuildDeal(dialog.body, popup);
}

// The three facts of the piggy bank, and a pointer that walks over them: first to the filling, then to the end.
void BuildPiggyBankInfo(Node& root) {
    auto& popup = root.Add<PiggyBankInfoPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "piggy_bank_info_title", .width = 1100});
    popup.closeButton = dialog.close;

    Node& page = Column(dialog.body, "page", {.gap = 16});
    popup.wholeAnimatedObjects = page;
    const std::pair<const char*, const char*> facts[] = {
        {"gem", "piggy_bank_info_fill"}, {"piggy-bank", "piggy_bank_info_buy"}, {"timer", "piggy_bank_info_full"}};
    for (const auto& [sprite, key] : facts) {
        // The left padding of 70 leaves room for the pointer, which starts at 10 and is 60 wide.
        Node& fact = Row(page, key, {.gap = 24, .padding = {70, 0}});
        Icon(fact, "icon", sprite, 90);
        Paragraph(fact, "text", key, Look::body, Anchor::start).Width(760);
    }

    Node& pointer = Area(page, "pointer").Size(60, 60).At(Anchor::start, {10, 106});
    popup.extraTutorialSteps = pointer;
    Icon(Icon(pointer, "back", "skin-round-gold", 60), "arrow", "skin-glyph-right", 36);
    auto& animator = pointer.Add<Animator>();
    // The poses run after this builder has returned, so each keeps its own copy of the Ref.
    const Ref<Node> moved = pointer;
    animator.AddState("first", {.pose = [moved](float) { RectOf(*moved).SetAnchorOffset({10, 106}); }});
    // An icon of 90 and a gap of 16 put the rows 106 apart where the icon sets their height, so
    // 212 is two rows. The offset goes from 106 through 0 at half progress to -106, from the first
    // fact past the second to the third.
    animator.AddState("second", {.duration = 0.4s, .pose = [moved](float progress) {
                                     RectOf(*moved).SetAnchorOffset({10, 106 - 212 * progress});
                                 }});
    // NextSteps fires this trigger by name, so the two texts must stay the same.
    animator.AddTrigger("TransitionToSecondPosition", "second");

    TextButton(dialog.body, "next", "piggy_bank_info_next")
        .node()
        .Get<Button>()
        ->Clicked.Add(&popup, &PiggyBankInfoPopup::NextSteps);
}

// The builders are local to this file and are offered by name through this table.
const Template templates[] = {
    {"popups", "piggyBank_Popup", BuildPiggyBank},
    {"popups", "piggyBankInfo_Popup", BuildPiggyBankInfo},
};

} // namespace
} // namespace marnavo
