/*
 * Builds the hint line as a template and drives it from two events of TrainingManager2. Showing
 * stores the key, sets the text and moves the animator's state to 1; hiding moves it back to 0,
 * but only for the stored key.
 */
#include "progress/training/LessonHint.h"

#include "engine/tween/Animator.h"
#include "engine/widgets/GraphicGroup.h"
#include "progress/training/TrainingManager2.h"
#include "ui/skin/Skin.h"
#include "ui/skin/Unfolding.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

void BuildLessonHint(Node& root) {
    using namespace skin;
    auto& hint = root.Add<LessonHint>();
    RectOf(root).Stretch();
    // One line along the top edge, above the title of whatever screen is open.
    Node& banner = Row(root, "hint", {.gap = 16, .padding = {28, 6}, .surface = Surface::parchment})
                       .Size(1480, 68)
                       .At(Anchor::top, {0, -2});
    Icon(banner, "icon", "icon-task", 56);
    hint.message = Label(banner, "message").Size(1340, 56);
    // The line lies over screens in use, so it must not take their touches.
    banner.Add<GraphicGroup>().takesTouches = false;

    hint.animator = Unfolding(root, banner);
}

const Template lessonHint("others", "LessonHint_Group", BuildLessonHint);

} // namespace

void LessonHint::OnStart() {
    TrainingManager2& lessons = *TrainingManager2::instance();
    lessons.OnHintShowEvent.Add(this, &LessonHint::TrainingManager2_OnHintShow);
    lessons.OnHintHideEvent.Add(this, &LessonHint::TrainingManager2_OnHintHide);
}

void LessonHint::TrainingManager2_OnHintShow(const std::string& key) {
    hintKey = key;
    message->SetText(true, key);
    animator->SetFloat("state", 1);
}

void LessonHint::TrainingManager2_OnHintHide(const std::string& key) {
    // If hint A is followed by B, hintKey holds B, and a late hide of A ends here with B still
    // shown.
    if (key != hintKey)
        return;
    hintKey.clear();
    animator->SetFloat("state", 0);
}

} // namespace marnavo
