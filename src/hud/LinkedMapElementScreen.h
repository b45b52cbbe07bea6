#pragma once

#include "hud/MapElementScreen.h"

namespace marnavo {

class Button;

// A screen that can step to the owner's neighbours of the same kind without closing.
class LinkedMapElementScreen : public MapElementScreen {
public:
    // Either may be absent.
    Ref<Button> nextButton;
    Ref<Button> previousButton;

    void Open(const ScreenArgs* args) override;

    virtual void GotoNextOwner() { GotoNextOwnerWithConfirmation(); }
    virtual void GotoPrevOwner() { GotoPrevOwnerWithConfirmation(); }
    // True when the screen has moved on.
    virtual bool GotoNextOwnerWithConfirmation() { return GotoNeighbour(true); }
    virtual bool GotoPrevOwnerWithConfirmation() { return GotoNeighbour(false); }
    // The nearest working building or waiting customer in that direction; empty once the walk is back at its start.
    virtual Ref<MapElement> GetNeghbourByRecursive(MapElement& element, bool isNext);

protected:
    // An override calls this one too.
    void OnCreated() override;

    Ref<MapElement> startingMapElement;

private:
    bool GotoNeighbour(bool isNext);
};

// Puts the buttons "previous" and "next" on both sides of `frame`, and binds them.
void AddLinkButtons(LinkedMapElementScreen& screen, Node& frame);

} // namespace marnavo
