/*
 * Keeps at most one screen in shown and moves screens in and out from below with tweens. A push
 * replaces the shown screen: PopAll hides it and raises OnPop, then Show starts the new one, and
 * Open gives it its arguments. Both directions share the two overlays, so Show first cancels what
 * Hide began. The end of a slide calls the screen's own transition method.
 */
#include "ui/screens/Navigator.h"

#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UiRect.h"
#include "ui/screens/Overlay.h"

namespace marnavo {
namespace {

// Moves by the anchored position, so that a screen still rests in its place after the window has changed size.
Tween Slide(BaseScreen& screen, Vec2 from, float toY, Seconds time) {
    UiRect& rect = RectOf(screen.node());
    // An earlier slide of this node would go on setting its position against the new one.
    Tween::Stop(screen.node());
    rect.SetAnchorOffset(from);
    return Tween::Value(screen.node(), from.y, toY, time).OnStep(&rect, [&rect, x = from.x](float y) {
        rect.SetAnchorOffset({x, y});
    });
}

} // namespace

Ref<BaseScreen> Navigator::PushKind(ScreenType type, const ScreenArgs* args) {
    const Ref<BaseScreen> screen = GetScreen(type);
    if (!screen)
        return nullptr;
    OnPush.Raise(this, {type, screen});
    return Push(*screen, args);
}

Ref<BaseScreen> Navigator::GetScreen(ScreenType type) {
    const Ref<BaseScreen> screen = screensPool.Get(type, node());
    if (!screen)
        return nullptr;
    screen->node().MoveToFront();
    return screen;
}

Ref<BaseScreen> Navigator::Push(BaseScreen& screen, const ScreenArgs* args) {
    if (const Ref<BaseScreen> top = shown) {
        // The kind is already on screen: only its arguments change, with no slide and no OnPop.
        if (top->type == screen.type) {
            top->Set(args);
            return top;
        }
        PopAll();
        // Replaces the slide that PopAll has just begun by one of no length: the old screen is
        // gone at 0.1 s, before the new one starts at 0.2 s.
        Hide(*top, 0s, 0.1s);
    }

    shown = screen;
    Show(screen, appearTime, 0.2s);
    screen.opened = true;
    screen.Open(args);
    return screen;
}

void Navigator::Pop(bool isByBackButton) {
    if (!shown || (isByBackButton && !shown->IsDismissableByBackButton))
        return;
    // As a tap beside it: the building lets go of its selection, which closes its screen.
    if (const Ref<BaseScreen> top = shown; isByBackButton && top->DeselectOwner() && shown != top)
        return;

    // Cleared before OnPop, so a handler that calls Peek finds no screen.
    const Ref<BaseScreen> screen = std::exchange(shown, nullptr);
    Hide(*screen, appearTime, 0.1s);
    OnPop.Raise(this, {screen->type, screen});
}

void Navigator::PopAll() {
    while (shown)
        Pop(false);
}

Ref<Overlay> Navigator::GetOverlay(BaseScreen::OverlayMode mode) const {
    switch (mode) {
    case BaseScreen::OverlayMode::gradient: return gradientOverlay;
    case BaseScreen::OverlayMode::solid: return solidOverlay;
    default: return nullptr;
    }
}

void Navigator::Show(BaseScreen& screen, Seconds time, Seconds delay) {
    // Both are reset, as the last screen may have used the other one; a fade-out left running
    // would end in Disable and switch off the overlay shown now.
    for (const Ref<Overlay>& overlay : {solidOverlay, gradientOverlay}) {
        Tween::Stop(overlay->node());
        overlay->Disable();
    }
    if (const Ref<Overlay> overlay = GetOverlay(screen.overlayMode)) {
        if (overlay == gradientOverlay)
            RectOf(overlay->node()).SetAnchorOffset(screen.ownerPosOffset);
        overlay->node().SetActive(true);
        overlay->SetAlpha(0);
        overlay->SetRaycastTarget(true);
        Tween::Value(overlay->node(), 0, overlayAlpha, time)
            .Delay(delay)
            .Easing(Ease::outSine)
            .OnStep(overlay.get(), &Overlay::SetAlpha);
    }

    screen.node().SetActive(true);
    // Recorded once: later the node may be away from its rest, in the middle of a slide.
    if (!screen.reservedPosition)
        screen.reservedPosition = RectOf(screen.node()).anchorOffset();
    const Vec2 rest = *screen.reservedPosition;
    // With a rest at y = 40 and a height of 1000, the slide runs from -960 to 40.
    Slide(screen, {rest.x, rest.y - offsetY()}, rest.y, time)
        .Delay(delay)
        .Easing(Ease::outExpo)
        .OnComplete(&screen, &BaseScreen::OnPushTransitionCompleted);
}

void Navigator::Hide(BaseScreen& screen, Seconds time, Seconds delay) {
    if (const Ref<Overlay> overlay = GetOverlay(screen.overlayMode)) {
        Tween::Stop(overlay->node());
        Tween::Value(overlay->node(), overlayAlpha, 0, time)
            .Delay(delay)
            .Easing(Ease::linear)
            .OnStep(overlay.get(), &Overlay::SetAlpha)
            .OnComplete(overlay.get(), &Overlay::Disable);
        overlay->SetRaycastTarget(false);
    }

    screen.opened = false;
    screen.StartClosing();
    // Not the rest position: the screen may be hidden while it is still sliding in.
    const Vec2 start = RectOf(screen.node()).anchorOffset();
    Slide(screen, start, start.y - offsetY(), time)
        .Delay(delay)
        .Easing(Ease::inSine)
        .OnComplete(&screen, &BaseScreen::OnPopTransitionCompleted);
}

float Navigator::offsetY() const {
    return RectOf(node()).size().y;
}

void Navigator::OverlayClicked() {
    if (shown && !shown->DeselectOwner())
        Pop(false);
}

void Navigator::GoToMapByURL(const StringMap& parameters) {
    Ulvlogger::Log("Map is Being loaded from URL");
    if (const std::string* playerName = parameters.Find("playerName"))
        _gameManager()->VisitMap(*playerName, true);
}

} // namespace marnavo
