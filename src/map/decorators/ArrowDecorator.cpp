/*
 * Lends one shared set of arrows to the building that is held and colours the tiles under it. A
 * long selection hangs the set on this decorator's node, moves repaint the grid, and any other
 * selection or the building's destruction parks the set under the scene manager. Another decorator
 * may take the set meanwhile, so moving and parking first ask whether it still hangs here.
 */
#include "map/decorators/ArrowDecorator.h"

#include "core/resources/ResourceManager.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"

namespace marnavo {
namespace {

// The skeleton's last slots. All before them are the grid's.
constexpr std::size_t arrowSlots = 4;
constexpr Color freeTile{0, 1, 0, 1};
constexpr Color takenTile{1, 0, 0, 1};

} // namespace

void ArrowDecorator::OnStart() {
    if (!owner->movable())
        return;
    // A selection made before the listeners are bound would be missed, so it is replayed here as a
    // long one.
    if (owner->isStationary)
        Select(building().selected(), true);
    BuildingDecorator::OnStart();
    building().OnDestroy.Add(this, &ArrowDecorator::Park);
}

bool ArrowDecorator::holdsArrows() const {
    return skeletonAnimation && skeletonAnimation->node().parent() == &node();
}

void ArrowDecorator::Select(bool isSelected, bool isLong) {
    if (!isSelected || !isLong) {
        Park();
        return;
    }
    skeletonAnimation = ResourceManager::InstantiatePrefab<FixedSkeletonAnimation>(
        "_ArrowsPrefab", PrefabType::buildings, true, &node());
    skeletonAnimation->node().SetParent(node());
    skeletonAnimation->node().SetActive(true);
    skeletonAnimation->SetAnimation("show-" + std::to_string(std::clamp(owner->size().x, 1, 5)), false);
    PaintGrid(nullptr);
}

// The arrows outlive any building.
void ArrowDecorator::Park() {
    if (!holdsArrows())
        return;
    skeletonAnimation->node().SetActive(false);
    skeletonAnimation->node().SetParent(_sceneManager()->node());
}

void ArrowDecorator::Move(const BuildingEvent::MoveEventArgs& args) {
    if (args.isBegin || args.isEnd || !holdsArrows())
        return;
    // The grid appears only when at least one tile is taken.
    const bool allValid = !args.grids || std::ranges::count(*args.grids, false) == 0;
    PaintGrid(allValid ? nullptr : args.grids.get());
}

void ArrowDecorator::PaintGrid(const std::vector<bool>* grids) {
    Skeleton& arrows = skeletonAnimation->skeleton;
    const std::size_t depth = owner->size().z;
    // The slots run backward, and through the footprint column by column.
    std::size_t column = 0;
    std::size_t entry = 0;
    // The max keeps the unsigned subtraction from wrapping on a skeleton with fewer than four
    // slots. With depth 3 and six entries, the slots read entries 0, 3, 1, 4, 2, 5; then column
    // equals depth and the remaining slots turn transparent. A slot without an attachment uses up
    // no entry.
    for (std::size_t slot = std::max(arrows.slotCount(), arrowSlots) - arrowSlots; slot-- > 0;) {
        if (!grids || column == depth || !arrows.HasAttachment(slot)) {
            arrows.SetSlotColor(slot, freeTile.WithAlpha(0));
            continue;
        }
        arrows.SetSlotColor(slot, grids->at(entry) ? freeTile : takenTile);
        entry += depth;
        if (entry >= grids->size())
            entry = ++column;
    }
}

} // namespace marnavo
