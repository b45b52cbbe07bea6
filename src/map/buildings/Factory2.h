#pragma once

#include "core/events/FactoryEvent.h"
#include "map/buildings/Building.h"

namespace marnavo {

struct FactorySlot;
class Producer;
class Product;

// Turns goods into products. One queue produces while the others wait their turn; a finished product moves into a
// storage slot, from which the player collects it. The records in `data` are the truth; the rest is made from them.
class Factory2 : public Building {
public:
    using Slots = std::vector<std::shared_ptr<FactorySlot>>;
    using Products = std::vector<std::shared_ptr<Product>>;

    // After a queue changed, if the working state is another one or is busy.
    FactoryEvent::WorkingStateChangeHandler WorkingStateChange;
    // The producer and the slots have been made anew.
    FactoryEvent::DataUpdateHandler DataUpdate;
    // A finished product found no free storage slot.
    FactoryEvent::StorageFullHandler StorageIsFull;

    std::shared_ptr<FactoryData> data;

    using Building::Init;
    void Init(std::shared_ptr<FactoryData> record);
    bool CreateFromMenu(const std::string& name) override;
    bool CreateQuickly(const std::string& name, bool openAutomatically, bool moveCamera, bool zoomCamera) override;
    bool Select(bool holdSelect) override;

    // Busy while a product is being made, else ready while one can be collected, else wait.
    FactoryProductState workingState() const;
    // The product in the production spot, which may be finished and waiting for room. Null when there is none.
    const std::shared_ptr<Producer>& producer() const { return _producer; }
    // The slots as the player sees them: the queues without the production spot, and a locked one while more are sold.
    const Slots& productLine() const { return _productLine; }
    const Slots& storage() const { return _storage; }

    int maxQueues();
    int maxStorage();
    // In the rules' order.
    const Products& allProducts();
    // Those up to and including the first that is locked.
    Products availableProducts();
    bool ExistsInFactoryProducts(const Product& product);

    // When goods are short it offers them for gems, and starts the product if the player agrees; `args` is that answer.
    bool Produce(std::shared_ptr<Product> product, const PopupArgs* args = nullptr);
    // False for a slot that is not full, and when the warehouse is.
    bool Collect(int storageIndex);
    // Collects, and flies the product and its experience from a point of the screen, or of the world, to their
    // counters.
    bool CollectFrom(int storageIndex, Vec3 source, bool is3D = false);
    // The server hears of it only with `sendEvent`; a product that ends by itself it knows about.
    void FinishProduction(bool sendEvent);
    void IncreaseQueue();
    void IncreaseStorage();
    // Offers the video that halves the remaining time.
    void ShowTimeSkipAds();

    // Each is null when there is none.
    std::shared_ptr<QueueData> GetFreeQueue() const;
    std::shared_ptr<QueueData> GetFreeStorage() const;
    std::shared_ptr<QueueData> GetEarliestWaitSlot() const;

    const PropertyTable& properties() const override;

protected:
    void OnDestroyed() override;

private:
    enum class Line { queues, storage };

    void ChangeQueue(QueueData& queue, FactoryProductState status, int product, int finishTime, int startTime);
    void MoveProducerFinish(int finishTime);
    void RefreshLists();
    void MoveFinishedProducts();
    std::shared_ptr<QueueData> AdvanceLine();
    void CloseProducer();
    void RebuildProductLine();
    void RebuildStorage();
    void Producer_TimeChangeHandler();

    void OfferRequirements(const std::shared_ptr<Product>& product);
    void BuyRequirementsPopup_AcceptHandler(const PopupArgs& args);
    bool SelectSingle();

    void InitEmptyLines();
    QueueData& AddSlot(Line line);
    void OfferSlot(Line line);
    void SlotBought(Line line, const PopupArgs& args);
    void TimeSkipAdsWatchedHandler(bool isCompleted);
    // From `now`, the time of the event that tells the server.
    void HalveRemainingTime(int now);
    void TimeSkipPopup_ClosedHandler(const PopupEvent::Args& args);

    std::shared_ptr<Producer> _producer;
    Slots _productLine;
    Slots _storage;
    // The working state at the last refresh.
    FactoryProductState announcedState{};
    std::optional<Products> _allProducts;
    int _maxQueues = -1;
    int _maxStorage = -1;
    // The last temporary ids given to slots that the server does not know yet.
    int queueID = 0;
    int storageID = -100;
};

} // namespace marnavo
