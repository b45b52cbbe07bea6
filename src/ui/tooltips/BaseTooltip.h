#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"

namespace marnavo {

// A small panel beside its trigger. One instance serves every showing of its template.
class BaseTooltip : public QovrelObject {
public:
    float scale = 1;

    // `position` is the trigger's. False when that is off the screen, and the tooltip has closed.
    bool SetPosition(Vec3 position);
    virtual void SetData(const Any& data) = 0;

    float alpha() const { return opacity; }
    void UpdateAlpha(float newValue);
    void RemoveMe();

protected:
    // Where the tooltip's centre goes: above the trigger, or else below and beside it. All in screen pixels.
    virtual Vec2 PlaceBeside(Vec2 trigger, Vec2 size, Vec2 screen) const;

private:
    float opacity = 1;
};

} // namespace marnavo
