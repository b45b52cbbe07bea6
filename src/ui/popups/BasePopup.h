#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"
#include "ui/popups/PopupEvent.h"

namespace marnavo {

class Button;

// A modal dialog. Each kind has one instance, which keeps what it showed until an opening changes it.
// The first Open runs before OnStart.
class BasePopup : public QovrelObject {
public:
    // A popup of a higher order is drawn over those of a lower one, whichever was opened last.
    enum class SortingLayerOrder { none = 0, firstOrder = 1, secondOrder = 2, last = 10 };

    PopupType type = PopupType::none;
    SortingLayerOrder sortingLayerOrder = SortingLayerOrder::none;
    // The dimmed background and the body that scales in and out. Either may be absent.
    Ref<Button> overlay;
    Ref<Node> content;

    PopupEvent::PopupCloseHandler OnClosed;

    // An override calls this one first. The bundle's "overlayEnabled" lets a tap on the background close the popup.
    virtual void Open(const Any& data);
    virtual void OverlayClicked();
    virtual void OnAddTransitionCompleted() {}
    virtual void Closed();

    void Close();
    void Popup_OverlayAlpha(float alpha);

    bool overlayEnabled() const { return closesOnOverlay; }
    // From Open until the closing begins: the time in which the player can answer.
    bool isOpen() const { return phase == Phase::open; }

protected:
    // Lets a tap on the background close this opening, whatever its bundle says.
    void EnableOverlay();
    // Takes the bundle's entry, if it has one. An entry that is no text gives the empty text.
    void ReadText(std::string_view key, std::string& text) const;

    // Null unless the opening's argument was a map.
    Any bundle;
    // The caller's own map, or null: what is added to it, the caller sees.
    Any payload;

private:
    friend class PopupManager;

    enum class Phase { pooled, open, closing };

    Phase phase = Phase::pooled;
    bool closesOnOverlay = false;
};

} // namespace marnavo
