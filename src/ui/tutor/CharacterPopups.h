#pragma once

#include "ui/popups/stock/SimpleConfirmPopup.h"

namespace marnavo {

class SkeletonImage;

// A message from one of the city's characters. Its bundle: "title", "message" and "mentor", the character.
class SimpleMentorPopup : public BasePopup {
public:
    Ref<SkeletonImage> skeleton;
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
    Ref<Button> okButton;

    void Open(const Any& data) override;

protected:
    void OnCreated() override;
};

// A question from one, who is named by "mentor".
class MentorConfirmationPopup : public SimpleConfirmPopup {
public:
    Ref<SkeletonImage> skeleton;

    void Open(const Any& data) override;
};

// Puts the character of that name into the view, standing idle.
void ShowCharacter(SkeletonImage& view, const std::string& name);

} // namespace marnavo
