/*
 * Fills two popups in which a character stands beside the words, a message and a question, from
 * the bundle of each opening. An entry that the bundle lacks leaves its widget as the template or
 * an earlier opening set it.
 */
#include "ui/tutor/CharacterPopups.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ShowCharacter(SkeletonImage& view, const std::string& name) {
    view.skeleton.SetData(ResourceManager::GetSkeleton(name, SkeletonType::overlay));
    view.skeleton.Play("idle", true);
    // Comes last, so that it fits the new skeleton in its idle pose and not whatever stood there
    // before.
    view.FitPose();
}

void SimpleMentorPopup::OnCreated() {
    okButton->Clicked.Add(this, &SimpleMentorPopup::Close);
}

void SimpleMentorPopup::Open(const Any& data) {
    BasePopup::Open(data);
    if (const auto title = bundle["title"].Get<std::string>())
        titleText->SetText(true, *title);
    if (const auto message = bundle["message"].Get<std::string>())
        messageText->SetText(true, *message);
    if (const auto character = bundle["mentor"].Get<std::string>())
        ShowCharacter(*skeleton, *character);
}

void MentorConfirmationPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    if (const auto character = bundle["mentor"].Get<std::string>())
        ShowCharacter(*skeleton, *character);
}

} // namespace marnavo
