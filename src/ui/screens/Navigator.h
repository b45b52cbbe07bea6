#pragma once

#include "ui/KindPool.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class Overlay;
class Tween;

// Shows one screen at a time.
//
//     _navigator()->Push(ScreenType::storage, {.owner = this});
class Navigator : public QovrelObject, public Singleton<Navigator> {
public:
    using ScreenType = marnavo::ScreenType;

    Ref<Overlay> solidOverlay;
    Ref<Overlay> gradientOverlay;
    float overlayAlpha = 0.7f;
    Seconds appearTime = 0.3s;

    // Before the screen gets its arguments and before the old screen's OnPop; also for the kind that is shown.
    ScreenEvent::ScreenEventHandler OnPush;
    // The screen has started to slide out.
    ScreenEvent::ScreenEventHandler OnPop;

    // On return Open has run, or only Set when the kind was already shown. Empty for a kind without a template,
    // which is logged and changes nothing.
    Ref<BaseScreen> Push(ScreenType type) { return PushKind(type, nullptr); }
    Ref<BaseScreen> Push(ScreenType type, const ScreenArgs& args) { return PushKind(type, &args); }
    // Raises no OnPush.
    Ref<BaseScreen> Push(BaseScreen& screen, const ScreenArgs* args = nullptr);

    void Pop(bool isByBackButton = false);
    void PopAll();

    Ref<BaseScreen> Peek() const { return shown; }
    bool IsAnyScreenOpen() const { return shown != nullptr; }
    ScreenType GetLastScreenType() const { return shown ? shown->type : ScreenType::none; }
    Ref<Overlay> GetOverlay(BaseScreen::OverlayMode mode) const;

    void OverlayClicked();
    // Visits the map of the entry "playerName".
    void GoToMapByURL(const StringMap& parameters);

private:
    Ref<BaseScreen> PushKind(ScreenType type, const ScreenArgs* args);
    Ref<BaseScreen> GetScreen(ScreenType type);
    void Show(BaseScreen& screen, Seconds time, Seconds delay);
    void Hide(BaseScreen& screen, Seconds time, Seconds delay);
    // The height of the display, in canvas units.
    float offsetY() const;

    Ref<BaseScreen> shown;
    KindPool<BaseScreen> screensPool{PrefabType::screens, "_Screen"};
};

} // namespace marnavo
