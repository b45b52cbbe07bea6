#include "hud/ToastManager.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {
namespace {

constexpr Seconds slideTime = 0.5s;
constexpr Seconds stayTime = 4s;

// The local y at which the node has that anchored y.
float LocalY(Node& node, float anchoredY) {
    return node.localPosition().y - RectOf(node).anchorOffset().y + anchoredY;
}

} // namespace

void ToastManager::AddToQueue(ToastQueueData data) {
    if (toastsQueue.size() >= toastQueueMaxLength || !GetToast(data.type))
        return;
    toastsQueue.push_back(std::move(data));
    if (!live)
        Show();
}

void ToastManager::Finish() {
    stay.Cancel();
    Hide();
}

Ref<BaseToast> ToastManager::GetToast(Type type) {
    Ref<BaseToast>& toast = toastsPool[type];
    if (toast)
        return toast;
    toast =
        ResourceManager::InstantiatePrefab<BaseToast>(EnumName(type) + "_Toast", PrefabType::toasts, false, &node());
    if (toast) {
        toast->reservedPosition = RectOf(toast->node()).anchorOffset();
        toast->node().SetActive(false);
    }
    return toast;
}

float ToastManager::offsetY() const {
    return std::floor(RectOf(node()).size().y / 2);
}

void ToastManager::Show() {
    node().SetActive(true);
    const ToastQueueData data = std::move(toastsQueue.front());
    toastsQueue.pop_front();
    live = GetToast(data.type);
    Node& toast = live->node();
    toast.SetActive(true);
    live->SetData(data);

    RectOf(toast).SetAnchorOffset(live->reservedPosition - Vec2{0, offsetY()});
    Tween::Stop(toast);
    Tween::MoveLocalTo(toast, {.y = LocalY(toast, live->reservedPosition.y)}, slideTime)
        .Easing(Ease::outQuart)
        .OnComplete(live.get(), &BaseToast::OnShowTransitionCompleted);
    stay = After(stayTime, [this] { Hide(); });
}

void ToastManager::Hide() {
    if (!live)
        return;
    live->OnHideTransitionStarted();
    Node& toast = live->node();
    Tween::Stop(toast);
    Tween::MoveLocalTo(toast, {.y = LocalY(toast, live->reservedPosition.y - offsetY())}, slideTime)
        .Easing(Ease::inQuart)
        .OnComplete(this, &ToastManager::OnHideTransitionCompleted);
}

void ToastManager::OnHideTransitionCompleted() {
    live->OnOnHideTransitionCompleted();
    live->node().SetActive(false);
    live = nullptr;
    if (toastsQueue.empty())
        node().SetActive(false);
    else
        Show();
}

} // namespace marnavo
