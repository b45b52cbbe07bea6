/*
 * Fills a toast from its queue data and handles the tap on it. SetData stores the data and sets
 * the icon, and the subclasses then add the text in their own way. The button takes taps only from
 * the end of the slide in to the start of the slide out. A tap runs the stored callback, if there
 * is one, and then finishes the toast.
 */
#include "ui/toasts/DefaultToast.h"

#include "core/MapModes.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/SizeHints.h"
#include "hud/ToastManager.h"
#include "ui/localization/Localization.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void DefaultToast::OnCreated() {
    button->Clicked.Add(this, &DefaultToast::OnClick);
}

void DefaultToast::SetData(const ToastQueueData& data) {
    BaseToast::SetData(data);
    // The timer fires after the sprite below has been set, so the width is worked out from the new
    // icon.
    After(0.1s, [this] { SetSizeOfImage(); });
    if (data.bundle.Has("icon"))
        icon->SetSprite(ResourceManager::GetSprite(data.bundle["icon"].ToString()));
}

void DefaultToast::OnShowTransitionCompleted() {
    button->SetInteractable(true);
}

void DefaultToast::OnHideTransitionStarted() {
    button->SetInteractable(false);
}

void DefaultToast::OnClick() {
    // The callback is copied, since it could lead to another SetData, which would overwrite the
    // stored one while it runs.
    if (const std::function<void()> callback = toastQueueData.callback) {
        if (MapModes::EDIT_MODE()) {
            MapModes::SetEditMode(false);
            _navigator()->Pop(false);
        }
        callback();
    }
    _toastManager()->Finish();
}

void DefaultToast::SetSizeOfImage() {
    // Width follows from the sprite's proportions and the icon's present height: a sprite of 200
    // by 100 in an icon 104 high gets a width of 208.
    if (const SpritePtr& sprite = icon->sprite())
        iconLayoutElement->SetFixed(0, sprite->size().x / sprite->size().y * RectOf(icon->node()).size().y);
}

void SimpleToast::SetData(const ToastQueueData& data) {
    DefaultToast::SetData(data);
    if (!data.bundle.Has("text"))
        return;
    const AnyList arguments = data.bundle.Has("textParam") ? AnyList{data.bundle["textParam"]} : AnyList{};
    bodyText->SetText(true, data.bundle["text"].ToString(), arguments);
}

// The title is itself a key, so it is resolved first and then goes into the message as its
// argument.
void AchievementToast::SetData(const ToastQueueData& data) {
    DefaultToast::SetData(data);
    if (data.bundle.Has("text"))
        bodyText->SetText(true, "achievement_toast_message",
                          _localization()->GetString(data.bundle["text"].ToString()));
}

} // namespace marnavo
