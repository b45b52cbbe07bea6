#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"
#include "ui/skin/Theme.h"

namespace marnavo {
class BasePopup;
class BaseScreen;
class BaseTabButtonItemRenderer;
class Button;
class CustomSlider;
class GridLayout;
class Image;
class InputField;
class ListUI;
class PaginatedListUI;
class ParticleActivator;
class PersianText;
class RecyclerVerticalScroll;
class Slider;
class Text;
class TextLocalization;
class ToggleButton;
} // namespace marnavo

namespace marnavo::skin {

// For the current locale.
Alignment AlignmentOf(Anchor anchor);
// If its parent is a column, lets the node take the whole width.
void SpanColumn(Node& node);

// What Widget's methods do, for a node that is at hand as such.
void SetWidth(Node& node, float width);
void SetHeight(Node& node, float height);
void GrowWithWindow(Node& node);
void SetGrowth(Node& node, float weight);
void PinTo(Node& node, Anchor anchor, Vec2 offset);
void FillParent(Node& node, Vec2 inset);

// What a skin function has just built. Place it, bind it to a field, or build into it:
//
//     screen.icon = skin::Icon(row, "icon", "wheat").Size(120, 120);
//     Node& buttons = skin::Row(body, "buttons");
//
// In a row or a column it takes its turn. Anywhere else it is centred, until At or Fill says otherwise.
template <class T>
class Widget {
public:
    Widget(Node& node, T& part) : root(&node), part(&part) {}

    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Width(float width) const {
        SetWidth(*root, width);
        return *this;
    }
    Widget Height(float height) const {
        SetHeight(*root, height);
        return *this;
    }
    // Keeps the height that it has in a window of 16:9 or wider, and grows by what a taller window, such as a 4:3
    // one, adds to the canvas: so a screen or its pages use the whole height, and their lists show more rows.
    Widget GrowWithWindow() const {
        skin::GrowWithWindow(*root);
        return *this;
    }
    // Takes the room that is left in its row or column, shared by weight with others that do.
    Widget Grow(float weight = 1) const {
        SetGrowth(*root, weight);
        return *this;
    }

    // These two leave the row or column. At puts that corner or edge on the same one of the parent; the offset
    // points to the end side and up.
    Widget At(Anchor anchor, Vec2 offset = {}) const {
        PinTo(*root, anchor, offset);
        return *this;
    }
    Widget Fill(float insetX = 0, float insetY = 0) const {
        FillParent(*root, {insetX, insetY});
        return *this;
    }

    Widget Hidden() const {
        root->SetActive(false);
        return *this;
    }

    Node& node() const { return *root; }
    T* operator->() const { return part; }
    T& operator*() const { return *part; }
    operator Node&() const { return *root; }

    template <class Bound>
        requires std::derived_from<T, Bound> || std::same_as<Bound, Node>
    operator Ref<Bound>() const {
        if constexpr (std::same_as<Bound, Node>)
            return root;
        else
            return part;
    }

private:
    Node* root;
    T* part;
};

using Box = Widget<Node>;

} // namespace marnavo::skin
