#pragma once

#include "engine/widgets/layout/Layout.h"

namespace marnavo {

// Overrules what a node's content asks of the layout around it. Axis 0 is the width.
class SizeHints : public Component {
public:
    // The least and the preferred length at once.
    void SetFixed(int axis, float length);
    void SetMin(int axis, float length) { Change(wishes[axis].min, length); }
    void SetPreferred(int axis, float length) { Change(wishes[axis].preferred, length); }
    void SetFlexible(int axis, float weight) { Change(wishes[axis].flexible, weight); }

    // The node keeps its own anchors, and takes no room in the layout.
    bool outsideLayout() const { return ignored; }
    void SetOutsideLayout(bool value);

    bool IsComplete(int axis) const;
    Extent Override(Extent content, int axis) const;

private:
    struct Wish {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> flexible;
    };

    void Change(std::optional<float>& field, float value);

    Wish wishes[2];
    bool ignored = false;
};

// Gives a node that no layout arranges its preferred size.
class FitToContent : public Component {
public:
    FitToContent(bool width, bool height) : fitted{width, height} {}

    bool Fits(int axis) const { return fitted[axis]; }
    void SetFits(int axis, bool value) { fitted[axis] = value; }

private:
    void OnEnabled() override { Layout::MarkDirty(node()); }

    bool fitted[2];
};

} // namespace marnavo
