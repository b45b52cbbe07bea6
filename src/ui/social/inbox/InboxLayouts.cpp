/*
 * Builds the node trees of the inbox screen, its HUD button and its two popups. A builder adds the
 * component to a node, lays out its children, and stores them in the component's references, which
 * the component's own code then fills, shows and hides. BuildMessageRow and BuildReward are handed
 * to lists as cell builders, while the other builders are entered in the table at the end. A press
 * in a message row goes to InboxItemRenderer, which passes it on to the screen.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/IndicatorZone.h"
#include "ui/effects/ParticleActivator.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/social/inbox/InboxIndicator.h"
#include "ui/social/inbox/InboxPopups.h"
#include "ui/social/inbox/InboxScreen.h"
#include "ui/social/inbox/ServerMessageItem.h"
#include "ui/text/PersianText.h"
#include "ui/tutor/CharacterPopups.h"

namespace marnavo {
namespace {

using namespace skin;

// Each of the item's buttons tells the row its decision word. The sandbox knows both.
void Decides(const Ref<Button>& button, InboxItemRenderer& row, std::string decision) {
    // The word is moved into the handler because the parameter is gone when this returns. The row
    // is held by reference, so the handler is valid only as long as the row lives.
    button->Clicked.Add(&row, [&row, decision = std::move(decision)] { row.InboxItmButtonAction(decision); });
}

// Icon, sender and age over the body, and the buttons of the message's kind at the far side.
void BuildMessageRow(Node& cell) {
    // The renderer sits on the cell and the item on the line inside it. Since the line is also the
    // item's container, Show and Hide switch the line and leave the cell itself active.
    auto& row = cell.Add<InboxItemRenderer>();
    Node& line = MakeRow(cell, {.gap = 20, .padding = {24, 14}, .surface = Surface::card});
    auto& item = line.Add<ServerMessageItem>();
    row.inboxMessageItem = item;
    item.container = line;
    // The same icon is the fallback in ServerMessageItem::SetData, when the message's own icon is
    // not found.
    item.iconImage = Icon(line, "icon", "mentor-icon", 104);

    Node& text = Column(line, "text", {.gap = 4}).Grow();
    Node& header = Row(text, "header", {.gap = 12});
    item.senderText = Label(header, "sender", {}, Look::heading, Anchor::start).Grow();
    item.senderText->ownDirection = true;
    item.dateText = Label(header, "date", {}, Look::small, Anchor::end).Width(260);
    item.bodyText = PersianParagraph(text, "body", Look::body, Anchor::start);

    // Each row gets all the buttons, because a recycled row may show a different kind next.
    // ShowBodyAndButtons picks the ones in view: a gift shows just the wide button labelled
    // "collect", a join request the user's profile with accept and reject.
    Node& actions = Row(line, "actions", {.gap = 12});
    const auto user = RoundButton(actions, "userProfile", "user-login", Tone::turquoise);
    user->Clicked.Add(&row, &InboxItemRenderer::ShowUserProfile);
    item.showUserProfile = user.node();
    const auto tribe = RoundButton(actions, "tribeProfile", "tribe-button-icon", Tone::turquoise);
    tribe->Clicked.Add(&row, &InboxItemRenderer::ShowTribeProfile);
    item.showTribeProfile = tribe.node();

    const auto more = TextButton(actions, "more", "more").Width(300);
    item.moreButton = more;
    item.buttonText = LabelOf(&*more);
    // The word given here is not read: the kinds that show this button put no decision in their
    // form.
    Decides(more, row, "");
    // Accept and reject share one parent, so the item shows or hides the pair with a single call.
    Node& decisions = Row(actions, "acceptReject", {.gap = 12});
    item.acceptReject = decisions;
    item.acceptButton = RoundButton(decisions, "accept", "icon-ok", Tone::green);
    // InboxScreen::AnswerTribeInvitation compares the decision with exactly this word and takes
    // anything else for a refusal.
    Decides(item.acceptButton, row, "accept");
    item.rejectButton = RoundButton(decisions, "reject", "icon-cancel", Tone::red);
    Decides(item.rejectButton, row, "reject");
}

void BuildInboxScreen(Node& root) {
    auto& screen = root.Add<InboxScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "inbox", .width = 1600, .height = 900});
    // The list and the text for an empty inbox lie in the same area. RefreshList shows the text
    // just when there are no messages.
    Node& area = Area(dialog.body, "messages").Grow();
    Back(area, Surface::well);
    const auto list = RecycledList(area, "list", {.cell = BuildMessageRow, .gap = 10}).Fill(20, 20);
    // InboxItmButtonAction sends nothing unless the list is of this kind, so without this line the
    // rows' buttons would do nothing.
    list->listType = ListCustomFeatures::ListKinds::ButtonEvent;
    screen.recyclerView = list;
    screen.inboxEmptyText = Paragraph(area, "empty", "inbox_empty", Look::heading).Fill(120, 200).Hidden();
}

void BuildInboxButton(Node& root) {
    const auto button = RoundButton(root, "button", "black-envelope", Tone::turquoise).Fill();
    auto& indicator = root.Add<InboxIndicator>();
    indicator.button = button;
    indicator.iconImage = IconOf(&*button);
    // The badge is stored both as a node and as a text. It starts hidden.
    const Widget<Text> badge = Badge(root, "badge").At(Anchor::topEnd, {6, 6}).Hidden();
    indicator.notification = badge.node();
    indicator.indicatorText = badge;
    // Must come after iconImage is set, as it takes that icon's node. The rewards of a broadcast
    // gift fly from this place when they are shown without a popup.
    root.Add<IndicatorZone>(IndicatorZone::Kind::inbox, indicator.iconImage->node());
}

void BuildReward(Node& cell) {
    auto& renderer = cell.Add<StorageItemRenderer>();
    MakeColumn(cell, {.gap = 2, .padding = {10, 12}, .surface = Surface::card});
    renderer.icon = Icon(cell, "icon", {}, 110);
    renderer.countText = Number(cell, "count");
}

// The character beside the gift's words, and the rewards under them.
void BuildGiftMessage(Node& root) {
    auto& popup = root.Add<GiftMessagePopup>();
    // There is no close button, so the collect button is the one way out drawn here. Other ways of
    // closing still grant the rewards, through GiftMessagePopup::Closed.
    const Dialog dialog = PopupDialog(popup, {.title = "gift_message_title", .width = 1300, .closeButton = false});
    Node& row = Row(dialog.body, "speaker", {.gap = 40});
    Node& character = Area(row, "character").Size(300, 440);
    auto& mentor = character.Add<SkeletonImage>();
    ShowCharacter(mentor, "mentor");
    popup.mentorSkeleton = mentor;
    Node& words = Column(row, "words", {.gap = 28}).Width(780);
    popup.bodyMessage = Paragraph(words, "message");
    // The flights of collected rewards start at this list's position.
    popup.rewardList = RowList(words, "rewards", {.cellSize = {170, 190}, .cell = BuildReward});
    popup.particleActivator = Celebration(words);
    popup.collectButton = TextButton(words, "collect", "collect").Width(420);
}

void BuildChatSendMessageError(Node& root) {
    auto& popup = root.Add<ChatSendMessageErrorPopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1100});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");
    Node& buttons = Row(dialog.body, "buttons", {.gap = 40});
    // Built every time, then shown or hidden by ChatSendMessageErrorPopup::Open according to the
    // reason, which also binds its click.
    const auto verify = TextButton(buttons, "verify", "chat_send_message_error_popup_phone_verify_button").Width(460);
    popup.acceptPhoneVerifyButton = verify;
    popup.acceptPhoneVerifyText = LabelOf(&*verify);
    const auto cancel = TextButton(buttons, "cancel", "chat_send_message_error_popup_cancel_button", Tone::red);
    popup.cancelButton = cancel;
    popup.cancelText = LabelOf(&*cancel);
}

const Template templates[] = {
    {"screens", "inbox_Screen", BuildInboxScreen},
    {"others", "InboxButton", BuildInboxButton},
    {"popups", "giftMessage_Popup", BuildGiftMessage},
    {"popups", "chatSendMessageError_Popup", BuildChatSendMessageError},
};

} // namespace
} // namespace marnavo
