/*
 * Carries a product's icon under the finger from its tray to the factories on the map and applies
 * it there. Init takes over the running press, locks the camera and listens for a level-up; moves
 * and the release then arrive until Remove lifts the lock, drops the listener and raises Removed.
 * The queue kind acts once, at the release, if the finger is high enough. The single kind acts
 * during the move: it samples the finger's way, looks up the factory under each sample and plants
 * or collects there, at most once per factory in a drag.
 */
#include "hud/factory/ProductDraggables.h"

#include "core/resources/ResourceManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "model/Requirements.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/ToolTipManager.h"

namespace marnavo {
namespace {

// A quick finger jumps over whole fields between two frames, so its way is sampled this many pixels apart.
constexpr float sweepStep = 16;
// Pixels upward, after which a dragged product has left its tray.
constexpr float liftDistance = 45;

template <class Draggable>
void BuildDraggable(Node& root) {
    skin::MakeArea(root).Size(170, 170);
    root.Add<Draggable>().icon = skin::Icon(root, "icon").Fill();
    root.SetActive(false);
}

void BuildSingleDraggable(Node& root) {
    BuildDraggable<SingleProductDraggable>(root);
    root.Add<ProductDraggableTooltipTrigger>();
}

const Template singleDraggable("others", "ProductDraggable", BuildSingleDraggable);
const Template queueDraggable("others", "QueueProductDraggable", BuildDraggable<QueueProductDraggable>);

} // namespace

void BaseProductDraggable::Init(Factory2& source, std::shared_ptr<Product> dragged) {
    factory = source;
    product = std::move(dragged);
    icon->SetSprite(ResourceManager::GetSprite(SpriteName()));
    Follow(Input::instance().mousePosition());
    // Switched on only after the product is set, since the tooltip trigger's OnEnabled reads it.
    node().SetActive(true);
    icon->node().SetLocalScale({0.6f, 0.6f, 1});
    Tween::ScaleTo(icon->node(), {.x = 1, .y = 1}, 0.2s).Easing(Ease::outBack);

    _cameraPan()->lockForProductDrag = true;
    _player()->LevelUp.AddIfAbsent(this, &BaseProductDraggable::Remove);
    PointerDispatcher::HandOver(node());
}

// Also called in the middle of a move, when a factory refuses; switching the node off is what
// tells MovedHandler to stop its sweep.
void BaseProductDraggable::Remove() {
    _cameraPan()->lockForProductDrag = false;
    _player()->LevelUp.RemoveAll(this);
    Removed.Raise(this);
    node().SetActive(false);
}

// A press that the window lost does nothing where it was let go.
void BaseProductDraggable::OnPointerUp(const PointerEvent& event) {
    if (Input::instance().mouseCanceled())
        return Remove();
    EndedHandler(event.position);
}

std::string BaseProductDraggable::SpriteName() const {
    return product->name;
}

void BaseProductDraggable::Follow(Vec2 point) {
    node().SetPosition({point.x, point.y, 0});
}

// What costs money alone shows the product itself going in.
void BaseProductDraggable::ReducedAnimation(const Factory2& target) const {
    // Only the first requirement decides: a list that begins with money, or an empty one, shows
    // one piece of the product instead.
    const Requirements& needed = *product->requirements();
    const bool showsGoods = !needed.empty() && needed.front().type() != ResourceType::money;
    GUIAnimator::Reduce(showsGoods ? needed : Requirements{{product, 1}}, target.position(), 0.7s, 0s, /*is3D=*/true,
                        {.showMines = false});
}

void QueueProductDraggable::EndedHandler(Vec2 point) {
    // With a screen 1080 high the tray takes 270, so a release at 271 tries to produce and one at
    // 270 just ends the drag.
    const int trayHeight = static_cast<int>(Display::size().y) / 4;
    if (point.y > static_cast<float>(trayHeight) && factory && factory->Produce(product))
        ReducedAnimation(*factory);
    Remove();
}

void SingleProductDraggable::Init(Factory2& source, std::shared_ptr<Product> dragged) {
    BaseProductDraggable::Init(source, std::move(dragged));
    // Kept for the whole drag, so that later factories are compared with what the source was at
    // the start and not with what planting or collecting has made of it.
    workingState = source.workingState();
    startOperation = false;
    lastPoint.reset();
    usedFactories.clear();
}

std::string SingleProductDraggable::SpriteName() const {
    return product->name + "Req";
}

void SingleProductDraggable::MovedHandler(Vec2 point) {
    // The first move has no earlier point, so it starts and ends at the same place and samples
    // just that one.
    const Vec2 from = std::exchange(lastPoint, point).value_or(point);
    Follow(point);

    // A move of 100 pixels gives 6.25, rounded up to 7 samples about 14 pixels apart. The start is
    // left out because the previous move ended on it.
    const int steps = std::max(1, CeilToInt((point - from).length() / sweepStep));
    for (int step = 1; step <= steps && node().switchedOn(); ++step)
        if (const Ref<Factory2> target = FactoryAt(Lerp(from, point, static_cast<float>(step) / steps)))
            PassOver(*target);
}

Ref<Factory2> SingleProductDraggable::FactoryAt(Vec2 screenPoint) const {
    // This call must come first, as it fills the raycastHit that is read below.
    if (!_cameraPan()->HasRaycastHit(screenPoint))
        return nullptr;
    const TileData* tile = _tileManager2()->GetTile(_cameraPan()->raycastHit.point);
    return tile ? tile->mapElement.As<Factory2>() : nullptr;
}

void SingleProductDraggable::PassOver(Factory2& target) {
    // Nothing happens until the finger has touched the source factory; from then on the flag stays
    // set, and others of its type count too.
    startOperation = startOperation || factory == &target;
    if (!startOperation || !factory || target.type != factory->type || target.state() != BuildingState::normal ||
        target.workingState() != workingState || std::ranges::count(usedFactories, Ref(&target)) > 0)
        return;

    // Raised before the attempt, which may end the drag. The factory is noted as used first as
    // well, because several samples usually fall on the same one.
    Used.Raise(this);
    usedFactories.emplace_back(target);
    if (workingState == FactoryProductState::wait)
        Plant(target);
    else if (workingState == FactoryProductState::ready)
        target.CollectFrom(0, node().position());
}

// One refusal ends the whole drag, so the factories farther along the way are not tried.
void SingleProductDraggable::Plant(Factory2& target) {
    if (!target.Produce(product))
        return Remove();
    ReducedAnimation(target);
    _player()->UpdateMoneyGUI(true);
}

void ProductDraggableTooltipTrigger::OnEnabled() {
    const std::shared_ptr<Product>& product = node().Get<BaseProductDraggable>()->draggedProduct();
    if (!product || product->isTool())
        return;
    data = product;
    _tooltipManager()->ShowToolTip(*this, data);
}

void ProductDraggableTooltipTrigger::OnDrag(const PointerEvent& event) {
    // A press at height 100 loses its tooltip once the finger is above 145; sideways movement does
    // not count.
    if (event.position.y - event.pressPosition.y > liftDistance)
        _tooltipManager()->HideToolTip();
}

} // namespace marnavo
