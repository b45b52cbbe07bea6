#include "engine/scene/Template.h"
#include "engine/widgets/SkeletonImage.h"
#include "hud/orders/AdsOrderScreen.h"
#include "hud/orders/OrderScreen.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/TooltipTriggers.h"
#include "ui/tutor/ButtonListeners.h"

namespace marnavo {
namespace {

using namespace skin;

// An icon and its amount. Gives the amount; `zone` becomes the icon.
Ref<TextLocalization> Pay(Node& parent, const std::string& item, Ref<Node>& zone) {
    Node& pay = Row(parent, item, {.gap = 8});
    zone = Icon(pay, "icon", item, 76);
    return Label(pay, "amount", {}, Look::heading, Anchor::start).Width(130);
}

void BuildCustomer(OrderScreen& screen, Node& content) {
    Node& customer = Area(content, "customer").Size(560, 860).At(Anchor::bottomStart, {70, 40});
    Node& feet = Area(customer, "figure").Size(10, 10).At(Anchor::bottom);
    feet.SetLocalScale(Vec3::Uniform(1.15f));
    screen.skeleton = feet.Add<SkeletonImage>();

    Node& speech = Column(customer, "speech", {.padding = {40, 32}, .surface = Surface::parchment})
                       .Width(560)
                       .At(Anchor::bottom, {0, 620});
    screen.infoText = Paragraph(speech, "talk");
}

void BuildRequirementCell(Node& cell) {
    auto& renderer = cell.Add<RequirementItemRenderer>();
    cell.Add<OrderRequirementTooltipTrigger>();
    renderer.availableColor = color::good;
    MakeColumn(cell, {.gap = 0, .padding = {8, 12}, .surface = Surface::card});
    renderer.icon = Icon(cell, "icon", {}, 120);
    Node& counts = RatioRow(cell, "counts");
    renderer.currentText = Number(counts, "current", Look::body);
    renderer.maxText = Number(counts, "needed", Look::body);
}

void BuildOrderPanel(OrderScreen& screen, Node& panel) {
    screen.requirementsListUI =
        RowList(panel, "requirements", {.cellSize = {160, 200}, .cell = BuildRequirementCell, .gap = 12});
    Divider(panel);
    Label(panel, "payTitle", "order_pay", Look::small);
    Node& pay = Row(panel, "pay");
    screen.moneyText = Pay(pay, "money", screen.moneyZone);
    screen.xpText = Pay(pay, "xp", screen.xpZone);

    Node& buttons = Row(panel, "buttons");
    screen.fillButton = TextButton(buttons, "fill", "order_fill_button").Width(300);
    screen.fillButton->node().Add<ButtonTrainingListener>().key = {"point_deliver_order"};
    screen.refreshButton = TextButton(buttons, "refuse", "order_refuse_button", Tone::red).Width(240);
}

void BuildOrder(Node& root) {
    auto& screen = root.Add<OrderScreen>();
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    const Dialog dialog = ScreenDialog(screen, {.title = "order_title", .width = 700});
    PinTo(dialog.frame, Anchor::end, {-150, -40});
    screen.rightPanel = Column(dialog.body, "order");
    BuildOrderPanel(screen, *screen.rightPanel);
    screen.waitingPanel = Paragraph(dialog.body, "waiting", "order_waiting").Hidden();
    AddLinkButtons(screen, dialog.frame);
    BuildCustomer(screen, root);
}

void BuildAdsOrder(Node& root) {
    auto& screen = root.Add<AdsOrderScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "ads_order_title", .width = 900, .closeButton = false});
    Node& banner = Area(dialog.body, "banner").Size(760, 400);
    Back(banner, Surface::well);
    screen.adsButton = MakeButton(banner);
    screen.moneyText = Pay(dialog.body, "money", screen.moneyZone);

    const auto reward = TextButton(dialog.body, "reward", {}, Tone::gold).Width(360);
    screen.RewardButton = reward;
    screen.rewardButtonChildrenDisable = Label(reward, "waiting", "ads_order_wait", Look::light).Fill(24, 16);
    screen.rewardButtonChildrenEnable = Label(reward, "ready", "ads_order_collect", Look::light).Fill(24, 16).Hidden();
}

const Template order("screens", "order_Screen", BuildOrder);
const Template adsOrder("screens", "adsOrder_Screen", BuildAdsOrder);

} // namespace
} // namespace marnavo
