/*
 * Moves a node under another parent and back to the parent and sibling index that Init recorded;
 * until Init has run, Back does nothing.
 */
#include "ui/panels/BlockPanel.h"

namespace marnavo {

void BlockPanel::Init() {
    parent = node().parent();
    siblingIndex = node().siblingIndex();
}

void BlockPanel::MoveTo(Node& newParent, int newSiblingIndex) {
    const Vec3 position = node().position();
    node().SetParent(newParent, true);
    node().SetPosition(position); // Its anchors have followed the new parent.
    node().SetSiblingIndex(newSiblingIndex);
}

void BlockPanel::Back() {
    if (parent)
        MoveTo(*parent, siblingIndex);
}

} // namespace marnavo
