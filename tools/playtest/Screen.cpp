/*
 * Finds nodes of the running scene by path or by text, and tells where a finger would reach them.
 * The searches walk the tree through VisitActive, which skips whatever is switched off, and then
 * put nodes that can be touched first, as their callers take the front one. TouchPoint decides
 * that by asking the canvas what lies at a pixel. Nothing is stored between calls, so each answer
 * holds for the present frame only.
 */
#include "tools/playtest/Screen.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "ui/text/TextLocalization.h"

namespace marnavo::screen {
namespace {

// Idle list cells stay active, but are parked outside every canvas.
bool IsShown(const Node& node) {
    return node.activeInTree() && (node.GetInParents<Canvas>() || node.GetInParents<WorldCanvas>());
}

// Visits parents before their children, and not the root itself. A node that is switched off hides
// its whole branch.
void VisitActive(const Node& root, const std::function<void(Node&)>& visit) {
    for (Node* child : root.children())
        if (child->switchedOn()) {
            visit(*child);
            VisitActive(*child, visit);
        }
}

// A step matches at any depth below the roots, and "row#2" keeps only the third match in the order
// of the tree. An index beyond the matches gives an empty list.
std::vector<Ref<Node>> Below(const std::vector<Ref<Node>>& roots, const std::string& step) {
    const auto parts = Split(step, "#");
    std::vector<Ref<Node>> found;
    for (const Node* root : roots)
        VisitActive(*root, [&](Node& node) {
            // A node of the world that carries a canvas somewhere below it also counts, though it
            // is in none itself, so that a path can start from it.
            if (node.name == parts.front() && (IsShown(node) || node.GetInChildren<WorldCanvas>()))
                found.emplace_back(node);
        });
    if (parts.size() == 1)
        return found;
    const auto index = static_cast<std::size_t>(ParseInt(parts.back()).value_or(0));
    return index < found.size() ? std::vector{found[index]} : std::vector<Ref<Node>>();
}

std::string TextOf(const Node& node) {
    if (const auto localized = node.Get<TextLocalization>(); localized && !localized->resolvedText().empty())
        return localized->resolvedText();
    const auto plain = node.Get<Text>();
    return plain ? plain->text() : "";
}

bool TakesTouches(const Node& node) {
    return std::ranges::any_of(node.components(), [](const auto& component) {
        return dynamic_cast<ClickHandler*>(component.get()) || dynamic_cast<PressHandler*>(component.get()) ||
               dynamic_cast<DragHandler*>(component.get());
    });
}

} // namespace

std::vector<Ref<Node>> Find(std::string_view path) {
    std::vector<Ref<Node>> found{World::current().root()};
    for (const std::string& step : Split(path, "/"))
        found = Below(found, step);
    // Done only after the last step, so the indexes in a path do not depend on what happens to be
    // covered.
    std::ranges::stable_partition(found, [](Node* node) { return TouchPoint(*node).has_value(); });
    return found;
}

std::vector<Ref<Node>> FindText(std::string_view text) {
    std::vector<Ref<Node>> found;
    VisitActive(World::current().root(), [&](Node& node) {
        // What was typed into a field names nothing.
        if (!IsShown(node) || TextOf(node) != text || node.GetInParents<InputField>())
            return;
        // The text is often only a label, so the search climbs to the nearest node that handles
        // touches. Two equal labels within one button give that button once.
        Node* taker = &node;
        while (taker && !TakesTouches(*taker))
            taker = taker->parent();
        if (taker && std::ranges::none_of(found, [&](const Ref<Node>& each) { return each == taker; }))
            found.emplace_back(*taker);
    });
    std::ranges::stable_partition(found, [](Node* node) { return TouchPoint(*node).has_value(); });
    return found;
}

std::optional<Vec2> TouchPoint(Node& node) {
    const auto rectangle = node.Get<UiRect>();
    if (!rectangle)
        return std::nullopt;
    const Rect rect = rectangle->rect();
    // Tries the middle first, then points towards the four edges, so that a partly covered node
    // can still be touched. A node of 200 by 100 is tried at (100, 50), (100, 20), (100, 80), (6,
    // 50) and (194, 50).
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.03f, 0.5f}, {0.97f, 0.5f}}) {
        const Vec3 point = node.ToWorld(Vec3::From(rect.min() + rect.size().Scaled(share)));
        // Positions on a screen canvas are pixels already; those on a canvas in the world must
        // pass through the camera.
        const Vec2 pixel = node.GetInParents<WorldCanvas>() ? Camera::main()->WorldToScreen(point).xy() : point.xy();
        if (!Rect::Between({}, Display::size()).Contains(pixel))
            continue;
        if (const Ref<Node> hit = Canvas::Raycast(pixel); hit && hit->IsUnder(node))
            return pixel;
    }
    return std::nullopt;
}

std::vector<std::string> Texts(const Node& node) {
    std::vector<std::string> texts;
    const auto note = [&](const Node& each) {
        if (std::string text = TextOf(each); !text.empty() && IsShown(each))
            texts.push_back(std::move(text));
    };
    // VisitActive leaves out the node that it starts from, so its own text is noted first.
    note(node);
    VisitActive(node, note);
    return texts;
}

std::string Describe() {
    std::string lines;
    VisitActive(World::current().root(), [&](Node& node) {
        if (!IsShown(node))
            return;
        // "Covered" stands for any node without a touch point, including one that lies off the
        // display.
        if (const std::string text = TextOf(node); !text.empty())
            lines += Format("{0}  \"{1}\"\n", node.path(), text);
        else if (TakesTouches(node))
            lines += Format("{0}  [{1}]\n", node.path(), TouchPoint(node) ? "touchable" : "covered");
    });
    return lines;
}

} // namespace marnavo::screen
