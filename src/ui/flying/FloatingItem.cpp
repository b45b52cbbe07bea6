/*
 * Carries an icon from the pool through a flight and back. Take fetches or builds the item and
 * listens for popups, a subclass fills it with SetItemProperties and moves it, and FlyToCounter
 * ends in OnCollectComplete, which returns it to the pool and updates the counter. The flight kept
 * in the item gives these steps their type, source and timing.
 */
#include "ui/flying/FloatingItem.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "ui/GUIUtils.h"
#include "ui/PoolContainer.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

Node& IdleItems() {
    return PoolContainer("_floatings_pool_container");
}

} // namespace

Ref<FloatingItem> FloatingItem::Take(const std::string& key, Node& parent) {
    Ref<Node> item = IdleItems().Find(key);
    if (!item)
        item = ResourceManager::InstantiatePrefab(key, PrefabType::floatings, false, &parent);
    if (!item) {
        Ulvlogger::LogErrorFormat("The template is missing,  Couldn't find floating item in pool: {0}", key);
        return nullptr;
    }
    // Leaving the pool's node is what marks the item as taken: the next search there cannot find
    // it.
    item->SetParent(parent);
    item->SetActive(true);
    const Ref<FloatingItem> taken = item->Get<FloatingItem>();
    // Registered under the item's own address, which Remove uses to drop the handler again.
    if (const Ref<PopupManager> popups = PopupManager::instance(); taken && popups)
        popups->Added.Add(&*taken, [item = &*taken](const PopupEvent::Args& opened) {
            if (opened.popup)
                item->GoBehind(*opened.popup);
        });
    return taken;
}

// Out of the canvas in front of everything into the popups', just behind the popup, where every popup that opens
// later passes in front of it too. An item that flies in the world stays there.
void FloatingItem::GoBehind(BasePopup& popup) {
    Node* const popups = popup.node().parent();
    // The first popup moves the item away from the canvas, so for later ones this test fails and
    // the item keeps its place behind the first.
    if (!popups || node().parent() != &GUIUtils::_canvas())
        return;
    node().SetParent(*popups, /*keepWorldPlacement=*/true);
    node().SetSiblingIndex(popup.node().siblingIndex());
}

void FloatingItem::Remove() {
    // Tweens, timers and the popup handler go before the item is pooled, or a leftover callback of
    // this flight would act on the next one.
    Tween::Stop(node());
    CancelTimers();
    if (const Ref<PopupManager> popups = PopupManager::instance())
        popups->Added.RemoveAll(this);
    node().SetActive(false);
    node().SetParent(IdleItems());
}

void FloatingItem::SetItemProperties(const Flight& newFlight, std::string_view prefix) {
    flight = newFlight;
    node().SetPosition(flight.source);
    icon->SetSprite(ResourceManager::GetSprite(Replace(EnumName(flight.type), "_", "")));
    label->node().SetActive(flight.quantity > 1);
    // Grouped as the counters show it.
    label->SetText(std::string(prefix) + Localization::GetNumbers(Format("{0:n0}", flight.quantity)));
}

Vec3 FloatingItem::destination() const {
    const Ref<Node> counter = GUIUtils::GetDestination(flight.type);
    // Without a counter the item stays over its source and shrinks there.
    return counter ? counter->position() : flight.source;
}

void FloatingItem::GlideX(float x, Seconds duration, Seconds delay, Ease ease) {
    // The start is read now, not when the delay is over. Each step takes the current y, so a tween
    // of y can run alongside, and sets z to 0.
    Tween::Value(node(), node().position().x, x, duration).Delay(delay).Easing(ease).OnStep(this, [this](float value) {
        node().SetPosition({value, node().position().y, 0});
    });
}

void FloatingItem::FlyToCounter(Seconds duration, Seconds delay) {
    const Vec3 target = destination();
    // The two easings bend the path: halfway through the time, x has covered about 71% of its way
    // and y about 29%. All three tweens share duration and delay, so the end of the scaling is
    // also the arrival.
    GlideX(target.x, duration, delay, Ease::outSine);
    Tween::MoveTo(node(), {.y = target.y}, duration).Delay(delay).Easing(Ease::inSine);
    Tween::ScaleTo(node(), {.x = 0.2f, .y = 0.2f}, duration)
        .Delay(delay)
        .Easing(Ease::inSine)
        .OnComplete(this, &FloatingItem::OnCollectComplete);
}

void FloatingItem::OnCollectComplete() {
    // Remove leaves `flight` as it is, so its type can still be read below.
    Remove();
    if (const Ref<Player> player = _player())
        player->UpdateAppropriateGUI(flight.type, true);
}

void FloatingItem::PlaySound(const std::string& name, float volume, bool stopOthers) const {
    if (const Ref<SoundManager> sounds = _soundManager())
        sounds->Play(name, AudioType::others, volume, stopOthers);
}

} // namespace marnavo
