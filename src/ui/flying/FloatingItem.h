#pragma once

#include "core/QovrelObject.h"
#include "core/events/EventEnums.h"
#include "engine/tween/Ease.h"

namespace marnavo {

class BasePopup;
class Image;
class Text;

// A pooled item icon with a count, and the ways in which it can fly. It flies in front of the whole interface, but
// for the popups that open while it is on its way: each covers it, as it covers everything that was there before it.
class FloatingItem : public QovrelObject {
public:
    struct Flight {
        ResourceType type;
        int quantity = 1;
        Vec3 source;
        Seconds duration = 1.5s;
        Seconds delay = 0s;
    };

    Ref<Image> icon;
    Ref<Text> label;

    // An idle item of that template, or else a new one, under `parent`. Empty when there is no such template.
    template <std::derived_from<FloatingItem> T>
    static Ref<T> Instantiate(const std::string& key, Node& parent) {
        return Take(key, parent).As<T>();
    }

protected:
    // The label is `prefix` and the quantity, and shows only for more than one.
    void SetItemProperties(const Flight& newFlight, std::string_view prefix);
    // Where the HUD shows this kind of item.
    Vec3 destination() const;

    void GlideX(float x, Seconds duration, Seconds delay, Ease ease);
    // Shrinks along a bent path into the HUD's counter, which then moves.
    void FlyToCounter(Seconds duration, Seconds delay);
    void Remove();
    void PlaySound(const std::string& name, float volume, bool stopOthers) const;

    Flight flight{};

private:
    static Ref<FloatingItem> Take(const std::string& key, Node& parent);
    void OnCollectComplete();
    void GoBehind(BasePopup& popup);
};

} // namespace marnavo
