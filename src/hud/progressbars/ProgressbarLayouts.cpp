#include "hud/progressbars/OrderProgressbar.h"
#include "hud/progressbars/SingleFactoryProgressbar.h"
#include "ui/buttons/StateButton.h"
#include "ui/panels/CustomSlider.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// Gives the icon at the start of the bar. The caption says what the time is of, where no product's picture does.
Ref<Image> BuildBar(ElementProgressbar& bar, const std::string& sprite, std::string_view caption = {}) {
    Node& row = bar.node();
    MakeArea(row).Size(760, 152);
    MakeRow(row, {.gap = 14, .padding = {28, 0}, .surface = Surface::night});
    const Ref<Image> icon = Icon(row, "subject", sprite, 88);

    Node& timing = Column(row, "timing", {.gap = 2}).Width(330);
    if (!caption.empty())
        Label(timing, "caption", caption, Look::lightSmall).Size(330, 40);
    const Widget<CustomSlider> time = LabelledBar(timing, "time", Tone::turquoise).Size(330, 60);
    time->format = CustomSlider::labelFormat::Time;
    time->reverseMode = true;
    bar.slider = time;

    const Widget<Button> finish = TextButton(row, "finish", "skip_free").Width(250);
    bar.freeLabel = LabelOf(&*finish)->node();
    bar.freeLabel->SetActive(false);
    bar.gemText = Number(finish, "price");
    bar.gemImage = Icon(finish, "icon", "gem", 62);

    Node& hint = Row(row, "hint", {.padding = {28, 10}, .surface = Surface::pill})
                     .Height(64)
                     .At(Anchor::topEnd, {0, 70})
                     .Hidden();
    Label(hint, "label", "finish_tap_again", Look::lightSmall);
    bar.gemButton = finish.node().Add<StateButton>();
    bar.gemButton->statButton = finish;
    bar.gemButton->messageObject = hint;
    return icon;
}

void BuildConstructionBar(Node& root) {
    BuildBar(root.Add<UnderConstructionProgressBar>(), "icon-build", "progressbar_construction");
}

void BuildFactoryBar(Node& root) {
    auto& bar = root.Add<SingleFactoryProgressbar>();
    bar.product = BuildBar(bar, "timer");
}

void BuildOrderBar(Node& root) {
    auto& bar = root.Add<OrderProgressbar>();
    bar.yOffset = -0.09f;
    BuildBar(bar, "timer", "progressbar_next_order");
}

const Template templates[] = {
    {"progressbars", "UnderConstructionProgressBar", BuildConstructionBar},
    {"progressbars", "SingleFactoryProgressbar", BuildFactoryBar},
    {"progressbars", "OrderProgressBar", BuildOrderBar},
};

} // namespace

} // namespace marnavo
