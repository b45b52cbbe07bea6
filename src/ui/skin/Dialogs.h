#pragma once

#include "ui/skin/Widget.h"

namespace marnavo::skin {

struct DialogShape {
    // A key, or empty when the code sets the title. A dialog without a title shows no ribbon.
    std::string title;
    // Outer sizes, up to 1800 x 960. A height of 0 follows the content; a window taller than 16:9 adds to any other.
    float width = 1000;
    float height = 0;
    bool closeButton = true;
};

// Parchment in a tiled frame, under a title ribbon.
struct Dialog {
    Node& frame;
    // A column.
    Node& body;
    Ref<TextLocalization> title;
    // Already bound: it closes as a tap on the overlay does. Empty without `closeButton`.
    Ref<Button> close;
};

// Builds a popup's overlay and its content around the dialog.
Dialog PopupDialog(BasePopup& popup, const DialogShape& shape = {});

// In the middle of a screen. Move it with PinTo(dialog.frame, ...), as a sheet at the bottom for example.
Dialog ScreenDialog(BaseScreen& screen, const DialogShape& shape = {});
// For a screen that draws no dialog: makes its node cover the window, and gives it.
Node& ScreenContent(BaseScreen& screen);

// The frame by itself, whose close button is not bound.
Dialog Frame(Node& parent, std::string name, const DialogShape& shape);
// A title, which toasts keep clear of.
Widget<TextLocalization> Ribbon(Node& parent, std::string name, std::string_view key, float width = 720);

} // namespace marnavo::skin
