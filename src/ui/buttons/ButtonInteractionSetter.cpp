/*
 * Locks buttons by disabling them and remembers which, so that buttons disabled for other reasons
 * are not switched on when the lock is lifted. DisableButtonsExcept searches the current world and
 * passes over those listed or exempt by tag, while SetTaggedButtonsUnlockable swaps the tags
 * themselves.
 */
#include "ui/buttons/ButtonInteractionSetter.h"

#include "base/Ulvlogger.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

bool IsExempt(const Node& button) {
    if (button.tag != ButtonTags::overlay)
        return button.tag == ButtonTags::unlockable;
    // Without a Navigator an overlay button is locked like an ordinary one.
    const Ref<Navigator> navigator = Navigator::instance();
    return navigator && navigator->GetLastScreenType() == ScreenType::settings;
}

} // namespace

void ButtonInteractionSetter::DisableButtonsExcept(const std::vector<Ref<Node>>& ignoreList) {
    // The last lock must be lifted before the search. Its buttons would otherwise count as
    // disabled already, be skipped and drop out of the list for good.
    EnableDisabledButtons();
    disabledButtonsList.clear();
    for (const Ref<Button>& button : World::current().FindAll<Button>()) {
        const bool ignored = std::ranges::count(ignoreList, Ref<Node>(button->node())) > 0;
        if (!button->enabled() || ignored || IsExempt(button->node()))
            continue;
        disabledButtonsList.push_back(button);
        button->SetEnabled(false);
    }
}

void ButtonInteractionSetter::DisableSpecificButton(Node& button) {
    EnableDisabledButtons();
    if (button.tag == ButtonTags::unlockable)
        Ulvlogger::LogWarning("locking an unlockable button.");
    disabledButtonsList.push_back(button.Get<Button>());
    disabledButtonsList.back()->SetEnabled(false);
}

void ButtonInteractionSetter::EnableDisabledButtons() {
    for (const Ref<Button>& button : disabledButtonsList) {
        // A button may have gone since it was locked.
        if (button)
            button->SetEnabled(true);
    }
}

void ButtonInteractionSetter::SetTaggedButtonsUnlockable(bool unlockable) {
    const char* from = unlockable ? ButtonTags::notUnlockable : ButtonTags::unlockable;
    const char* to = unlockable ? ButtonTags::unlockable : ButtonTags::notUnlockable;
    for (const Ref<Button>& button : World::current().FindAll<Button>()) {
        if (button->node().tag == from)
            button->node().tag = to;
    }
}

} // namespace marnavo
