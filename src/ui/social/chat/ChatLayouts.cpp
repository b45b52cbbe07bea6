/*
 * Builds the node tree of a chat cell and hands its parts to the cell's ChatItemRenderer, which
 * fills and switches them for each line. The parts of every kind of line are built at once, so one
 * cell can be used for any of them.
 */
#include "ui/effects/FlasherTweener.h"
#include "ui/panels/CustomSlider.h"
#include "ui/skin/Skin.h"
#include "ui/social/chat/ChatItemButtonListTooltipTrigger.h"
#include "ui/social/chat/ChatItemRenderer.h"

namespace marnavo {

using namespace skin;

// One line of the chat: a bubble between two indents, of which the one on the far side shows, or a notice.
void BuildChatCell(Node& cell) {
    auto& line = cell.Add<ChatItemRenderer>();
    // Sits on the same node as the renderer, because that is where it looks for the line when the
    // pointer is released.
    cell.Add<ChatItemButtonListTooltipTrigger>();
    MakeColumn(cell, {.gap = 0, .padding = {0, 6}});
    Node& row = Row(cell, "bubbleRow", {.gap = 0});
    line.ownIndent = Area(row, "ownIndent").Size(260, 10);
    Node& bubble = Column(row, "bubble", {.gap = 6, .padding = {30, 20}}).Grow();
    // Only a starting picture: ShowBubble sets the sprite for own and other lines.
    line.bubleRect = Back(bubble, "chat-bubble-other");
    line.otherIndent = Area(row, "otherIndent").Size(260, 10);

    Node& sender = Row(bubble, "sender", {.gap = 10});
    line.senderObject = sender;
    Node& level = Icon(sender, "level", "xp", 56);
    line.senderLevelText = Number(level, "value", Look::lightSmall).Fill(6, 6);
    line.senderNameText = Label(sender, "name", {}, Look::heading, Anchor::start).Grow();
    // Set on the two labels that hold the players' own words, and not on the game's texts.
    line.senderNameText->ownDirection = true;
    line.messageText = Paragraph(bubble, "message", {}, Look::body, Anchor::start);
    line.messageText->ownDirection = true;

    // The request shares the bubble with the message text, and one of them shows at a time under
    // the same sender and over the same time.
    Node& request = Row(bubble, "request", {.gap = 16});
    line.requestObject = request;
    line.requestProductImage = Icon(request, "product", {}, 100);
    Node& progress = Column(request, "progress", {.gap = 6}).Grow();
    const auto bar = LabelledBar(progress, "bar", Tone::gold).Height(48);
    bar->format = CustomSlider::labelFormat::Ratio;
    line.requestSlider = bar;
    Node& stock = Row(progress, "stock", {.gap = 8});
    Icon(stock, "box", "box", 44);
    line.storageCount = Number(stock, "count", Look::body);
    line.donateButton = TextButton(request, "donate", "donate_button").Width(220);
    line.collectButton = TextButton(request, "collect", "collect_button", Tone::gold).Width(220);

    Node& footer = Row(bubble, "footer", {.gap = 8});
    line.deliveringFlasherIcon = Icon(footer, "delivering", "chat-delivering", 40);
    line.deliveringFlasherIcon->Add<FlasherTweener>();
    line.messageTimeText = Label(footer, "time", {}, Look::small, Anchor::end).Grow();

    // A sibling of the bubble's row and not a part of it, so it can show while the bubble is
    // hidden.
    Node& notice = Row(cell, "notice", {.padding = {24, 8}, .surface = Surface::pill});
    line.notifObject = notice;
    line.notifMessage = Label(notice, "text", {}, Look::lightSmall).Grow();
}

} // namespace marnavo
