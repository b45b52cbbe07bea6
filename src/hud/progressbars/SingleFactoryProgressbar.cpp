/*
 * Runs the countdown of one busy factory and lets the player end its work early for gems. Init
 * subscribes to the producer's time and to the factory's state; each time change then either
 * redraws the countdown or finishes the production. Any state other than busy hides the bar.
 * Finish takes the payment, ends the production and selects a factory to go on with. Release drops
 * both subscriptions, so it must do so before it clears the two references.
 */
#include "hud/progressbars/SingleFactoryProgressbar.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "shop/PurchaseManager.h"

namespace marnavo {
namespace {

// The other busy factories of its kind, going round the map from it.
std::vector<Factory2*> BusyNeighbours(Factory2& start) {
    MapElementsCollection& elements = SceneManager::instance()->mapElements;
    std::vector<Factory2*> busy;
    Ref<MapElement> element = start;
    // The step count caps the walk at the number of map elements, so it ends even if GetNext never
    // comes back to the start.
    for (std::size_t stepsLeft = elements.all().size(); stepsLeft > 0; --stepsLeft) {
        element = elements.GetNext(*element, /*isNext=*/true);
        if (!element || element == &start)
            break;
        if (Factory2* other = element.As<Factory2>(); other && other->workingState() == FactoryProductState::busy)
            busy.push_back(other);
    }
    return busy;
}

// After a free finish another free one comes first; then the same product, then any, and last the factory itself.
Factory2& NextToFinish(Factory2& finished, ResourceType product, bool wasFree) {
    // With busy neighbours A (3 gems) and B (0 gems), a free finish picks B although A comes
    // first. After a paid one the price is ignored: the first with the same product wins, or else
    // A.
    const std::vector<Factory2*> busy = BusyNeighbours(finished);
    if (wasFree)
        for (Factory2* other : busy)
            if (other->producer()->GetGemForFinish() == 0)
                return *other;
    for (Factory2* other : busy)
        if (other->producer()->type == product)
            return *other;
    return busy.empty() ? finished : *busy.front();
}

} // namespace

void SingleFactoryProgressbar::Init(Building& shown) {
    BuildingProgressbar::Init(shown);
    factory = dynamic_cast<Factory2&>(shown);
    producer = factory->producer();
    producer->TimeChange.Add(this, &SingleFactoryProgressbar::Producer_TimeChangeHandler);
    factory->WorkingStateChange.Add(this, &SingleFactoryProgressbar::Factory_WorkingStateChangeHandler);
    product->SetSprite(ResourceManager::GetSprite(EnumName(producer->type)));
    // Called once by hand, so that the bar is filled before the first TimeChange arrives.
    Producer_TimeChangeHandler();
}

void SingleFactoryProgressbar::Release() {
    if (producer)
        producer->TimeChange.RemoveAll(this);
    if (factory)
        factory->WorkingStateChange.RemoveAll(this);
    producer = nullptr;
    factory = nullptr;
    BuildingProgressbar::Release();
}

void SingleFactoryProgressbar::Producer_TimeChangeHandler() {
    if (!producer)
        return;
    // Exactly zero still draws a countdown; the production ends only once the time is negative.
    if (producer->remainingTime() < 0)
        factory->FinishProduction(/*sendEvent=*/true);
    else
        ShowCountdown(producer->elapsedTime(), producer->elapsedTime() + producer->remainingTime(),
                      producer->GetGemForFinish());
}

void SingleFactoryProgressbar::Factory_WorkingStateChangeHandler(const FactoryEvent::FactoryStateArgs& args) {
    if (args.newState != FactoryProductState::busy)
        Hide();
}

void SingleFactoryProgressbar::Finish() {
    // This local reference stays valid if Release clears the member during the finish.
    const Ref<Factory2> finished = factory;
    if (!finished)
        return;
    // Price and product are read before the finish, because NextToFinish needs them as they were
    // when the player paid.
    const int price = producer->GetGemForFinish();
    const ResourceType made = producer->type;
    if (!Confirm(price) ||
        !_purchaseManager()->TryToConsumeGem(price, Player::ResourceUpdateEvent::ProducerSkipWithGem, EnumName(made)))
        return;
    finished->FinishProduction(/*sendEvent=*/true);
    Factory2& next = NextToFinish(*finished, made, price == 0);
    _sceneManager()->DispatchEarthTouch();
    next.Select(/*holdSelect=*/false);
}

} // namespace marnavo
