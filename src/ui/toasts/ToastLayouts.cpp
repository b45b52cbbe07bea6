/*
 * Registers the toast templates, which share one builder and differ only in the component that
 * they put on the root.
 */
#include "engine/widgets/layout/SizeHints.h"
#include "ui/skin/PressEffect.h"
#include "ui/skin/Skin.h"
#include "ui/toasts/DefaultToast.h"

namespace marnavo {
namespace {

using namespace skin;

template <class Toast>
void BuildToast(Node& root) {
    auto& toast = root.Add<Toast>();
    MakeRow(root, {.padding = {36, 22}, .surface = Surface::parchment}).Width(860).At(Anchor::top, {0, -140});
    toast.button = MakeButton(root);
    // DefaultToast switches the button off as the toast slides out and on again only once it has
    // slid in, so greying would show during the movement.
    root.Get<PressEffect>()->greyWhenOff = false;
    toast.icon = Icon(root, "icon", {}, 104);
    toast.iconLayoutElement = toast.icon->node().template Get<SizeHints>();
    toast.bodyText = Paragraph(root, "text", {}, Look::body, Anchor::start);
}

const Template templates[] = {
    {"toasts", "simple_Toast", BuildToast<SimpleToast>},
    {"toasts", "achievement_Toast", BuildToast<AchievementToast>},
};

} // namespace

} // namespace marnavo
