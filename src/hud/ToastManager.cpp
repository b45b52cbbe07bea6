/*
 * Shows queued toasts one after another, each sliding up to the place where it covers least of
 * what the open screen and popups keep clear. AddToQueue starts Show when nothing is live; a timer
 * or Finish leads to Hide, and the end of the slide out either starts the next Show or switches
 * the node off. `live` is set from Show until that slide out has ended, so a toast on its way out
 * still holds back the next. While a toast stands, a repeating check moves it if its best place
 * has changed.
 */
#include "hud/ToastManager.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/Navigator.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo {
namespace {

constexpr Seconds slideTime = 0.5s;
// Counted from the start of the slide in, so a toast spends about 3.5 of these 4 seconds in place
// before it leaves.
constexpr Seconds stayTime = 4s;
// Between a toast and a part of a screen that it gives way to.
constexpr float clearance = 16;

// The local y at which the node has that anchored y.
float LocalY(Node& node, float anchoredY) {
    // The tweens move local positions while resting places are anchor offsets, and the two differ
    // by a constant. With a local y of 300 at anchored y -40, an anchored y of -100 is local 240.
    return node.localPosition().y - RectOf(node).anchorOffset().y + anchoredY;
}

} // namespace

void ToastManager::AddToQueue(ToastQueueData data) {
    // The limit counts waiting toasts only, so one may be live with two behind it. A type whose
    // toast cannot be made is refused here, because Show uses the result of GetToast without a
    // test.
    if (toastsQueue.size() >= toastQueueMaxLength || !GetToast(data.type))
        return;
    toastsQueue.push_back(std::move(data));
    if (!live)
        Show();
}

void ToastManager::Finish() {
    // Without this the timer would call Hide a second time during the slide out, or cut short the
    // toast that follows.
    stay.Cancel();
    Hide();
}

Ref<BaseToast> ToastManager::GetToast(Type type) {
    // A reference into the pool, so the toast made below is stored for later use. A failed attempt
    // leaves it null and the next request tries again.
    Ref<BaseToast>& toast = toastsPool[type];
    if (toast)
        return toast;
    toast =
        ResourceManager::InstantiatePrefab<BaseToast>(EnumName(type) + "_Toast", PrefabType::toasts, false, &node());
    if (toast) {
        // Read before any slide has moved the toast. RestingPlace measures from this offset, not
        // from where the toast happens to be.
        toast->reservedPosition = RectOf(toast->node()).anchorOffset();
        toast->node().SetActive(false);
    }
    return toast;
}

std::vector<Rect> ToastManager::KeptClear() const {
    std::vector<Ref<Node>> holders;
    if (const auto navigator = _navigator(); navigator && navigator->Peek())
        holders.push_back(navigator->Peek()->node());
    if (const auto popups = _popupManager())
        for (const Ref<BasePopup>& popup : popups->openPopups())
            if (popup)
                holders.push_back(popup->node());
    std::vector<Rect> kept;
    for (const Ref<Node>& holder : holders) {
        if (!holder || !holder->activeInTree())
            continue;
        for (const Ref<KeepClearOfToasts>& part : holder->GetAllInChildren<KeepClearOfToasts>()) {
            // Only what shows of a list's cell.
            Rect shown = RectOf(part->node()).RectIn(node());
            // The walk stops below the holder and cuts the part by each clipping ancestor. A cell
            // 100 high with 30 inside its list counts as 30, and one scrolled out entirely
            // reserves nothing.
            for (Node* up = part->node().parent(); up && up != holder.get(); up = up->parent())
                if (up->Get<ClipToRect>())
                    shown = shown.Intersection(RectOf(*up).RectIn(node()));
            if (!shown.empty())
                kept.push_back(shown);
        }
    }
    return kept;
}

// The toast is the manager's child, so that the offsets of its anchors and the manager's space share their units.
Vec2 ToastManager::RestingPlace(BaseToast& toast) {
    const UiRect& rect = RectOf(toast.node());
    Rect atTop = rect.RectIn(node());
    // The toast may be in mid slide or already aside, so its present rectangle is shifted back to
    // the reserved position first.
    atTop.x += toast.reservedPosition.x - rect.anchorOffset().x;
    atTop.y += toast.reservedPosition.y - rect.anchorOffset().y;
    const std::vector<Rect> kept = KeptClear();
    const Rect space = RectOf(node()).rect();

    // The lower edges of its places.
    std::vector<float> places{atTop.y, space.y + space.max().y - atTop.max().y};
    // In a space from 0 to 1000, a toast 100 high at 880 has its second place at 20. A part from
    // 850 to 950 suggests 966, which is dropped for reaching past 1000, and 734.
    for (const Rect& part : kept)
        for (const float y : {part.max().y + clearance, part.y - clearance - atTop.height})
            if (y >= space.y && y + atTop.height <= space.max().y)
                places.push_back(y);
    // The first two places stay in front of the sorted ones, as the order decides between equals.
    std::sort(places.begin() + 2, places.end());

    const auto covered = [&](float y) {
        Rect place = atTop;
        place.y = y;
        float area = 0;
        for (const Rect& part : kept)
            if (const Rect both = place.Intersection(part); !both.empty())
                area += both.width * both.height;
        return area;
    };
    float best = places.front();
    float least = covered(best);
    // Only a strictly smaller area wins, so a tie keeps the earlier place. If every place covers
    // something, the least covered one is still taken.
    for (const float y : places)
        if (const float area = covered(y); area < least) {
            best = y;
            least = area;
        }
    return toast.reservedPosition - Vec2{0, atTop.y - best};
}

// A screen or popup may open, or close, while the toast stands.
void ToastManager::GiveWay() {
    if (!live)
        return;
    // Parts of a screen in transition are still moving. The next check, a quarter of a second
    // later, tries again.
    if (const auto navigator = _navigator(); navigator && navigator->Peek() && !navigator->Peek()->transitionCompleted)
        return;
    const Vec2 place = RestingPlace(*live);
    if (place == resting)
        return;
    // Stored before the slide, since Hide measures its way out from here.
    resting = place;
    SlideTo(resting.y, Ease::outQuart).OnComplete(this, [this] {
        if (live)
            Rest();
    });
}

Tween ToastManager::SlideTo(float y, Ease ease) {
    Node& toast = live->node();
    toast.GetOrAdd<GraphicGroup>().takesTouches = false;
    // An earlier slide would otherwise go on pulling the same toast towards its old target.
    Tween::Stop(toast);
    return Tween::MoveLocalTo(toast, {.y = LocalY(toast, y)}, slideTime).Easing(ease);
}

void ToastManager::Rest() {
    live->node().GetOrAdd<GraphicGroup>().takesTouches = true;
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
    // RestingPlace needs the toast's size with its new data, so the layout cannot wait for its
    // usual turn.
    Layout::RebuildNow(toast);

    resting = RestingPlace(*live);
    RectOf(toast).SetAnchorOffset(resting - Vec2{0, offsetY()});
    SlideTo(resting.y, Ease::outQuart).OnComplete(this, [this] {
        if (!live)
            return;
        Rest();
        live->OnShowTransitionCompleted();
        follow = Every(0.25s, [this] { GiveWay(); });
    });
    stay = After(stayTime, [this] { Hide(); });
}

void ToastManager::Hide() {
    if (!live)
        return;
    // A check during the slide out would call SlideTo and stop it, and with it the completion that
    // frees `live`.
    follow.Cancel();
    live->OnHideTransitionStarted();
    SlideTo(resting.y - offsetY(), Ease::inQuart).OnComplete(this, &ToastManager::OnHideTransitionCompleted);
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
