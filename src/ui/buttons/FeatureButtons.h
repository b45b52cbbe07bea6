#pragma once

#include "core/LoadingStateHandler.h"

// Each of these sits beside a Button and gives its tap one purpose.
namespace marnavo {

class Animator;
class Button;
class TextLocalization;

class FeatureButton : public QovrelObject {
protected:
    void OnStart() override;
    virtual void OnClick() = 0;

    Button& button() const;
};

// Ends a visit to another player's city.
class BackToHomeButton : public FeatureButton {
    void OnClick() override;
};

// Asks for a friend's invitation code.
class EnterCodeButton : public FeatureButton {
    void OnClick() override;
};

// Opens the club.
class InvitationButton : public FeatureButton {
    void OnClick() override;
};

// Starts the sign-in to another account.
class RecoveryButton : public FeatureButton {
    void OnClick() override;
};

// Likes the city on show, or takes the like back. The look changes at once, whatever the server then answers.
class LikeButton : public FeatureButton {
public:
    // Its "Liked" is 1 or 0.
    Ref<Animator> animator;
    Ref<TextLocalization> likeText;

private:
    void OnStart() override;
    void OnClick() override;
    void Refresh();
};

// Shows the account's phone number, or asks for one.
class PhoneRegistryButton : public FeatureButton {
public:
    Ref<TextLocalization> insideText;

private:
    void OnStart() override;
    void OnClick() override;
    void Refresh();
};

// A link that only the Dorvana edition shows. Its template binds the tap.
class vkSocialButton : public LoadingStateHandler {
    void OnCreated() override;
};

} // namespace marnavo
