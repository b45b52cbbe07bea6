#pragma once

#include "engine/widgets/Button.h"

namespace marnavo {

class Text;

// A button with a notice on it.
class NotifyButton : public Button {
public:
    // May be absent.
    Ref<Text> NotifyText;

    std::string NotifyMessage() const;
    void SetNotifyMessage(std::string message);
    bool NotifyVisible() const;
    void SetNotifyVisible(bool visible);
};

// A button that its animation makes usable again.
class AnimatedButton : public Button {
public:
    void OkButtonAnimationCompleted() { SetInteractable(true); }
};

} // namespace marnavo
