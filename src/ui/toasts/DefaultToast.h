#pragma once

#include "ui/toasts/BaseToast.h"

namespace marnavo {

class Button;
class Image;
class SizeHints;
class TextLocalization;

// An icon and a line of text on one button.
class DefaultToast : public BaseToast {
public:
    Ref<Image> icon;
    Ref<SizeHints> iconLayoutElement;
    Ref<Button> button;
    Ref<TextLocalization> bodyText;

    void SetData(const ToastQueueData& data) override;
    void OnShowTransitionCompleted() override;
    void OnHideTransitionStarted() override;

private:
    void OnCreated() override;
    void OnClick();
    void SetSizeOfImage();
};

class SimpleToast : public DefaultToast {
public:
    void SetData(const ToastQueueData& data) override;
};

// Its "text" is the achievement's title.
class AchievementToast : public DefaultToast {
public:
    void SetData(const ToastQueueData& data) override;
};

} // namespace marnavo
