/*
 * Collects the roots of changed layouts and later lays each one out from the top down, widths
 * before heights. Marking climbs from a node through the parents that arrange it, so several
 * changes within one layout end as a single entry. Rebuilding then measures and arranges downward
 * from that root. Both sides share one Agenda.
 */
#include "engine/widgets/layout/Layout.h"

#include "base/ProcessState.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/Arranger.h"
#include "engine/widgets/layout/SizeHints.h"

namespace marnavo {
namespace {

// A new width can break a text into other lines, which changes heights in turn; that settles in a few rounds.
constexpr int mostRounds = 8;

struct Agenda {
    std::vector<Ref<Node>> dirtyRoots;
    std::size_t rebuilds = 0;
};

bool IsArrangedByParent(const Node& node) {
    const Ref<SizeHints> element = node.Get<SizeHints>();
    return node.parent() && node.parent()->Get<Arranger>() && !(element && element->outsideLayout());
}

Node& RootOf(Node& node) {
    return IsArrangedByParent(node) ? RootOf(*node.parent()) : node;
}

void Arrange(Node& node, int axis) {
    const Ref<Arranger> group = node.Get<Arranger>();
    if (!group)
        return;
    const std::vector<UiRect*> items = group->Items();
    group->Arrange(items, axis);
    for (UiRect* item : items)
        Arrange(item->node(), axis);
}

// The root takes its own size before its children are arranged, since they are placed within it.
// The width pass covers the whole tree before the first height is measured.
void Rebuild(Node& root) {
    ++ProcessState<Agenda>().rebuilds;
    const Ref<FitToContent> fitter = root.Get<FitToContent>();
    for (const int axis : {0, 1}) {
        if (fitter && fitter->Fits(axis))
            RectOf(root).SetSize(axis, Layout::Measure(root, axis).preferred);
        Arrange(root, axis);
    }
}

const Measurable* ContentOf(const Node& node) {
    for (const auto& component : node.components()) {
        if (const auto* content = dynamic_cast<const Measurable*>(component.get()))
            return content;
    }
    return nullptr;
}

// Without measurable content the present size serves as both minimum and preferred length, and a
// flexible of 0 claims no spare room.
Extent MeasureContent(const Node& node, int axis) {
    if (const Measurable* content = ContentOf(node))
        return content->Measure(axis);
    const Ref<UiRect> rect = node.Get<UiRect>();
    const float length = rect ? rect->size()[axis] : 0;
    return {length, length, 0};
}

} // namespace

void Layout::MarkDirty(Node& node) {
    Node& root = RootOf(node);
    // A root that neither arranges children nor fits its content has nothing to rebuild, so it is
    // not queued.
    if (!root.alive() || (!root.Get<Arranger>() && !root.Get<FitToContent>()))
        return;
    std::vector<Ref<Node>>& dirty = ProcessState<Agenda>().dirtyRoots;
    if (std::ranges::find(dirty, Ref<Node>(root)) == dirty.end())
        dirty.emplace_back(root);
}

void Layout::NoteResize(Node& node) {
    if (ContentOf(node))
        MarkDirty(node);
}

void Layout::RebuildDirty() {
    std::vector<Ref<Node>>& dirty = ProcessState<Agenda>().dirtyRoots;
    // The exchange empties the list first, so roots marked during a round wait for the next one.
    // What is still dirty after the last round stays queued for the next call.
    for (int round = 0; round < mostRounds && !dirty.empty(); ++round) {
        for (const Ref<Node>& root : std::exchange(dirty, {})) {
            // The tree may have changed since the marking: a dead or inactive root is dropped, and
            // one that has come under an arranging parent leads up to the new root.
            if (root && root->activeInTree())
                Rebuild(RootOf(*root));
        }
    }
}

void Layout::RebuildNow(Node& node) {
    MarkDirty(node);
    RebuildDirty();
}

Extent Layout::Measure(const Node& node, int axis) {
    const Ref<SizeHints> element = node.Get<SizeHints>();
    // With all three values set, nothing of the empty Extent reaches the result, so the content
    // need not be measured.
    if (element && element->IsComplete(axis))
        return element->Override({}, axis);
    const Extent content = MeasureContent(node, axis);
    return element ? element->Override(content, axis) : content;
}

std::size_t Layout::rebuildCount() {
    return ProcessState<Agenda>().rebuilds;
}

} // namespace marnavo
